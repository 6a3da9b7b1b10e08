// The daily reward table, loaded by asset name on first use: per day of the round its reward (kind,
// item, amount). It fills the reward dictionary of the hub's daily-reward record, one group per day,
// the entries named as the reward lists name them.
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Tables;
using T = GameScripts.GameData.LevelRewardTables;

namespace GameScripts.Screens.Rewards
{
    public class DailyRewardTable : AssetTable<DailyRewardTable>
    {
        public const string Asset = "tables/daily_reward";
        public const string KindColumn = "rewardkind";
        public const string ItemColumn = "rewarditem";
        public const string AmountColumn = "rewardamount";
        public const int ItemKind = RewardTexts.ItemKind;
        // The dictionary key of the table's groups.
        public const int GroupKey = 0;

        public DailyRewardTable() : base("Daily reward", Asset) { }

        // Only a record without groups is filled: groups the server or a test set stay.
        public void FillWhenEmpty(DailyRewardRecord record)
        {
            ExlTable days = Table;
            if (record.rewards.Count > 0 || days == null)
                return;
            var groups = new List<RewardGroup>();
            foreach (ExlRow_kx row in days.rows)
            {
                object id = row != null ? row.GetCell(0) : null;
                if (id is int)
                    groups.Add(GroupOf(days, row, (int)id));
            }
            record.rewards[GroupKey] = groups;
        }

        // The day's group of its one reward.
        static RewardGroup GroupOf(ExlTable days, ExlRow_kx row, int day)
        {
            var group = new RewardGroup { id = day };
            group.entries.Add(RewardTexts.FromTriple(T.Int(days, row, KindColumn), T.Int(days, row, ItemColumn), T.Int(days, row, AmountColumn)));
            return group;
        }
    }
}
