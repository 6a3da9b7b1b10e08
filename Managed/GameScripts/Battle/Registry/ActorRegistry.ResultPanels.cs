// The result panels and battle dialogs that the end of a battle opens: resultPanel's result view and
// teamResultPanel's team result (screens, reached through the bases of Battle/ViewBases), the revive
// offer's countdown dialog and the continue offer's message dialog (told through the popup events).
// Each does nothing when the object or its view is missing.
using System;
using System.Collections.Generic;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Fills resultPanel: won, whole seconds, best chain, kills, stars or score, kill list, win
        // condition. A won battle shows the result mode, a lost one the countdown mode; the view's
        // unused extra value is the number of monster types in the kill list.
        public virtual void ConfigureResultView(int won, int seconds, int chain, int kills, int value, List<KillTally> tallies, int condition)
        {
            BattleResultViewBase view = PartOf<BattleResultViewBase>(ui.resultPanel);
            if (view != null)
                view.ConfigureView(won == 1, seconds, chain, kills, value, tallies != null ? tallies.Count : 0, condition);
        }

        // teamResultPanel's final result of a duel or versus battle.
        public virtual void ShowTeamFinalResult(bool won, int value)
        {
            TeamResultPanelBase panel = PartOf<TeamResultPanelBase>(ui.teamResultPanel);
            if (panel != null)
                panel.ShowValueNow(won, value);
        }

        // teamResultPanel's victory or defeat of a type-3 battle.
        public virtual void ShowTeamOutcome(bool won)
        {
            TeamResultPanelBase panel = PartOf<TeamResultPanelBase>(ui.teamResultPanel);
            if (panel != null)
                panel.ShowResult(won);
        }

        // resultPanel's type-5 view: the local player's attribute shares against the first of the
        // battle's opponents, under the header of the outcome.
        public virtual void OpenType5Result(bool won)
        {
            BattleResultViewBase view = PartOf<BattleResultViewBase>(ui.resultPanel);
            if (view == null)
                return;
            List<SocketStruct093> members = Hub.battleMembers;
            view.ShowComparison(won, members != null && members.Count > 0 ? members[0] : null);
        }

        // Opens the revive dialog: its price, price unit, revives so far, continues, revive limit,
        // the server's price and the answer callback. The countdown dialog shows the price in its
        // unit, the revives so far and its own configured time; its confirm answers 1, its decline
        // or time-out 0.
        public virtual void OpenReviveView(int price, int unit, int revives, int continues, int limit, float serverPrice, Action<int> answer)
        {
            BattlePopupEvents.OfferRevive(ui.reviveDialog, new ReviveOffer
            {
                revives = revives, limit = limit, unit = unit, price = price, continues = continues, answer = AnswerOf(answer)
            });
        }

        // Opens the continue dialog: continues, revives so far and the answer callback; its confirm
        // answers 1.
        public virtual void OpenContinueView(int continues, int revives, Action<int> answer)
        {
            BattlePopupEvents.OfferContinue(ui.continueDialog, new ContinueOffer { continues = continues, revives = revives, answer = AnswerOf(answer) });
        }

        static Action<bool> AnswerOf(Action<int> answer)
        {
            return accepted => answer(accepted ? 1 : 0);
        }

        // The hub's guide manager queues the guides due for the player's level (its level-range
        // triggers), the tips a defeat brings up.
        public virtual void QueueDefeatTips()
        {
            if (Hub.guidePopUpManager != null)
                Hub.guidePopUpManager.CheckLevelRangeTriggers();
        }
    }
}
