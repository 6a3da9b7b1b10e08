// The grants the server holds ready for the player (by id, by text key, by a pair of keys), the
// grant lists by key, the bonus list and its holder, and the friend reward states.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameState.Activities
{
    public class IdGrant
    {
        public string title = "", description = "";
        public int value;
        public int id;
    }

    public class KeyedGrant
    {
        public string key = "";
        public List<StructReward> rewards = new List<StructReward>();
        public string description = "";
    }

    public class KeyedGrantClaim
    {
        public string key = "";
        public List<StructReward> rewards = new List<StructReward>();
    }

    public class PairGrant
    {
        public string title = "", description = "";
        public int valueA, valueB;
        public int secondKey, firstKey;
    }

    // One grant of the lists by key: 1 = claimable.
    public class GrantRecord
    {
        public const int Claimable = 1;
        public int id;
        public int state;
    }

    public class GrantMap : Dictionary<int, List<GrantRecord>>
    {
        public bool AnyClaimable()
        {
            foreach (List<GrantRecord> list in Values)
                if (list != null && list.Exists(record => record != null && record.state == GrantRecord.Claimable))
                    return true;
            return false;
        }

        public int CountClaimable()
        {
            int count = 0;
            foreach (List<GrantRecord> list in Values)
                if (list != null)
                    count += list.FindAll(record => record != null && record.state == GrantRecord.Claimable).Count;
            return count;
        }
    }

    // One bonus of the bonus list: state 0 claimable, 1 claimed.
    public class BonusItem
    {
        public int bonusId;
        public int value;
        public int state;
        public int extra;
    }

    // The last bonus list the server reported, how many bonuses it counts and whether they are done.
    public class BonusHolder
    {
        public List<BonusItem> list = new List<BonusItem>();
        public int count;
        public int doneFlag;
    }

    // A friend reward state: the reward row it belongs to, the friends counted towards it, its state
    // (0 claimable, 1 claimed, any other value still in progress) and its rewards.
    public class FriendRewardState
    {
        public const int Claimable = 0;
        public const int Claimed = 1;
        public const int InProgress = 2;

        public int rowIndex;
        public int progress;
        public int state = InProgress;
        public List<StructReward> rewards = new List<StructReward>();
    }
}
