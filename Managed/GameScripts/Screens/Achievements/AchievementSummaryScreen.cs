// A count badge of the achievements whose reward waits, over every category; recounted at enable
// and at each achievement message while enabled.
using GameScripts.GameData.Achievements;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Achievements
{
    public class AchievementSummaryScreen : MonoBehaviour
    {
        public CountBadge badge;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Hub.AchieveInfoReceived += OnAchievement;
            Refresh();
        }

        void OnDisable() { Hub.AchieveInfoReceived -= OnAchievement; }

        void OnAchievement(S2CStructAchieveInfo info) { Refresh(); }

        public void Refresh()
        {
            AchievementBook book = Hub.achievementBook;
            int count = 0;
            foreach (AchvDetailDataModuel model in book.AllModels())
                if (model.RewardAvailable)
                    count++;
            badge.SetCount(count);
        }
    }
}
