// The script of the timed tip prefab: its two texts and how long the tip runs.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Tips
{
    public class TimedTipPopup : MonoBehaviour
    {
        public UITextWidget firstLabel;
        public UITextWidget secondLabel;
        public float duration;
        public bool shown;

        public void SetTexts(string first, string second, float seconds)
        {
            if (firstLabel != null)
                firstLabel.SetText(first);
            if (secondLabel != null)
                secondLabel.SetText(second);
            duration = seconds;
            shown = true;
        }
    }
}
