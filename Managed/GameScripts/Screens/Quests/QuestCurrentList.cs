// The player's daily quests grouped by state: ready to hand in, in progress, then acceptable.
// Rows left over from a longer list are destroyed.
using GameScripts.GameData.Quests;
using TarnuEngine;

namespace GameScripts.Screens.Quests
{
    public class QuestCurrentList : QuestPooledList
    {
        public const int AcceptableCaption = 3015;
        public const int UnderWayCaption = 9135;

        public int rowIndex;
        public int groupCount;

        protected override bool NewRowDragsGrid { get { return true; } }

        public void Rebuild(int selectedId)
        {
            rowIndex = 0;
            groupCount = -1;
            PlaceState(QuestManager.Completed, ColourB, UnderWayCaption, selectedId);
            PlaceState(QuestManager.InProgress, ColourC, UnderWayCaption, selectedId);
            PlaceState(QuestManager.Acceptable, ColourA, AcceptableCaption, selectedId);
            Reposition();
            while (rowPool != null && rowPool.Count > rowIndex)
            {
                GameObject surplus = rowPool[rowPool.Count - 1];
                rowPool.RemoveAt(rowPool.Count - 1);
                if (surplus != null)
                    Object.DestroyNoDelay(surplus);
            }
        }

        void PlaceState(int state, string colour, int caption, int selectedId)
        {
            foreach (int id in Quests.GetListedQuests().ToArray())
            {
                QuestPojo_kx quest = Find(id);
                if (quest == null || quest.GetState() != state)
                    continue;
                groupCount++;
                GameObject row = MakeRow(rowIndex);
                if (row == null)
                    continue;
                SetQuestId(row, id);
                SetLabel(row, colour, caption, quest);
                bool first = rowIndex == 0;
                rowIndex++;
                if (groupCount == 0)
                    Select(row);
                else
                    SelectIfChosen(row, id, selectedId, first);
            }
        }
    }
}
