// The current and offered list views: rows of a rebuild reuse the rows of the last one by index,
// new rows are cloned from the template; a row is selected when it shows the selected quest, or
// when it is the first row and nothing is selected.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Screens.Quests
{
    public abstract class QuestPooledList : QuestListBase
    {
        public GameObject lastRow;
        public List<GameObject> rowPool;

        // The row at the index, or null when there is no grid to place a new one in.
        protected GameObject MakeRow(int index)
        {
            if (rowPool == null)
                rowPool = new List<GameObject>();
            if (index < rowPool.Count)
                return rowPool[index];
            BeforeClone();
            lastRow = Object.Clone(rowTemplate) as GameObject;
            if (grid == null || lastRow == null)
                return null;
            PlaceInGrid(lastRow, NewRowDragsGrid);
            CopyTemplatePlacement(lastRow);
            rowPool.Add(lastRow);
            return lastRow;
        }

        protected virtual void BeforeClone() {}

        protected abstract bool NewRowDragsGrid { get; }

        protected void SelectIfChosen(GameObject row, int questId, int selectedId, bool firstRow)
        {
            if ((selectedId > 0 && selectedId == questId) || (selectedId <= 0 && firstRow))
                Select(row);
        }
    }
}
