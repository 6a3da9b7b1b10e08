// Placed in the home scene: tells the hub at the scene's start that the player is in it (scene 5).
// It also keeps the name of the scene resource of the player's return point, set at enter game.
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SceneScripts
{
    public class SceneEnterMarker : MonoBehaviour
    {
        public const int HomeSceneNumber = 5;
        // The return point's scene resource: the format with its scene number plus ReturnSceneBase.
        public const string SceneResourceFormat = "Scene{0}";
        public const int ReturnSceneBase = 200;

        public static string SceneResourceName = "";

        public void Start() { Enter(); }

        public void Enter()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            hub.currentSceneName = GameEventHub.HomeSceneName;
            hub.EnterScene(hub.currentSceneName, HomeSceneNumber);
        }
    }
}
