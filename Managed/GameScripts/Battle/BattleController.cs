// The battle's run switch on the battle object: SetRunning(0) stands every actor of the registry
// beside it still, SetRunning(1) lets them fight again. The last one awake is the shared instance.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class BattleController : MonoBehaviour
    {
        public const int Paused = 0;
        public const int Running = 1;

        public static BattleController instance;

        public ActorRegistry registry;

        void Awake() { instance = this; }

        void OnDestroy()
        {
            if (instance == this)
                instance = null;
        }

        public void SetRunning(int flag)
        {
            if (registry == null)
                registry = GetComponent<ActorRegistry>();
            if (registry == null)
                return;
            if (flag == Paused)
                registry.StopAllActors();
            else
                registry.StartAllActors();
        }
    }
}
