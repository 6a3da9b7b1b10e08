// Whether the player may still do one of the limited actions: each limit is a cell of the current
// row of the count-limit table, each use count starts from the game state's counts at enter game
// and grows as the scripts record uses; a test holds while the limit minus the uses is above 0.
// The current row follows the row key the game state announces (its row-key event). Without a
// current row every test is false; a row key the table lacks changes nothing.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Tables;
using C = GameScripts.Tables.ExlColumnIndex005;

namespace GameScripts.Net
{
    public class RemainingCounts
    {
        const string NoTableText = "Remaining counts: the count-limit table is not loaded";
        const string RepeatedKeyText = "Remaining counts: row id {0} of the count-limit table is repeated; the first is kept";

        readonly Dictionary<int, CountLimitRow> rows = new Dictionary<int, CountLimitRow>();
        CountLimitRow currentRow;
        int firstKeyWithoutColumn23 = -1;
        int firstKeyWithoutColumn24 = -1;
        int firstFlaggedKey;
        int usedExtra;
        int usedKind4;
        int usedKind10;
        int usedKind9;
        int usedKind16;
        int usedKind15;
        int usedKind18 = 1;
        public int value10228;
        GameEventHub subscribedTo;

        public CountLimitRow CurrentRow { get { return currentRow; } }
        public int FirstKeyWithoutColumn23 { get { return firstKeyWithoutColumn23; } }
        public int FirstKeyWithoutColumn24 { get { return firstKeyWithoutColumn24; } }
        public int FirstFlaggedKey { get { return firstFlaggedKey; } }
        public int UsedKind18 { get { return usedKind18; } }
        public int GetCurrentColumn11() { return currentRow != null ? currentRow.column11 : 0; }

        // At enter game: every row by its key, the first keys, the current row of key 0, the counts.
        public void Rebuild()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            rows.Clear();
            currentRow = null;
            ExlTable table = ExlTableSet.ConfigTable005;
            if (table == null)
                ExlTableLog.Warning(NoTableText);
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                var row = new CountLimitRow(table, i);
                if (rows.ContainsKey(row.rowKey))
                {
                    ExlTableLog.Warning(string.Format(RepeatedKeyText, row.rowKey + 1));
                    continue;
                }
                rows.Add(row.rowKey, row);
                if (firstFlaggedKey == 0 && row.column20Set)
                    firstFlaggedKey = row.rowKey;
                if (firstKeyWithoutColumn24 < 0 && row.column24 == 0)
                    firstKeyWithoutColumn24 = row.rowKey;
                if (firstKeyWithoutColumn23 < 0 && row.column23 == 0)
                    firstKeyWithoutColumn23 = row.rowKey;
            }
            rows.TryGetValue(0, out currentRow);
            Unsubscribe();
            hub.Signal124 += OnRowKeyChanged;
            subscribedTo = hub;
            usedExtra = 0;
            usedKind4 = CountOfKind(hub, 4);
            usedKind10 = CountOfKind(hub, 10);
            usedKind9 = CountOfKind(hub, 9);
            usedKind16 = CountOfKind(hub, 16);
            usedKind15 = CountOfKind(hub, 15);
            usedKind18 = CountOfKind(hub, 18);
        }

        // When the game state resets for a new game; the counts stay until the next rebuild.
        public void Reset()
        {
            rows.Clear();
            currentRow = null;
            Unsubscribe();
        }

        void Unsubscribe()
        {
            if (subscribedTo != null)
                subscribedTo.Signal124 -= OnRowKeyChanged;
            subscribedTo = null;
        }

        // A kind the game state has no count of counts as no use.
        static int CountOfKind(GameEventHub hub, int kind)
        {
            foreach (KeyedCount count in hub.playerCounts)
                if (count.key == kind)
                    return count.value;
            return 0;
        }

        public void OnRowKeyChanged(long key)
        {
            CountLimitRow row;
            if (key >= 0 && key < rows.Count && rows.TryGetValue((int)key, out row))
                currentRow = row;
        }

        public void AddUse4() { ++usedKind4; }
        public void AddUse9() { ++usedKind9; }
        public void AddUse10() { ++usedKind10; }
        public void AddUse15() { ++usedKind15; }
        public void AddUse16() { ++usedKind16; }
        public void AddUse18() { ++usedKind18; }
        public void AddUseExtra(int n) { usedExtra += n; }
        public void SetUsed9(int value) { usedKind9 = value < 0 ? 0 : value; }
        public void SetUsed18(int value) { usedKind18 = value < 0 ? 0 : value; }

        public bool HasRemaining18() { return currentRow != null && currentRow.column8 - usedKind18 > 0; }
        public bool HasRemaining15() { return currentRow != null && currentRow.column7 - usedKind15 > 0; }
        public bool CheckRemaining() { return currentRow != null && currentRow.column6 - usedKind9 > 0; }
        public bool HasRemaining10() { return currentRow != null && currentRow.column6 - usedKind10 > 0; }
        // The day's limit of kind 4 (extra purchases); 0 without a current row.
        public int Limit4 { get { return currentRow != null ? currentRow.column5 : 0; } }
        public bool HasRemaining4() { return currentRow != null && currentRow.column5 - usedKind4 > 0; }
        public bool HasRemainingExtra() { return currentRow != null && currentRow.column4 - usedExtra > 0; }
        public bool HasUsed18() { return usedKind18 > 0; }
        public bool IsBeyondFirstRow() { return currentRow != null && currentRow.rowKey > 0; }
        public bool GetCurrentFlag15() { return currentRow != null && currentRow.column15Set; }

        // The tenth column of the table row whose id follows the current key (the current row), looked up
        // in the table; 0 without one.
        public bool HasRemaining16()
        {
            return currentRow != null && TenthColumnOfRow(currentRow.rowKey + 1) - usedKind16 > 0;
        }

        static int TenthColumnOfRow(int id)
        {
            ExlTable table = ExlTableSet.ConfigTable005;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                object first = table.GetCellAt(i, C.column1);
                if (first is int && (int)first == id)
                {
                    object cell = table.GetCellAt(i, C.column10);
                    return cell is int ? (int)cell : 0;
                }
            }
            return 0;
        }
    }
}
