// Holds a stage's fight still while the question it sits on is up: the registry's actors stop when the
// question opens and go on when it closes, whichever way it closes, unless the battle ended or was
// left meanwhile.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class FightHold : MonoBehaviour
    {
        public ActorRegistry registry;

        public static void Over(GameObject question, ActorRegistry registry)
        {
            // A room's fight goes on for its other members: only a stage fought alone is held.
            if (question == null || registry == null || !registry.state.battleRunning ||
                (registry.state.battleType != 0 && registry.state.battleType != 4))
                return;
            registry.StopAllActors();
            question.AddComponentOfType<FightHold>().registry = registry;
        }

        void OnDisable() { Release(); }

        void OnDestroy() { Release(); }

        void Release()
        {
            ActorRegistry held = registry;
            registry = null;
            if (held != null && !held.departed && !held.state.battleOver && !held.state.resultShown)
                held.StartAllActors();
        }
    }
}
