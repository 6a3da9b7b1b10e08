// The detail page of the quest window: an accepted quest always leads to the copy portal, its
// target picked as the copy to open.
using GameScripts.Battle;
using GameScripts.GameData.Quests;

namespace GameScripts.Screens.Quests
{
    public class QuestWindowDetail : QuestDetailBase
    {
        protected override void GoToGoal(QuestPojo_kx quest, PlayerRoster roster)
        {
            if (roster == null)
                return;
            Hub.questManager.copyQuestId = quest.GetId();
            Hub.gameCopyCatalog.selectedCopyId = quest.targetId;
            roster.WalkToKindOneLink();
        }
    }
}
