// Branches on the player's union: in a union the blocker goes; without one the scene is entered.
using TarnuEngine;

namespace GameScripts.Screens.Unions
{
    public class UnionSceneGate : MonoBehaviour
    {
        public string sceneName;
        public GameObject blocker;
        public int sceneMode;

        public UnionSceneGate() { sceneMode = -10; }

        void Start() { Apply(); }

        public void Apply()
        {
            if (UnionScreens.Union.InUnion)
            {
                if (blocker != null)
                    TarnuEngine.Object.DestroyNoDelay(blocker);
            }
            else
                UnionScreens.Hub.EnterScene(sceneName, sceneMode);
        }
    }
}
