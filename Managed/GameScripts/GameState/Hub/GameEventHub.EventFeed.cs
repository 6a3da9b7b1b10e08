// The server's records of the activity rewards panel, kept as its models: a running activity's
// record (one message each, replacing the record of the same kind), the claim states of every
// activity's entries, the three grant lists (ids named in the grant table), the bonuses of the
// bonus answer, each (bonus id, state), and the rewards of a redeemed gift code, each sent as
// (kind << 32 | item, amount).
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameState.Activities;
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int PackedKindShift = 32;
        public const int ItemRewardKind = 3;

        public static void StoreActivityRecord(SocketStruct143 message)
        {
            GameEventHub hub = Hub;
            if (hub.activityData == null)
                hub.activityData = new ActivityData();
            var record = new ActivityRecord
            {
                kind = message.Field1, label = message.Field2 ?? "", title = message.Field4 ?? "", description = message.Field5 ?? "",
                startText = message.Field6 ?? "", endText = message.Field7 ?? "", startMs = message.Field9, endMs = message.Field10
            };
            foreach (SocketStruct142 entry in message.Field8)
            {
                var shown = new Activities.RewardEntry { id = entry.Field1, description = entry.Field5 ?? "" };
                shown.rewards.AddRange(entry.Field6);
                record.entries.Add(shown);
            }
            List<ActivityRecord> activities = hub.activityData.activities;
            int at = activities.FindIndex(a => a != null && a.kind == record.kind);
            if (at >= 0)
                activities[at] = record;
            else
                activities.Add(record);
        }

        public static void StoreActivityStates(List<StructActivityRewards> groups)
        {
            GameEventHub hub = Hub;
            if (hub.activityData == null)
                hub.activityData = new ActivityData();
            var stored = new List<ActivityStateGroup>();
            foreach (StructActivityRewards group in groups)
            {
                var kept = new ActivityStateGroup { kind = group.Field1 };
                foreach (StructKeyValue state in group.Field2)
                    kept.states.Add(new ActivityState { id = (int)state.Field1, value = (int)state.Field2 });
                stored.Add(kept);
            }
            hub.activityData.stateGroups = stored;
            // The states stand for the role's level now (told at entry and at each new level).
            hub.activityData.level = GetPlayerLevel();
            RaiseActivityRewardsListReceived(groups);
        }

        // Each (grant id, reward amount).
        public static void StoreIdGrants(List<StructKeyValue> grants)
        {
            Hub.SetIdGrants(FromGrantList(grants, (id, amount, table) =>
                new IdGrant { id = id, value = amount, title = table.Title(id), description = table.Description(id) }));
        }

        // Each (grant id, reward amount); the key is the id in decimal.
        public static void StoreKeyedGrants(List<StructKeyValue> grants)
        {
            Hub.SetKeyedGrants(FromGrantList(grants, (id, amount, table) =>
            {
                var kept = new KeyedGrant { key = id.ToString(System.Globalization.CultureInfo.InvariantCulture), description = table.Description(id) };
                StructReward reward = table.Reward(id);
                if (reward != null)
                    kept.rewards.Add(reward);
                return kept;
            }));
        }

        // Each (first key, the grant id; second key).
        public static void StorePairGrants(List<StructKeyValue> grants)
        {
            Hub.SetPairGrants(FromGrantList(grants, (first, second, table) =>
                new PairGrant { firstKey = first, secondKey = second, title = table.Title(first), description = table.Description(first) }));
        }

        // A grant list's records made from each (first value, second value) with the grant table.
        static List<T> FromGrantList<T>(List<StructKeyValue> grants, System.Func<int, int, GrantTables, T> make)
        {
            GrantTables table = GrantTables.Instance;
            var made = new List<T>();
            foreach (StructKeyValue grant in grants)
                made.Add(make((int)grant.Field1, (int)grant.Field2, table));
            return made;
        }

        public static List<BonusItem> BonusItems(List<StructKeyValue> bonuses)
        {
            var items = new List<BonusItem>();
            foreach (StructKeyValue bonus in bonuses)
                items.Add(new BonusItem { bonusId = (int)bonus.Field1, state = (int)bonus.Field2 });
            return items;
        }

        public static List<StructReward> UnpackRewards(List<StructKeyValue> packed)
        {
            var rewards = new List<StructReward>();
            foreach (StructKeyValue reward in packed)
            {
                int kind = (int)(reward.Field1 >> PackedKindShift);
                bool item = kind == ItemRewardKind;
                rewards.Add(new StructReward { Field1 = kind, Field2 = item ? (reward.Field1 & 0xffffffffL) : reward.Field2, Field3 = item ? (int)reward.Field2 : 1 });
            }
            return rewards;
        }
    }
}
