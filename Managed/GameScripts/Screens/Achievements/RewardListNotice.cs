// The rewards the server granted, one line each, in the timed tip under a parent.
using System.Collections.Generic;
using GameScripts.Screens.Common;
using GameScripts.Screens.Tips;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Achievements
{
    public static class RewardListNotice
    {
        public static GameObject Show(string title, GameObject parent, List<StructReward> rewards, int depth)
        {
            return new TimedTip().ShowAt(RewardText.JoinRewards(rewards), title, parent, null, depth);
        }
    }
}
