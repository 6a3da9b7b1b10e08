// What the feature lists and their badges read of the player's features: the ids opened so far
// (absent until the server names any), the pending counts and flags that the badges add up, the
// claimable level rewards that the count badge keeps, the flag of an open feature list, and the
// target of the feature last described.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public class FeatureState
    {
        public HashSet<int> openFeatureIds;
        public int pendingCountA;
        public int pendingCountB;
        public int pendingCountC;
        public bool pendingFlagA;
        public bool pendingFlagB;
        public int pendingStateFlag;
        public int claimableLevelRewardCount;
        public bool featureListOpen;

        public bool IsOpen(int id) { return openFeatureIds != null && openFeatureIds.Contains(id); }
    }

    public partial class GameEventHub
    {
        FeatureState featureStateMade;
        public FeatureState featureState { get { return Made(ref featureStateMade); } set { featureStateMade = value; } }
        public static int selectedFeatureTarget;
    }
}
