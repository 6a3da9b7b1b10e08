// The player's own social record, shown on the friends screen's profile tab: name, signature, own
// id, level, job number, two counters and the bonus flag (1 once the bonus box's bonus was granted);
// the friend popups' flag and the record of a claimed friend reward.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameState
{
    public class SocialProfile
    {
        public string name = "";
        public string signature = "";
        public long ownId;
        public int level;
        public int jobNumber;
        public long counter;
        public int counter2;
        public int bonusFlag;
    }

    // Set while one of the friend popups is on screen; each popup clears it when it closes.
    public class FriendPopupFlag
    {
        public bool popupShowing;
    }

    // A friend reward claimed (answer to 11011): the reward row and what it gave.
    public class FriendRewardClaim
    {
        public int rowIndex;
        public List<StructReward> rewards = new List<StructReward>();
    }
}
