// What the battle registry asks of the result view on its result panel. The view builds on the
// screens (Screens/BattleViews) and derives from this, so the battle needs no screen to open it.
using socket_struct;
using TarnuEngine;

namespace GameScripts.Battle
{
    public abstract class BattleResultViewBase : MonoBehaviour
    {
        public abstract void ConfigureView(bool result, int valueA, int valueB, int valueC, int scoreValue, int extraValue, int kind);

        public abstract void ShowComparison(bool headerFlag, SocketStruct093 other);
    }
}
