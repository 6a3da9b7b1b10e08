// A list made once: the first daily quest under way, then every acceptable daily quest. Only the
// first row it ever makes is selected.
using GameScripts.GameData.Quests;
using TarnuEngine;

namespace GameScripts.Screens.Quests
{
    public class QuestShortList : QuestListBase
    {
        public const int Caption = 3015;

        public int autoSelect = 1;

        void Start() { Build(); }

        public void Build()
        {
            foreach (int id in Quests.GetListedQuests().ToArray())
            {
                QuestPojo_kx quest = Find(id);
                if (quest != null && (quest.GetState() == QuestManager.InProgress || quest.GetState() == QuestManager.Completed))
                {
                    AddRow(id, quest);
                    break;
                }
            }
            foreach (int id in Quests.GetListedQuests().ToArray())
            {
                QuestPojo_kx quest = Find(id);
                if (quest != null && quest.GetState() == QuestManager.Acceptable)
                    AddRow(id, quest);
            }
            Reposition();
        }

        void AddRow(int questId, QuestPojo_kx quest)
        {
            GameObject row = Object.Clone(rowTemplate) as GameObject;
            if (row == null)
                return;
            SetQuestId(row, questId);
            if (grid != null)
            {
                PlaceInGrid(row, true);
                if (autoSelect == 1)
                {
                    SendButtonMessage(row);
                    autoSelect = 2;
                }
                SetLabel(row, ColourA, Caption, quest);
            }
            CopyTemplatePlacement(row);
        }
    }
}
