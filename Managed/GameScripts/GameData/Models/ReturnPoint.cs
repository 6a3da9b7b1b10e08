// Where the player returns to: the three values of the player record's return record, and the name
// of its scene's resource, set at enter game.
namespace GameScripts.GameData
{
    public class ReturnPoint
    {
        // The scene resource: the format with its scene number plus ReturnSceneBase.
        public const string SceneResourceFormat = "Scene{0}";
        public const int ReturnSceneBase = 200;

        public int valueA, valueB, valueC;
        public static string SceneResourceName = "";

        public void Set(int a, int b, int c)
        {
            valueA = a;
            valueB = b;
            valueC = c;
        }
    }
}
