// What the battle registry asks of the team result panel: the outcome of a type-3 battle and the
// final value of a duel or versus battle. The panel builds on the screens (Screens/BattleViews) and
// derives from this, so the battle needs no screen to open it.
using TarnuEngine;

namespace GameScripts.Battle
{
    public abstract class TeamResultPanelBase : MonoBehaviour
    {
        public abstract void ShowResult(bool won);

        public abstract void ShowValueNow(bool won, int value);
    }
}
