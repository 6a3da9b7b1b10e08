// The server's start of a copy's battle: the answer to the copy's entry (10601) came before the
// battle scene was loaded, so the scene passes it on to its registry once the registry has set the
// stage up (its Start has run), which is one of the two starts that begin a stage battle.
using System.Collections;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class StageEntryStart : MonoBehaviour
    {
        void Start() { StartCoroutine(PassOnStart()); }

        IEnumerator PassOnStart()
        {
            yield return null;
            ActorRegistry registry = ActorRegistry.current;
            if (registry != null && (registry.state.battleType == 0 || registry.state.battleType == 4))
                registry.OnBattleStartEvent();
        }
    }
}
