// The unlock panel: the number of unlocks the player could open, redrawn when an unlock arrives or
// ends, and a hint shown when the server ends one (12810). The handlers find it by its object name.
using System.Globalization;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unlocks
{
    public class UnlockPanel : MonoBehaviour
    {
        public const string ObjectName = "UnlockPanel";

        public UITextWidget countLabel;
        public GameObject hint;

        // The panel script of the scene's unlock panel; null when the scene has none.
        public static UnlockPanel Find()
        {
            GameObject panel = GameObject.Find(ObjectName);
            return panel != null ? panel.GetComponent<UnlockPanel>() : null;
        }

        public void Refresh()
        {
            if (countLabel != null)
                countLabel.SetText(Singleton<GameState.GameEventHub>.instance.pendingUnlockCount.ToString(CultureInfo.InvariantCulture));
        }

        public void ShowHint()
        {
            if (hint != null)
                hint.SetActive(true);
        }
    }
}
