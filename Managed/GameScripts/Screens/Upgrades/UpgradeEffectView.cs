// The widgets the effect information fills: name, icon, level, description and three effect lines.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    public class UpgradeEffectView : MonoBehaviour
    {
        public UITextWidget nameText;
        public UIImageWidget iconImage;
        public UITextWidget levelText;
        public UITextWidget descriptionText;
        public UITextWidget[] effectLines;

        public void SetLine(int index, string text)
        {
            if (effectLines != null && index < effectLines.Length)
                WidgetSetters.Text(effectLines[index], text);
        }
    }
}
