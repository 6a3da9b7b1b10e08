// The pending-upgrade count line of the upgrade lists: text 9468 with the count, shown only while
// the count is above 0.
using GameScripts.GameState;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    public static class UpgradeCountLine
    {
        public const int TextId = 9468;

        public static void Show(UITextWidget countText)
        {
            if (countText == null)
                return;
            int count = Singleton<GameEventHub>.instance.upgradeProgress.pendingCount;
            if (count > 0)
                countText.SetText(ScreenText.Format(TextId, count));
            countText.GameObjectGetter().SetActive(count > 0);
        }
    }
}
