// A page button of the activity panel: shows its own page of the six and hides the others; the
// activity page lays its rows out again, the bonus page refreshes the badge, the extra page is made.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Activity
{
    public class PageTabButton : MonoBehaviour
    {
        public const string Page1Name = "overview";
        public const string Page2Name = "activities";
        public const string Page3Name = "grants";
        public const string Page4Name = "bonuses";
        public const string Page5Name = "extra";
        public const string Page6Name = "gift code";
        public const string Page4Message = "RefreshBadge";
        public const string Page5Message = "OpenExtraPage";
        public static readonly Vector3 Page2Position = new Vector3(0, 0, -15);

        public GameObject page1, page2, page3, page4, page5, page6;
        public string pageName;
        public ActivityPanel panel;

        public void ShowPage()
        {
            if (pageName == Page1Name)
                Show(page1);
            if (pageName == Page2Name)
            {
                if (page2 != null)
                    page2.transform.LocalPositionSetter(Page2Position);
                Show(page2);
                if (panel != null)
                    panel.LayoutRows();
            }
            if (pageName == Page3Name)
                Show(page3);
            if (pageName == Page4Name)
            {
                Show(page4);
                if (panel != null)
                    panel.SendMessage(Page4Message, null, UIMessages.DontRequireReceiver);
            }
            if (pageName == Page5Name)
            {
                Show(page5);
                if (panel != null)
                    panel.SendMessage(Page5Message, null, UIMessages.DontRequireReceiver);
            }
            if (pageName == Page6Name)
                Show(page6);
        }

        // The page active, the other five inactive.
        void Show(GameObject shown)
        {
            foreach (GameObject page in new[] { page1, page2, page3, page4, page5, page6 })
                if (page != null && page != shown)
                    page.SetActive(false);
            if (shown != null)
                shown.SetActive(true);
        }
    }
}
