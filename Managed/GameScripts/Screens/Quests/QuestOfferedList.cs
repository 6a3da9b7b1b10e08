// The quests ready to hand in, accepted and offered, main line before second line. Rows left over
// from a longer list are hidden and shown again when taken.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Quests;
using TarnuEngine;

namespace GameScripts.Screens.Quests
{
    public class QuestOfferedList : QuestPooledList
    {
        public const string RowNamePrefix = "quest ";
        public const int MainLineCaption = 3013;
        public const int SecondLineCaption = 3014;
        public const int ReadyCaption = 9135;
        public const int CrowdedGrid = 4;

        public int rowCount;

        protected override bool NewRowDragsGrid { get { return false; } }

        public void Rebuild(int selectedId)
        {
            rowCount = 0;
            AddAll(Quests.GetCompletedSet(), 0, selectedId);
            AddAll(Quests.GetInProgressSet(), 1, selectedId);
            AddAll(Quests.GetInProgressSet(), 2, selectedId);
            AddAll(Quests.GetAcceptableSet(), 1, selectedId);
            AddAll(Quests.GetAcceptableSet(), 2, selectedId);
            Reposition();
            if (rowPool != null)
                for (int i = rowCount; i < rowPool.Count; i++)
                    if (rowPool[i] != null)
                        rowPool[i].SetActive(false);
        }

        // Kind 0 takes every quest of the set.
        void AddAll(HashSet<int> ids, int kind, int selectedId)
        {
            foreach (int id in new List<int>(ids))
            {
                QuestPojo_kx quest = Find(id);
                if (quest != null && (kind == 0 || quest.GetKind() == kind))
                    AddRow(id, selectedId, quest);
            }
        }

        public void AddRow(int questId, int selectedId, QuestPojo_kx quest)
        {
            if (questId <= 0)
                return;
            GameObject row = MakeRow(rowCount);
            if (row == null)
                return;
            row.SetActive(true);
            SetQuestId(row, questId);
            row.name = RowNamePrefix + questId.ToString(CultureInfo.InvariantCulture);
            if (quest != null && quest.GetState() == QuestManager.Completed)
                SetLabel(row, ColourB, ReadyCaption, quest);
            else if (quest != null && quest.GetKind() == 1)
                SetLabel(row, ColourB, MainLineCaption, quest);
            else if (quest != null && quest.GetKind() == 2)
                SetLabel(row, ColourA, SecondLineCaption, quest);
            bool first = rowCount == 0;
            rowCount++;
            SelectIfChosen(row, questId, selectedId, first);
        }

        // Before a row joins a crowded grid every row already there drags the grid.
        protected override void BeforeClone()
        {
            if (grid == null || grid.transform.childCount <= CrowdedGrid)
                return;
            foreach (Transform child in grid.transform)
                LinkToGrid(child.GameObjectGetter());
        }
    }
}
