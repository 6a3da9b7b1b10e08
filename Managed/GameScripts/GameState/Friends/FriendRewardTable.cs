// The friend reward table, loaded by asset name on first use: per row id the friend count the
// reward requires and its amount. Row 0 is not a reward; rows 1 to n - 1 are. Tests set the field.

using GameScripts.Tables;

namespace GameScripts.GameState
{
    public class FriendRewardTable
    {
        public const string Asset = "tables/friend_reward";
        public const string RequiredColumn = "required";
        public const string AmountColumn = "amount";
        // The reward kind of the amount: gold.
        public const int GoldReward = 2;

        public ExlTable table;

        readonly NamedTables named = new NamedTables("Friend reward");

        public static FriendRewardTable Instance { get { return Singleton<FriendRewardTable>.instance; } }

        public ExlTable Table { get { return named.Loaded(ref table, Asset); } }

        public int RowCount { get { return Table != null ? Table.RowCount : 0; } }

        public ExlRow_kx Row(int id) { return Table != null ? Table.GetRow(id) : null; }

        // The row's int cell; a cell of another type is reported and reads as 0.
        public int Int(ExlRow_kx row, string column)
        {
            object cell = PlayerTables.Cell(Table, row, column);
            if (cell is int)
                return (int)cell;
            ExlTableLog.Warning("Friend reward table: the " + column + " cell of a row is no number");
            return 0;
        }
    }
}
