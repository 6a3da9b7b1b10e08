// A menu entry's label with a small marker object that shows while the entry's count is positive.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Menu
{
    public class BadgeLabel : MonoBehaviour
    {
        public UITextWidget label;
        public Component marker;
        public int count;

        public void Clear()
        {
            if (label != null)
                label.SetText(string.Empty);
            SetMarkerShown(false);
        }

        // A count of 0 or less leaves the marker as it is.
        public void SetTextAndBadge(string text, int n)
        {
            WidgetSetters.TextOrKeep(label, text);
            if (n > 0)
                SetMarkerShown(true);
        }

        public void ShowIfPositive(int n) { SetMarkerShown(n > 0); }

        void SetMarkerShown(bool shown)
        {
            if (marker != null)
                marker.GameObjectGetter().active = shown;
        }
    }
}
