// The union land tables, by asset name: the land table (row id = land id: name, description, the id
// of its schedule row), the land schedule table (its key column holds the schedule id as text; the
// number of its waiting text, the first and second period "start-end"), the land reward table (three
// rows of four reward columns) and the land caption table (row 1's text).
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Screens.Unions
{
    public partial class UnionTables
    {
        public const string LandAsset = "tables/union_land";
        public const string LandScheduleAsset = "tables/union_land_schedule";
        public const string LandRewardAsset = "tables/union_land_reward";
        public const string LandCaptionAsset = "tables/union_land_caption";

        public const string ScheduleColumn = "schedule";
        public const string KeyColumn = "key";
        public const string NumberColumn = "number";
        public const string FirstPeriodColumn = "period1";
        public const string SecondPeriodColumn = "period2";
        // The reward table's four columns in the order of the column index.
        public static readonly string[] RewardColumns = { "reward1", "reward2", "reward3", "reward4" };

        public ExlTable landTable;
        public ExlTable landScheduleTable;
        public ExlTable landRewardTable;
        public ExlTable landCaptionTable;

        public ExlTable Lands { get { return named.Loaded(ref landTable, LandAsset); } }
        public ExlTable LandSchedules { get { return named.Loaded(ref landScheduleTable, LandScheduleAsset); } }
        public ExlTable LandRewards { get { return named.Loaded(ref landRewardTable, LandRewardAsset); } }
        public ExlTable LandCaptions { get { return named.Loaded(ref landCaptionTable, LandCaptionAsset); } }

        public string LandText(int landId, string column) { return TextCell(Lands, landId, column); }

        // The first schedule row whose key, read as an integer, is the land's schedule id; null when none.
        public ExlRow_kx LandSchedule(int landId)
        {
            ExlTable lands = Lands, schedules = LandSchedules;
            ExlRow_kx land = lands != null ? lands.GetRow(landId) : null;
            if (land == null || schedules == null)
                return null;
            int scheduleId = IntCell(lands, land, ScheduleColumn);
            for (int i = 0; i < schedules.RowCount; i++)
            {
                ExlRow_kx row = schedules.GetRowAt(i);
                object key = PlayerTables.Cell(schedules, row, KeyColumn);
                int read;
                if (key is int ? (int)key == scheduleId
                               : int.TryParse(System.Convert.ToString(key, System.Globalization.CultureInfo.InvariantCulture), System.Globalization.NumberStyles.Integer,
                                              System.Globalization.CultureInfo.InvariantCulture, out read) && read == scheduleId)
                    return row;
            }
            return null;
        }

        public string ScheduleText(ExlRow_kx row, string column)
        {
            object cell = row != null ? PlayerTables.Cell(LandSchedules, row, column) : null;
            return cell != null ? System.Convert.ToString(cell, System.Globalization.CultureInfo.InvariantCulture) : "";
        }

        public int ScheduleInt(ExlRow_kx row, string column) { return row != null ? IntCell(LandSchedules, row, column) : 0; }
    }
}
