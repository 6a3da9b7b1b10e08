// A button that leaves for another scene once the player's level allows it: through the hub's
// transition scene or by loading the scene directly. In the battle flow the battle's scene objects
// are released first. A level too low only tells the player (text 8000 with the level needed).
using GameScripts.Battle;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.SceneScripts
{
    public class SceneEntryButton : MonoBehaviour
    {
        public const int LevelTooLowTextId = 8000;

        public string sceneName;
        public bool useTransition;
        public int requiredLevel = 1;
        public int sceneNumber = -10;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Enter()
        {
            if (string.IsNullOrEmpty(sceneName))
                return;
            if (Hub.currentModeValue == GameEventHub.BattleFlowMode)
                ReleaseBattleScene();
            if (GameEventHub.GetPlayerLevel() < requiredLevel)
            {
                GameEventHub.RaiseTextMessage(LevelTooLowTextId, new object[] { requiredLevel });
                return;
            }
            if (useTransition)
                Hub.EnterScene(sceneName, sceneNumber);
            else
                Hub.EnterSceneDirect(sceneName, sceneNumber);
        }

        static void ReleaseBattleScene()
        {
            GameObject controllerObject = GameObject.Find(GameEventHub.BattleRootName);
            if (controllerObject == null)
                return;
            var registry = controllerObject.GetComponent(typeof(ActorRegistry)) as ActorRegistry;
            if (registry != null)
                registry.ReleaseSceneObjects();
        }
    }
}
