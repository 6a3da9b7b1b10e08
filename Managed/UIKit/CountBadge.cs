// Shows a number in a text widget (a count of unread items, say) and hides itself while it is 0.
using System.Globalization;
using TarnuEngine;

namespace UIKit
{
    public class CountBadge : MonoBehaviour
    {
        // Shown while the count is not 0.
        public GameObject background;
        public UITextWidget label;
        public int count;

        public int Count
        {
            get { return count; }
            set { SetCount(value); }
        }

        // The label is written also when the badge goes out of sight.
        public void SetCount(int n)
        {
            count = n;
            bool shown = n != 0;
            if (label != null)
            {
                label.SetText(n.ToString(CultureInfo.InvariantCulture));
                label.GameObjectGetter().SetActive(shown);
            }
            if (background != null)
                background.SetActive(shown);
        }
    }
}
