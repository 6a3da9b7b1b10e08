// One dungeon copy, read from its copy-table row: its chapter, type and link key, its successors,
// texts and values, the best result the server reported, and the copy that precedes it.
using System;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Copies
{
    public partial class GameCopy_kx
    {
        public const int NotComputed = -1;
        public const int NoPredecessor = 0;

        public int[] nextIds;
        public string textA;
        public int[] values;
        public string textB;
        public string textC;
        public int prevId = NotComputed;
        public int bestResult;
        public int chapterId;
        public int copyType;
        public int linkKey;
        public int valueA;
        public int id;

        // Null when the row has no successor cell.
        public static int[] ParseNextIds(int id)
        {
            string cell = CopyTable.Table.GetCell(id, CopyTable.Successors) as string;
            if (cell == null)
                return null;
            string[] parts = cell.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries);
            var ids = new int[parts.Length];
            for (int i = 0; i < parts.Length; i++)
                ids[i] = int.Parse(parts[i], NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture);
            return ids;
        }

        public void Load(int id)
        {
            ExlTable table = CopyTable.Table;
            this.id = id;
            chapterId = (int)table.GetCell(id, CopyTable.Chapter);
            nextIds = ParseNextIds(id);
            textA = (string)table.GetCell(id, CopyTable.TextA);
            textB = (string)table.GetCell(id, CopyTable.TextB);
            values = new int[CopyTable.ValueCount];
            textC = (string)table.GetCell(id, CopyTable.TextC);
            valueA = (int)table.GetCell(id, CopyTable.ValueA);
            linkKey = (int)table.GetCell(id, CopyTable.LinkKey);
            copyType = (int)table.GetCell(id, CopyTable.CopyType);
            for (int i = 0; i < values.Length; i++)
                values[i] = (int)table.GetCell(id, CopyTable.ValueColumns[i]);
        }

        // The copy of the same chapter that lists this one as a successor; 0 when none. Computed
        // once.
        public int GetPrevId()
        {
            if (prevId != NotComputed)
                return prevId;
            GameCopyCatalog catalog = Singleton<GameEventHub>.instance.gameCopyCatalog;
            int rows = CopyTable.RowCount;
            for (int i = 0; i < rows && prevId == NotComputed; i++)
            {
                int other = CopyTable.IntAt(i, CopyTable.Id);
                if (other == id)
                    continue;
                GameCopy_kx record = catalog.GetCopy(other);
                if (record != null && record.chapterId == chapterId && record.nextIds != null && Array.IndexOf(record.nextIds, id) >= 0)
                    prevId = other;
            }
            if (prevId == NotComputed)
                prevId = NoPredecessor;
            return prevId;
        }

        public int[] GetValues() { return values; }
        public int GetBestResult() { return bestResult; }
        public void SetBestResult(int value) { bestResult = value; }
        public int[] GetNextIds() { return nextIds; }
        public string GetTextA() { return textA; }
        public int GetCopyType() { return copyType; }
        public int GetChapterId() { return chapterId; }
        public int GetValueA() { return valueA; }
        public int GetLinkKey() { return linkKey; }
        public string GetTextB() { return textB; }
        public int GetId() { return id; }
        public string GetTextC() { return textC; }
    }
}
