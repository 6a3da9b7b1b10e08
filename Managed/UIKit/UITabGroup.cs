// A set of pages side by side under its object, with an optional row of tab buttons: keeps the
// current page and its neighbours active (or every page), highlights the current tab (the third
// child of each tab is its highlight), recolours the tab indicator, tells listeners which page is
// shown, adds pages from a prefab and hands the spacing to the swipe pagers under it.
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public class UITabGroup : MonoBehaviour
    {
        // The child of a tab that shows its selection.
        const int HighlightChild = 2;

        public GameObject pageListener;
        public List<GameObject> tabs;
        // A game script implementing IRefreshablePage; its widgets take the current tab's colour.
        public MonoBehaviour indicator;
        // Pages at which only the indicator's first widget takes the tab colour.
        public int[] plainIndices;
        public GameObject indexListener;
        public GameObject[] pages;
        public float glideTargetX;
        public bool gliding;
        public int current;
        public bool keepAllActive;

        public int Current { get { return current; } }

        public GameObject[] Pages { get { return pages; } }

        bool IsPage(int index) { return pages != null && index >= 0 && index < pages.Length; }

        bool IsTab(int index) { return tabs != null && index >= 0 && index < tabs.Count; }

        static void Send(GameObject target, string message, object argument)
        {
            if (target != null)
                target.SendMessage(message, argument, UIMessages.DontRequireReceiver);
        }

        // --- Selection ---

        public void Select(int index)
        {
            if (!IsPage(index))
                return;
            UpdatePages();
            if (IsPage(current))
                Send(pages[current], UIMessages.SelectPageMessage, index);
            current = index;
            if (IsTab(index))
                HighlightTab(tabs[index]);
        }

        public void SelectTab(int index) { Select(index); }

        public void SelectPage(int index)
        {
            if (!IsPage(index))
                return;
            UpdatePages();
            Send(indexListener, UIMessages.IndexSelectedMessage, index);
            if (IsTab(index))
                Send(tabs[index], UIMessages.TabActivatedMessage, null);
            current = index;
            Refresh();
            Send(GameObjectGetter(), UIMessages.PageSettledMessage, current);
        }

        public void SetCurrentQuiet(int index)
        {
            if (IsTab(index))
            {
                Send(tabs[index], UIMessages.TabActivatedMessage, null);
                current = index;
            }
            else if (IsPage(index))
            {
                current = index;
            }
        }

        // As if the player had clicked the tab.
        public void ClickTab(int index)
        {
            if (pages == null || tabs == null || !IsPage(index) || !IsTab(index))
                return;
            Send(tabs[index], UIMessages.ClickMessage, tabs[index]);
        }

        // Tells the tab of a page that something changed on it (a new cell, a new entry).
        public void NotifyTab(int index)
        {
            if (IsPage(index) && IsTab(index))
                Send(tabs[index], UIMessages.TabNoticeMessage, null);
        }

        public void ResetState()
        {
            current = 0;
            glideTargetX = 0.0f;
            gliding = false;
        }

        public void Clear()
        {
            pages = null;
            tabs = null;
            indexListener = null;
            ResetState();
        }

        // --- Pages ---

        // A copy of the prefab as the next page, pageWidth to the right of the last one.
        public GameObject AddPage(GameObject prefab, int pageWidth)
        {
            if (prefab == null)
            {
                Debug.LogErrorWithContext("A page container cannot add a page without a prefab", this);
                return null;
            }
            var page = (GameObject)Object.Clone(prefab);
            int before = pages != null ? pages.Length : 0;
            Transform placed = page.transform;
            placed.parent = TransformGetter();
            placed.LocalScaleSetter(Vector3.One);
            placed.LocalPositionSetter(new Vector3(pageWidth * before, 0.0f, 0.0f));
            var grown = new GameObject[before + 1];
            if (before > 0)
                System.Array.Copy(pages, grown, before);
            grown[before] = page;
            pages = grown;
            if (indexListener == null)
                indexListener = page;
            return page;
        }

        public GameObject AddPageAndLayout(GameObject prefab, int pageWidth)
        {
            GameObject page = AddPage(prefab, pageWidth);
            LayoutSwipe(pageWidth);
            return page;
        }

        public GameObject AddPageLayoutAndRefresh(GameObject prefab, int pageWidth)
        {
            GameObject page = AddPageAndLayout(prefab, pageWidth);
            Refresh();
            return page;
        }

        public void LayoutSwipe(int pageWidth)
        {
            int count = pages != null ? pages.Length : 0;
            foreach (UISwipeDrag swipe in ComponentsInChildren<UISwipeDrag>(true))
                swipe.SetSpacingAndCount(TransformGetter(), pageWidth, count);
        }

        // --- Engine messages ---

        protected void OnSwipeState(UISwipeState state)
        {
            gliding = state.moving;
            glideTargetX = state.targetX;
        }

        // A finished glide leaves the content exactly on its page.
        protected void Update()
        {
            if (!gliding)
                return;
            SpringMover mover = GetComponent<SpringMover>();
            if (mover == null || mover.enabled)
                return;
            Transform own = TransformGetter();
            Vector3 at = own.LocalPositionGetter();
            own.LocalPositionSetter(new Vector3(glideTargetX, at.y, at.z));
            gliding = false;
            Refresh();
            Send(GameObjectGetter(), UIMessages.PageSettledMessage, current);
        }

        protected void Start()
        {
            Send(indexListener, UIMessages.IndexSelectedMessage, current);
            if (IsTab(current) && tabs[current] != null)
            {
                tabs[current].SetActive(true);
                Send(pageListener, UIMessages.PageShownMessage, current);
                Send(tabs[current], UIMessages.TabActivatedMessage, null);
            }
            Refresh();
        }

        // --- Showing ---

        // The current page and its neighbours active (every page with keepAllActive), each page's
        // contents refreshed.
        void UpdatePages()
        {
            for (int i = 0; i < pages.Length; ++i)
            {
                GameObject page = pages[i];
                if (page == null)
                    continue;
                if (IsPage(current))
                {
                    bool keep = keepAllActive || (i >= current - 1 && i <= current + 1);
                    if (!keep)
                        page.SetActive(false);
                    else if (!page.activeSelf)
                        page.SetActive(true);
                }
                foreach (IRefreshablePage refreshable in RefreshablesUnder(page))
                    refreshable.RefreshContent();
                Send(pageListener, UIMessages.PageShownMessage, current);
            }
            var shown = indicator as IRefreshablePage;
            if (indicator != null && shown != null)
                shown.RefreshShown();
        }

        // Only the current page active, its contents and the indicator refreshed, its tab
        // highlighted and the indicator in its tab's colour.
        public void Refresh()
        {
            if (pages != null)
            {
                for (int i = 0; i < pages.Length; ++i)
                    if (i != current && pages[i] != null && pages[i].activeSelf)
                        pages[i].SetActive(false);
                if (IsPage(current) && pages[current] != null)
                {
                    if (!pages[current].activeSelf)
                        pages[current].SetActive(true);
                    foreach (IRefreshablePage refreshable in RefreshablesUnder(pages[current]))
                        refreshable.RefreshShown();
                }
            }
            if (IsTab(current))
                HighlightTab(tabs[current]);
            if (indicator != null)
                RecolourIndicator();
            Send(pageListener, UIMessages.PageShownMessage, current);
        }

        void RecolourIndicator()
        {
            GameObject tab = IsTab(current) ? tabs[current] : null;
            UIWidget tabWidget = tab != null && tab.activeInHierarchy ? tab.GetComponent<UIWidget>() : null;
            Color colour = tabWidget != null ? tabWidget.GetColor() : Color.White;
            UIWidget[] widgets = indicator.ComponentsInChildren<UIWidget>();
            bool plain = plainIndices != null && System.Array.IndexOf(plainIndices, current) >= 0;
            for (int i = 0; i < widgets.Length; ++i)
                widgets[i].SetColor(plain && i == 1 ? Color.White : colour);
            var shown = indicator as IRefreshablePage;
            if (shown != null)
                shown.RefreshShown();
        }

        void HighlightTab(GameObject tab) { HighlightTab(tabs, tab); }

        // Only a tab with a highlight child is highlighted; the others' highlights go out. Screens
        // whose tabs switch no pages of a group mark their chosen tab with it too.
        public static void HighlightTab(IEnumerable<GameObject> tabs, GameObject tab)
        {
            if (tabs == null || tab == null || tab.transform.childCount <= HighlightChild)
                return;
            foreach (GameObject other in tabs)
            {
                if (other == null || other == tab || other.transform.childCount <= HighlightChild)
                    continue;
                UIWidget highlight = other.transform.GetChild(HighlightChild).SearchComponentInChildren<UIWidget>();
                if (highlight != null)
                    highlight.GameObjectGetter().SetActive(false);
            }
            GameObject own = tab.transform.GetChild(HighlightChild).GameObjectGetter();
            if (!own.activeSelf)
                own.SetActive(true);
        }

        static IEnumerable<IRefreshablePage> RefreshablesUnder(GameObject page)
        {
            foreach (MonoBehaviour script in page.ComponentsInChildren<MonoBehaviour>(true))
            {
                var refreshable = script as IRefreshablePage;
                if (refreshable != null)
                    yield return refreshable;
            }
        }
    }
}
