// The pending counts that the feature list's badges show, one source per badge kind, and the level
// rewards the player could claim now (the levels of the level table reached and not yet claimed).
using GameScripts.GameData;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Screens.Rewards;
using GameScripts.Tables;

namespace GameScripts.Screens.Unlocks
{
    public static class FeatureBadges
    {
        public const string Mark = "!";
        public const int LevelRewardsState = GameEventHub.LevelRewardsOpenedCounter;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // The badge text of the kind for a feature of that required level; null shows no badge.
        public static string Label(int badgeKind, int requiredLevel)
        {
            FeatureState state = Hub.featureState;
            switch (badgeKind)
            {
                case 0: return Count(state.pendingCountA + state.pendingCountB);
                case 1: return state.pendingFlagA ? Mark : null;
                case 2: return state.pendingFlagB ? Mark : null;
                case 3: return Count(state.pendingCountC);
                case 4: return Hub.GetStateById(LevelRewardsState) != 0 ? Count(CountClaimableLevelRewards()) : null;
                case 5: return state.pendingStateFlag == 1 ? Mark : null;
                case 6: return Hub.pendingRecord.usedCount > 0 && GameEventHub.GetPlayerLevel() >= requiredLevel ? Mark : null;
                default: return null;
            }
        }

        public static int CountClaimableLevelRewards()
        {
            ExlTable levels = LevelRewardTables.Instance.Levels;
            if (levels == null)
                return 0;
            int level = GameEventHub.GetPlayerLevel(), count = 0;
            for (int position = 0; position < levels.RowCount; ++position)
            {
                object cell = levels.GetCellAt(position, 0);
                if (cell is int && (int)cell <= level && !Hub.IsLevelRewardClaimed((int)cell))
                    count++;
            }
            return count;
        }

        static string Count(int count) { return count > 0 ? count.ToString(CultureInfo.InvariantCulture) : null; }
    }
}
