// A page button of the activity panel: shows its own page of the six and hides the others; the
// activity page lays its rows out again, the bonus page refreshes the badge, the extra page is made.
// Each page button of the row reads selected while its page is the one shown.
using GameScripts.Widgets;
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
        public UIImageWidget face;

        void Start() { ShowSelected(); }

        public void ShowPage()
        {
            GameObject shown = OwnPage();
            if (shown == null)
            {
                Debug.LogErrorMessage("The activity page button \"" + pageName + "\" names no page");
                return;
            }
            if (shown == page2)
                page2.transform.LocalPositionSetter(Page2Position);
            Show(shown);
            if (panel != null && shown == page2)
                panel.LayoutRows();
            if (panel != null && shown == page4)
                panel.SendMessage(Page4Message, null, UIMessages.DontRequireReceiver);
            if (panel != null && shown == page5)
                panel.SendMessage(Page5Message, null, UIMessages.DontRequireReceiver);
            Transform row = TransformGetter().parent;
            if (row != null)
                foreach (PageTabButton button in row.GameObjectGetter().ComponentsInChildren<PageTabButton>(true))
                    button.ShowSelected();
        }

        void ShowSelected()
        {
            GameObject page = OwnPage();
            WidgetSetters.TabFace(face, page != null && page.activeSelf);
        }

        GameObject OwnPage()
        {
            switch (pageName)
            {
                case Page1Name: return page1;
                case Page2Name: return page2;
                case Page3Name: return page3;
                case Page4Name: return page4;
                case Page5Name: return page5;
                case Page6Name: return page6;
                default: return null;
            }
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
