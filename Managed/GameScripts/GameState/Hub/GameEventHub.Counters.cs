// Small pieces of state that server messages set one at a time: two keyed counter lists, the
// status values, a marked value beside a float and a countdown, the player's stat value, and one
// event held back until the battle's player manager runs, with the rewards of a pending copy.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Battle;
using GameScripts.GameData;
using GameScripts.GameData.Guides;
using GameScripts.Net;
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public static int GetDayCount(int key) { return FindCount(Hub.dayCounts, key); }

        // The first record of the key takes the value (none is added); the change is raised either way.
        public static void UpdateDayCount(KeyedCount record)
        {
            GameEventHub hub = Hub;
            UpdateCount(hub.dayCounts, record);
            hub.dailyRewardRecord.TakeDayCounts(hub.dayCounts);
            hub.InvokePlayerDayCountChanged((GC_PlayerDayCount_kx)record.key);
        }

        public static void SetDayCounts(List<KeyedCount> counts)
        {
            GameEventHub hub = Hub;
            hub.dayCounts = counts;
            hub.dailyRewardRecord.TakeDayCounts(counts);
            hub.InvokeSignal065();
        }

        // The player counters (GetPlayerCounter, GetCounterValue): -1 for an absent key.
        public int GetPlayerCount(int key) { return FindCount(playerCounts, key); }

        // A key the hub holds no count of is added: nothing else fills the player counts, and the
        // screens reading them (the claimed level bits, the team counts) would see -1 for ever.
        public void UpdatePlayerCount(KeyedCount record)
        {
            if (!playerCounts.Exists(c => c.key == record.key))
                playerCounts.Add(new KeyedCount { key = record.key, value = record.value });
            else
                UpdateCount(playerCounts, record);
            InvokePlayerCountChanged((GCPlayerCount_kx)record.key);
        }

        // -1 for an absent key.
        static int FindCount(List<KeyedCount> counts, int key)
        {
            foreach (KeyedCount count in counts)
                if (count.key == key)
                    return count.value;
            return -1;
        }

        static void UpdateCount(List<KeyedCount> counts, KeyedCount record)
        {
            int key = record.key;
            foreach (KeyedCount count in counts)
            {
                if (count.key == key)
                {
                    count.value = record.value;
                    return;
                }
            }
        }

        public static void SetStatusValues(int a, int b, int c)
        {
            GameEventHub hub = Hub;
            hub.intK = a;
            hub.intJ = b;
            hub.intI = c;
        }

        // Signal087 when b or f changed, Signal088 when c or g changed, Signal086 always.
        public static void UpdateStatusValues(int a, int b, int c, int d, object e, int f, int g)
        {
            GameEventHub hub = Hub;
            hub.intK = a;
            if (hub.intJ != b || hub.intL != f)
            {
                hub.intJ = b;
                hub.intL = f;
                hub.InvokeSignal087(d, e);
            }
            if (hub.intI != c || hub.intN != g)
            {
                hub.intI = c;
                hub.intN = g;
                hub.InvokeSignal088(d, e);
            }
            hub.InvokeSignal086();
        }

        public static void SetFloatA(float value)
        {
            GameEventHub hub = Hub;
            hub.floatA = value;
            staticFlagJ = false;
            staticLongC = 0;
            hub.InvokeSignal089();
        }

        public static void SetCountdownValue(long value)
        {
            GameEventHub hub = Hub;
            hub.countdownValue = value;
            hub.InvokeSignal090();
        }

        public static void SetMark(long value)
        {
            GameEventHub hub = Hub;
            hub.floatA = 0f;
            hub.countdownValue = 0;
            staticFlagJ = true;
            staticLongC = value;
            hub.InvokeSignal091();
        }

        public static void ClearMark(long value)
        {
            staticFlagJ = false;
            staticLongC = 0;
            Hub.InvokeSignal092(value);
        }

        public static void SetSelfStat(long value)
        {
            GameEventHub hub = Hub;
            ContractFields.SetSelfStatValue((SocketStruct102)hub.selfInfo, (int)value);
            hub.InvokeSignal123(value);
        }

        // At once while the battle's player manager runs; otherwise held (one value, the latest).
        public static void PostSignal063(long value)
        {
            GameEventHub hub = Hub;
            PlayerRoster roster = PlayerRoster.current;
            if (roster != null && roster.IsReady())
            {
                hub.RaiseSignal063(value);
                return;
            }
            if (hub.eventLongValue != 0)
                HubLog.Warning(string.Format(CultureInfo.InvariantCulture, "The held value {0} of Signal063 is replaced by {1}", hub.eventLongValue, value));
            hub.eventLongValue = value;
        }

        // Called by the battle's player manager at its start: delivers the held value, then claims
        // the rewards of a pending copy (dropped, and logged, when they cannot be listed).
        public void FlushPending()
        {
            if (eventLongValue != 0)
            {
                RaiseSignal063(eventLongValue);
                eventLongValue = 0;
            }
            int copyId = pendingRewardCopyId;
            if (copyId == 0)
                return;
            pendingRewardCopyId = 0;
            List<RewardEntry> counted, single;
            if (!ExpandCopyReward(copyId, copyId, out counted, out single, new List<int>()))
            {
                HubLog.Warning("The reward claim of copy " + copyId.ToString(CultureInfo.InvariantCulture) + " is dropped: its rewards cannot be listed");
                return;
            }
            List<SocketStruct113> records;
            ToItemCountList(counted, out records);
            MsgSender.Send10608(records);
        }

        public static GuidePopUpManager GetGuidePopUpManager() { return Hub.guidePopUpManager; }
        public static string GetTargetSceneName() { return Hub.targetSceneName; }
        public static void SetTargetSceneName(string name) { Hub.targetSceneName = name; }
    }
}
