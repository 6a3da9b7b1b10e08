// The stages of team battles, in table order: stage id, unlocked flag and the two level bounds
// shown in the stage row; the stage of a level is the first whose bounds hold it.
using GameScripts.Tables;

namespace GameScripts.Screens.Rooms
{
    public class TeamStageRecord
    {
        public int stageId;
        public bool unlocked;
        public int low;
        public int high;
    }

    public static class TeamStageTable
    {
        public static int Count
        {
            get { ExlTable table = RoomTables.Instance.Stages; return table != null && table.rows != null ? table.rows.Length : 0; }
        }

        // None outside the table.
        public static TeamStageRecord GetAt(int index)
        {
            ExlTable table = RoomTables.Instance.Stages;
            if (table == null || index < 0 || index >= Count)
                return null;
            ExlRow_kx row = table.GetRowAt(index);
            if (row == null)
                return null;
            return new TeamStageRecord
            {
                stageId = RoomTables.Int(table, row, "id"),
                unlocked = RoomTables.Int(table, row, RoomTables.UnlockedColumn) != 0,
                low = RoomTables.Int(table, row, RoomTables.LowColumn),
                high = RoomTables.Int(table, row, RoomTables.HighColumn),
            };
        }

        public static TeamStageRecord FindForLevel(int level)
        {
            for (int i = 0; i < Count; i++)
            {
                TeamStageRecord record = GetAt(i);
                if (record != null && record.low <= level && level <= record.high)
                    return record;
            }
            return null;
        }
    }
}
