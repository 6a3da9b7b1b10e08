// The activity records the hub keeps for the activity rewards panel: the running activities with
// their claim states, the special and day-counter activities, and the two-stage event. Each holder
// may be absent until the server has sent it; the panel changes claim states in place so a refill
// shows them without waiting for the server.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameState.Activities
{
    public class RewardEntry
    {
        public string description = "";
        public List<StructReward> rewards = new List<StructReward>();
        public int id;
    }

    public class ActivityRecord
    {
        public string label = "", title = "", description = "", startText = "", endText = "";
        public List<RewardEntry> entries = new List<RewardEntry>();
        public int kind;
        public long startMs, endMs;

        // The entries of the id over every record of the list; none for a missing list.
        public static IEnumerable<RewardEntry> EntriesWithId(List<ActivityRecord> records, int id)
        {
            if (records == null)
                yield break;
            foreach (ActivityRecord record in records)
                if (record != null)
                    foreach (RewardEntry entry in record.entries)
                        if (entry != null && entry.id == id)
                            yield return entry;
        }
    }

    // One entry's claim state: 1 claimable, 2 claimed, anything else not reachable.
    public class ActivityState
    {
        public const int Claimable = 1;
        public const int Claimed = 2;
        public int id;
        public int value;
    }

    public class ActivityStateGroup
    {
        public List<ActivityState> states = new List<ActivityState>();
        public int kind;
    }

    public class ActivityData
    {
        public List<ActivityRecord> activities = new List<ActivityRecord>();
        public List<ActivityStateGroup> stateGroups;
        public int level;
    }

    public class SpecialActivities
    {
        public List<ActivityRecord> dayRecords = new List<ActivityRecord>();
        public ActivityRecord dayRecord;
        public List<ActivityRecord> specialRecords = new List<ActivityRecord>();
        public ActivityRecord specialRecord;
        public List<ActivityState> specialStates;
        public int claimedDay;
        public int dayClaimedFlag;
    }

    public class StageItem
    {
        public List<StructReward> rewards = new List<StructReward>();
        public int id, first, second, state;
    }

    public class StageEvent
    {
        public string label = "", title = "", description = "", firstDateText = "", middleDateText = "", endDateText = "";
        public List<StageItem> firstItems = new List<StageItem>();
        public List<StageItem> secondItems = new List<StageItem>();
        public long startMs, middleMs, endMs;
    }

    // The two-stage event and its hide flag. Its two item lists are also the reward preview lists
    // (first and second stage) that the stage tooltips and the grant badge read.
    public class StageEventHolder
    {
        public StageEvent record;
        public byte hideFlag;

        public List<StageItem> FirstList { get { return record != null ? record.firstItems : null; } }
        public List<StageItem> SecondList { get { return record != null ? record.secondItems : null; } }
    }

    // A stage item's claim result.
    public class StageClaim
    {
        public List<StructReward> rewards = new List<StructReward>();
        public int id;
        public int state;
    }
}
