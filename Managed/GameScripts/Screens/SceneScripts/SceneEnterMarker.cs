// Placed in the home scene: tells the hub at the scene's start that the player is in it (scene 5).
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.SceneScripts
{
    public class SceneEnterMarker : MonoBehaviour
    {
        public const int HomeSceneNumber = 5;
        public void Start() { Enter(); }

        public void Enter()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            hub.currentSceneName = GameEventHub.HomeSceneName;
            hub.EnterScene(hub.currentSceneName, HomeSceneNumber);
        }
    }
}
