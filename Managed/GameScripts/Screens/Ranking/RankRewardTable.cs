// The rank reward table: per row a rank range (an upper bound below 0 is open) and three reward
// slots of kind, value text and amount. Loaded by asset name on first use; tests set the field.
using GameScripts.GameState;

namespace GameScripts.Screens.Ranking
{
    public class RankRewardTable : AssetTable<RankRewardTable>
    {
        public const string Asset = "tables/rank_reward";
        public const string LowerColumn = "lower";
        public const string UpperColumn = "upper";
        public const int SlotCount = 3;

        public RankRewardTable() : base("Rank reward", Asset) { }

        public static string KindColumn(int slot) { return "kind" + (slot + 1); }
        public static string ValueColumn(int slot) { return "value" + (slot + 1); }
        public static string AmountColumn(int slot) { return "amount" + (slot + 1); }
    }
}
