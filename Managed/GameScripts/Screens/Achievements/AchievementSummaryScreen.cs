// A count badge of the achievements whose reward waits, over every category, and (with a list
// label) each of them by name with its reward and what it is; recounted at enable and at each
// achievement message while enabled. Its button leads on to the achievements, where they are claimed.
using System.Globalization;
using GameScripts.GameData.Achievements;
using GameScripts.GameState;
using GameScripts.Screens.Rewards;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Achievements
{
    public class AchievementSummaryScreen : MonoBehaviour
    {
        public const int NothingWaitsTextId = 9712;
        public const string LineSeparator = "  ";

        public CountBadge badge;
        public UITextWidget listLabel;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Hub.AchieveInfoReceived += OnAchievement;
            Refresh();
        }

        void OnDisable() { Hub.AchieveInfoReceived -= OnAchievement; }

        void OnAchievement(S2CStructAchieveInfo info) { Refresh(); }

        static string RewardLine(AchvDetailDataModuel model)
        {
            string amount = model.RewardValue.ToString(CultureInfo.InvariantCulture);
            string name = RewardIcons.RewardName(model.RewardKind, model.RewardItem);
            return name.Length > 0 ? amount + " " + name : amount;
        }

        public void Refresh()
        {
            AchievementBook book = Hub.achievementBook;
            int count = 0;
            var lines = new System.Text.StringBuilder();
            foreach (AchvDetailDataModuel model in book.AllModels())
            {
                if (!model.RewardAvailable)
                    continue;
                count++;
                lines.Append(lines.Length > 0 ? "\n" : "").Append(model.TextB ?? "").Append(LineSeparator)
                     .Append(AchievementItem.Format(AchievementItem.RewardTextId, RewardLine(model)));
            }
            badge.SetCount(count);
            if (listLabel != null)
                listLabel.SetText(count > 0 ? lines.ToString() : ExlTableSet.GetText(NothingWaitsTextId) ?? "");
        }
    }
}
