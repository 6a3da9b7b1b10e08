// The script on every quest list row: the row's quest and a copy of that quest's state.
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Quests
{
    public class QuestRow : MonoBehaviour
    {
        public int questId;
        public int rowStatus;

        public void ReadStatus()
        {
            QuestPojo_kx quest = Singleton<GameEventHub>.instance.questManager.FindRecordById(questId);
            if (quest != null && quest.GetState() >= QuestManager.Locked && quest.GetState() <= QuestManager.Submitted)
                rowStatus = quest.GetState();
        }
    }
}
