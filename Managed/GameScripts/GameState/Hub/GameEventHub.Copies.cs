// What the copy screens keep in the hub: the selected copy and the entering flag, the stage being
// entered with its difficulty, the day's sweeps, the stage entries left and bought, the purchase
// limits of the player's privilege level, the direct-entry and sweep-lock switches, the level
// bonus flag, and the copy's possible sweep rewards read from its copy-table row.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Copies;
using socket_struct;
using UIKit;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        // The copy picked on a chapter map or for the stage list (-1 = none) and its entering flag.
        public static int selectedCopyId = -1;
        public static bool copyEntryPending;

        CopySelectionRecord copySelectionMade;

        public CopySelectionRecord copySelection { get { return Made(ref copySelectionMade); } }
        StageEntryRecord stageEntryMade;
        public StageEntryRecord stageEntry { get { return Made(ref stageEntryMade); } }
        SweepRecords sweepRecordsMade;
        public SweepRecords sweepRecords { get { return Made(ref sweepRecordsMade); } }
        public readonly List<StageCountRecord> stageCounts = new List<StageCountRecord>();
        CopyPurchaseLimits copyLimitsMade;
        public CopyPurchaseLimits copyLimits { get { return Made(ref copyLimitsMade); } }
        // A copy is entered by loading the battle scene at once rather than through request 10601.
        public bool enterCopiesDirectly;
        // The player may sweep copies bought with the paid sweep.
        public bool sweepUnlocked;
        // The level table's bonus is added to kind-2 rewards.
        public bool levelBonusOn;
        // The chapter map's nodes show their count labels.
        public bool copyCountsShown;

        public bool CanEnterDirectly() { return enterCopiesDirectly; }

        public bool PassesSweepLock() { return sweepUnlocked; }

        // The count of today's sweeps of the copy; 0 without a record.
        public int SweepCountOf(int copyId)
        {
            foreach (SweepCount record in sweepRecords.counts)
                if (record != null && record.copyId == copyId)
                    return record.count;
            return 0;
        }

        // The server's stage records are the keyed counters (stage id, entries left, entries bought):
        // the stage list follows them whole, then hears it.
        public void StageCountsFromKeyedCounters()
        {
            stageCounts.Clear();
            if (keyedCounters != null)
                foreach (StructItemCount entry in keyedCounters)
                    if (entry != null && entry.Field1 > 0)
                        stageCounts.Add(new StageCountRecord { stageId = entry.Field1, remaining = entry.Field2, bought = entry.Field3 });
            RaiseStageCountsChanged();
        }

        // None when the hub holds no record of the stage.
        public StageCountRecord FindStageCount(int stageId)
        {
            foreach (StageCountRecord record in stageCounts)
                if (record != null && record.stageId == stageId)
                    return record;
            return null;
        }

        // The copy's possible sweep rewards: its rewards cell, a list of maps {name, id, number} in the
        // interface kit's text codec. False, with empty lists, for a copy without a row or a
        // description; entries that are no map or lack a number id are logged and skipped.
        public static bool ReadSweepRewards(int copyId, out List<SweepReward> rewards, out List<SweepReward> second)
        {
            rewards = new List<SweepReward>();
            second = new List<SweepReward>();
            string text = CopyTable.TextByName(copyId, CopyTable.SweepRewardsColumn);
            if (text.Length == 0)
                return false;
            ParamList list = ParamText.ParseList(text);
            if (list == null)
            {
                HubLog.Warning("The sweep rewards of copy " + copyId.ToString(CultureInfo.InvariantCulture) + " are no list");
                return false;
            }
            foreach (object value in list.Values)
            {
                SweepReward reward = SweepReward.From(value as ParamMap);
                if (reward == null)
                    HubLog.Warning("A sweep reward of copy " + copyId.ToString(CultureInfo.InvariantCulture) + " is skipped: no map with an id");
                else
                    rewards.Add(reward);
            }
            return true;
        }

        public static void ToIdCountPairs(List<SweepReward> rewards, out List<SocketStruct113> pairs)
        {
            pairs = new List<SocketStruct113>();
            foreach (SweepReward reward in rewards)
                pairs.Add(new SocketStruct113 { Field1 = reward.id, Field2 = reward.number });
        }
    }

    // The copy chosen to enter: its kind (1 to 4) and the mode value (2 = in the battle flow).
    public class CopySelectionRecord
    {
        public int kind;
        public int modeValue;
    }

    // The copy stage being entered and its difficulty (1 to 4).
    public class StageEntryRecord
    {
        public int stageId = -1;
        public int difficulty;
    }

    public class SweepRecords
    {
        public readonly List<SweepCount> counts = new List<SweepCount>();
        // Sweeps started since the entry dialog opened.
        public int count;
    }

    public class SweepCount
    {
        public int copyId;
        public int count;
    }

    // One stage of a copy: the entries left today and the entries bought.
    public class StageCountRecord
    {
        public int stageId;
        public int remaining;
        public int bought;
    }

    // The limit of the player's privilege level on a stage's bought entries: its privilege record's
    // column (0 without the table or the row, so that nothing is bought on a guess).
    public class CopyPurchaseLimits
    {
        public const string StagePurchasesColumn = "stagePurchases";

        public int StagePurchases(int privilegeLevel) { return GameScripts.GameData.Upgrades.GrowthTables.PrivilegeInt(privilegeLevel, StagePurchasesColumn); }
    }

    // One possible reward of a sweep: its shown name, its id and how many.
    public class SweepReward
    {
        public string name = "";
        public int id;
        public int number;

        public static SweepReward From(ParamMap map)
        {
            if (map == null)
                return null;
            int id, number;
            if (!TryInt(map.GetValue("id"), out id))
                return null;
            TryInt(map.GetValue("number"), out number);
            return new SweepReward { name = map.GetValue("name") as string ?? "", id = id, number = number };
        }

        static bool TryInt(object value, out int result)
        {
            result = 0;
            if (value is int)
            {
                result = (int)value;
                return true;
            }
            return value is string && int.TryParse((string)value, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out result);
        }
    }
}

namespace GameScripts.GameState
{
    // The player record's fields the copy screens read: the copy attempts counter, the icon texture
    // shown beside the entry dialog's figures, and the timed activity's attempts and value.
    public static class CopyPlayerFields
    {
        public static int CopyAttempts(socket_struct.SocketStruct102 player) { return player.Field17; }
        public static void SetCopyAttempts(socket_struct.SocketStruct102 player, int value) { player.Field17 = value; }
        public static string IconName(socket_struct.SocketStruct102 player) { return player.Field28 ?? ""; }
        // The timed activity's attempts left and the player's value it shows.
        public static int ActivityAttempts(socket_struct.SocketStruct102 player) { return player.Field27; }
        public static int ActivityValue(socket_struct.SocketStruct102 player) { return player.Field26; }
    }
}
