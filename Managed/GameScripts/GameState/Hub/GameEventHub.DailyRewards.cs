// The daily reward record: how many successive days the player reached, whether today's reward is
// claimed, and the reward groups (a day or group id and its entries) under their keys.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        DailyRewardRecord dailyRewardRecordMade;
        public DailyRewardRecord dailyRewardRecord { get { return Made(ref dailyRewardRecordMade); } set { dailyRewardRecordMade = value; } }
    }

    public class DailyRewardRecord
    {
        // The server's day counts of the round's day and of today's claim.
        public const int DayCountKey = 12;
        public const int ClaimedCountKey = 13;

        public int daysReached;
        public int claimedToday;
        public readonly Dictionary<int, List<RewardGroup>> rewards = new Dictionary<int, List<RewardGroup>>();

        // The day counts of the two keys take their values; absent keys leave the record as it was.
        public void TakeDayCounts(List<KeyedCount> counts)
        {
            if (counts == null)
                return;
            foreach (KeyedCount count in counts)
            {
                if (count == null)
                    continue;
                if (count.key == DayCountKey)
                    daysReached = count.value;
                else if (count.key == ClaimedCountKey)
                    claimedToday = count.value;
            }
        }

        // Every group of the dictionary with this id, in key order.
        public IEnumerable<RewardGroup> GroupsOf(int id)
        {
            var keys = new List<int>(rewards.Keys);
            keys.Sort();
            foreach (int key in keys)
                foreach (RewardGroup group in rewards[key])
                    if (group != null && group.id == id)
                        yield return group;
        }
    }

    public class RewardGroup
    {
        public int id;
        public List<RewardEntry> entries = new List<RewardEntry>();
    }
}
