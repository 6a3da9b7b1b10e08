// The level reward book's tables, loaded by asset name on first use: the level table (a threshold
// and a description per level step) and the level grant table (a title and seven reward triples
// per level). Tests set the fields directly.
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.GameData
{
    public class LevelRewardTables
    {
        public const string LevelAsset = "tables/reward_level";
        public const string GrantAsset = "tables/reward_level_grant";
        public const string ThresholdColumn = "threshold";
        public const string DescriptionColumn = "description";
        public const string TitleColumn = "title";
        public const int SlotCount = 7;

        public ExlTable levelTable;
        public ExlTable grantTable;

        readonly NamedTables named = new NamedTables("Level reward");

        public static LevelRewardTables Instance { get { return Singleton<LevelRewardTables>.instance; } }

        public ExlTable Levels { get { return named.Loaded(ref levelTable, LevelAsset); } }
        public ExlTable Grants { get { return named.Loaded(ref grantTable, GrantAsset); } }

        // The columns of reward slot k (0-6): type1/value1/count1 ... type7/value7/count7.
        public static string TypeColumn(int k) { return "type" + (k + 1); }
        public static string ValueColumn(int k) { return "value" + (k + 1); }
        public static string CountColumn(int k) { return "count" + (k + 1); }

        public static ExlRow_kx Row(ExlTable table, int id) { return table != null ? table.GetRow(id) : null; }

        public static int Int(ExlTable table, ExlRow_kx row, string column)
        {
            object cell = PlayerTables.Cell(table, row, column);
            return cell is int ? (int)cell : 0;
        }

        public static string Text(ExlTable table, ExlRow_kx row, string column)
        {
            return PlayerTables.Cell(table, row, column) as string ?? "";
        }
    }
}
