// The scene or battle the player enters next: its scene number.
namespace GameScripts.GameState
{
    public class SceneChoice
    {
        public int nextScene;
    }
}
