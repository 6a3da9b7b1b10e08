// A row of a title label and a value label that information panels fill.
using TarnuEngine;
using UIKit;

namespace GameScripts.Widgets
{
    // Also known as LabelValueRow.
    public class TitleValueRow : MonoBehaviour
    {
        public UITextWidget valueText;
        public UITextWidget labelText;

        // Each label when present; a null text leaves its label as it is.
        public void Set(string title, string value)
        {
            if (labelText != null)
                labelText.SetText(title);
            if (valueText != null)
                valueText.SetText(value);
        }

        public bool IsShown() { return GameObjectGetter().active; }

        public void SetShown(bool shown) { GameObjectGetter().SetActiveRecursively(shown); }
    }
}
