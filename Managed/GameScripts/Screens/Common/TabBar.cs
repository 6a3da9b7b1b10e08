// A tab group that shows one page at a time, marks the chosen tab (its third child) and tells a
// target the new index. The pages and the current index are the group's own.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Common
{
    public class TabBar : UITabGroup
    {
        public const string TabSelectedMessage = "OnTabSelected";
        public const int MarkChild = 2;

        public GameObject[] tabButtons;
        public GameObject target;

        public new void SelectTab(int index)
        {
            if (pages == null || index < 0 || index >= pages.Length)
                return;
            if (target != null)
                target.SendMessage(TabSelectedMessage, index, UIMessages.DontRequireReceiver);
            current = index;
            RefreshPages();
        }

        public void RefreshPages()
        {
            if (pages == null)
                return;
            for (int i = 0; i < pages.Length; i++)
                if (i != current && pages[i] != null && pages[i].activeSelf)
                    pages[i].SetActiveRecursively(false);
            if (current >= 0 && current < pages.Length && pages[current] != null && !pages[current].activeSelf)
                pages[current].SetActiveRecursively(true);
            if (tabButtons != null && tabButtons.Length > 0 && current >= 0 && current < tabButtons.Length)
                MarkTab(tabButtons[current]);
        }

        public void MarkTab(GameObject tab)
        {
            if (tab == null || tab.transform.childCount <= MarkChild)
                return;
            foreach (GameObject other in tabButtons)
                if (other != null && other != tab && other.transform.childCount > MarkChild)
                    other.transform.GetChild(MarkChild).GameObjectGetter().SetActiveRecursively(false);
            GameObject mark = tab.transform.GetChild(MarkChild).GameObjectGetter();
            if (!mark.activeSelf)
                mark.SetActiveRecursively(true);
        }
    }
}
