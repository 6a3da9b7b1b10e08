// The unlock panel: the number of unlocks the player could open, redrawn when an unlock arrives or
// ends (the hub's Signal003), and a hint shown when the server ends one (12810), while it is enabled.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unlocks
{
    public class UnlockPanel : MonoBehaviour
    {
        public const string ObjectName = "UnlockPanel";

        public UITextWidget countLabel;
        public GameObject hint;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Hub.Signal003 += Refresh;
            Hub.UnlockEnded += ShowHint;
            Refresh();
        }

        void OnDisable()
        {
            Hub.Signal003 -= Refresh;
            Hub.UnlockEnded -= ShowHint;
        }

        public void Refresh()
        {
            if (countLabel != null)
                countLabel.SetText(Hub.pendingUnlockCount.ToString(CultureInfo.InvariantCulture));
        }

        public void ShowHint()
        {
            WidgetSetters.Active(hint, true);
        }
    }
}
