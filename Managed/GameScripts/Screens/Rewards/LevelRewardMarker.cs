// The marker of the level rewards: shown until the rewards were first opened, then while a reward
// level from 20 on, in steps of 5, up to the player's level is not yet claimed.
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Rewards
{
    public class LevelRewardMarker : MonoBehaviour
    {
        public const int FirstLevel = 20;
        public const int LevelStep = 5;

        public GameObject marker;

        public void Refresh()
        {
            if (marker != null)
                marker.SetActive(HasUnclaimed());
        }

        public void OnRefresh() { Refresh(); }

        static bool HasUnclaimed()
        {
            if (GameEventHub.GetBagCounter(GameEventHub.LevelRewardsOpenedCounter) == 0)
                return true;
            GameEventHub hub = Singleton<GameEventHub>.instance;
            int playerLevel = GameEventHub.GetPlayerLevel();
            for (int level = FirstLevel; level <= playerLevel; level += LevelStep)
                if (!hub.IsLevelRewardClaimed(level))
                    return true;
            return false;
        }
    }
}
