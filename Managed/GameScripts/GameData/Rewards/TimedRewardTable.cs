// The timed rewards' table, loaded by asset name on first use: per reward its minutes online and its
// reward (kind, item, amount), by which the server's lists of due rewards are named.
using GameScripts.GameState;
using GameScripts.Tables;
using T = GameScripts.GameData.LevelRewardTables;

namespace GameScripts.GameData
{
    public class TimedRewardTable : AssetTable<TimedRewardTable>
    {
        public const string Asset = "tables/timed_reward";
        public const string KindColumn = "rewardkind";
        public const string ItemColumn = "rewarditem";
        public const string AmountColumn = "rewardamount";

        public TimedRewardTable() : base("Timed reward", Asset) { }

        // The reward's text; a reward the table lacks keeps its id, and is logged.
        public string Describe(long id)
        {
            ExlTable rewards = Table;
            ExlRow_kx row = id >= int.MinValue && id <= int.MaxValue ? T.Row(rewards, (int)id) : null;
            if (row == null)
            {
                ExlTableLog.Warning("Timed reward " + id + " is not in the timed reward table");
                return id.ToString(System.Globalization.CultureInfo.InvariantCulture);
            }
            return RewardTexts.FromTriple(T.Int(rewards, row, KindColumn), T.Int(rewards, row, ItemColumn), T.Int(rewards, row, AmountColumn)).name;
        }
    }
}
