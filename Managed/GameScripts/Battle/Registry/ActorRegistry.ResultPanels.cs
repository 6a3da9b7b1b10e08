// The result panels and battle dialogs that the end of a battle opens. Their views are not in the
// game yet: each operation here is the one call the battle makes into them, and does nothing until
// they are.
using System;
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Fills resultPanel: won, whole seconds, best chain, kills, stars or score, kill list, win condition.
        public virtual void ConfigureResultView(int won, int seconds, int chain, int kills, int value, List<KillTally> tallies, int condition) {}

        // teamResultPanel's final result of a duel or versus battle.
        public virtual void ShowTeamFinalResult(bool won, int value) {}

        // teamResultPanel's victory or defeat of a type-3 battle.
        public virtual void ShowTeamOutcome(bool won) {}

        // resultPanel's type-5 view with the first entry of the hub's reward list.
        public virtual void OpenType5Result(bool won) {}

        // Opens the revive dialog: its price, price unit, revives so far, continues, revive limit,
        // the server's price and the answer callback.
        public virtual void OpenReviveView(int price, int unit, int revives, int continues, int limit, float serverPrice, Action<int> answer) {}

        // Opens the continue dialog: continues, revives so far and the answer callback.
        public virtual void OpenContinueView(int continues, int revives, Action<int> answer) {}

        // Queues the defeat tips of the hub's tip manager.
        public virtual void QueueDefeatTips() {}
    }
}
