// A number badge on the feature list's button: the sum of what the feature entries' badges show one
// by one (counts as they are, each flag as one). The claimable level rewards are counted again when
// the level rewards change.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unlocks
{
    public class FeatureCountBadge : MonoBehaviour
    {
        public GameObject badge;
        public UITextWidget label;
        public int total;
        public int levelThreshold = 40;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            GameEventHub hub = Hub;
            hub.PendingCountsChanged += Refresh;
            hub.PendingFlagsChanged += Refresh;
            hub.PendingStateChanged += Refresh;
            hub.Signal070 += OnPendingRecord;
            hub.LevelRewardsChanged += RecountLevelRewards;
            BonusQuery.Ask(BonusQuery.FullList);
            Refresh();
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.PendingCountsChanged -= Refresh;
            hub.PendingFlagsChanged -= Refresh;
            hub.PendingStateChanged -= Refresh;
            hub.Signal070 -= OnPendingRecord;
            hub.LevelRewardsChanged -= RecountLevelRewards;
        }

        public void RecountLevelRewards(bool recount)
        {
            if (!recount)
                return;
            Hub.featureState.claimableLevelRewardCount = FeatureBadges.CountClaimableLevelRewards();
            Refresh();
        }

        public void Refresh()
        {
            GameEventHub hub = Hub;
            FeatureState state = hub.featureState;
            total = state.pendingCountA + state.pendingCountB + state.pendingCountC
                  + (state.pendingFlagA ? 1 : 0) + (state.pendingFlagB ? 1 : 0)
                  + (hub.pendingRecord.usedCount > 0 && GameEventHub.GetPlayerLevel() >= levelThreshold ? 1 : 0)
                  + (state.pendingStateFlag == 1 ? 1 : 0)
                  + (hub.GetStateById(FeatureBadges.LevelRewardsState) != 0 ? state.claimableLevelRewardCount : 0);
            if (badge != null)
                badge.SetActive(total > 0);
            if (label != null)
                label.SetText(total > 0 ? total.ToString(CultureInfo.InvariantCulture) : "");
        }

        void OnPendingRecord(int value, List<StructKeyValue> records, List<StructReward> rewards, int amount) { Refresh(); }
    }
}
