// The script of the timed tip prefab: its two texts and how long the tip runs.
using GameScripts.Widgets;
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
            WidgetSetters.TextOrKeep(firstLabel, first);
            WidgetSetters.TextOrKeep(secondLabel, second);
            duration = seconds;
            shown = true;
        }
    }
}
