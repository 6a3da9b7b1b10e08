// The feature list screen: the listed features in pages of five side by side, led by the opened (or
// else the last) candidate feature; the selected one is described below with its action button,
// hidden while it is locked and disabled while it is not open. Rebuilt whenever the feature state
// changes.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Screens.Guides;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unlocks
{
    public class FeatureListView : MonoBehaviour
    {
        public const string ObjectName = "feature list";
        public const string SelectMessage = "Select";
        public const string PagePrefix = "page ";
        public const string DotPrefix = "dot ";
        public const string OpenWhenClosedText = "opened";
        public const string NoLeadingEntryLine = "Feature list: no candidate for the leading entry";
        public const int PerPage = 5;
        public const int PageWidth = 680;
        public const int EntrySpacing = 130;
        public const int SceneKind = 10;

        public GameObject entryPrefab;
        public GameObject pageContainer;
        public GameObject pagePrefab;
        public GameObject dotParent;
        public GameObject dotPrefab;
        public GameObject detailButton;
        public UIStateButton previousButton;
        public UIStateButton nextButton;
        public UITextWidget firstDescription;
        public UITextWidget secondDescription;
        public UITextWidget thirdDescription;
        public UIWidget lockedMarker;
        public GameObject[] entries = new GameObject[0];
        public GameObject[] pages = new GameObject[0];
        float pageOriginX;
        bool pageOriginKnown;
        public float scrollLimit;
        public int pageCount;
        public int currentPage;
        public int describedId = -1;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // The entries find the list by this name, also when it is a window made from a prefab.
        void Awake() { name = ObjectName; }

        void OnEnable()
        {
            Hub.FeatureStateChanged += Build;
            currentPage = 0;
            WidgetSetters.Enabled(previousButton, false);
            scrollLimit = (FeatureTable.RowCount - PerPage) * -EntrySpacing + 20;
            Build();
            WidgetSetters.Enabled(previousButton, false);
            WidgetSetters.Enabled(nextButton, pageCount > 1);
        }

        void OnDisable() { Hub.FeatureStateChanged -= Build; }

        public int CountListedEntries()
        {
            int count = 0;
            for (int position = 0; position < FeatureTable.RowCount; ++position)
                if (FeatureTable.Int(FeatureTable.RowAt(position), FeatureTable.KindColumn) == FeatureTable.ListedKind)
                    count++;
            return count;
        }

        // The first candidate the server has opened, else the last candidate; -1 without any.
        public int FindLeadingEntryId()
        {
            int last = -1;
            for (int position = 0; position < FeatureTable.RowCount; ++position)
            {
                ExlRow_kx row = FeatureTable.RowAt(position);
                if (row == null || FeatureTable.Int(row, FeatureTable.KindColumn) != FeatureTable.LeadingKind)
                    continue;
                last = FeatureTable.Int(row, FeatureTable.IdColumn);
                if (Hub.featureState.IsOpen(last))
                    return last;
            }
            return last;
        }

        public void Build()
        {
            var tabs = pageContainer != null ? pageContainer.GetComponent<UITabGroup>() : null;
            if (tabs == null || entryPrefab == null || pagePrefab == null || dotParent == null || dotPrefab == null)
            {
                Debug.LogWarningMessage("FeatureListView " + name + ": missing its page container, prefabs or dot parent");
                return;
            }
            int level = GameEventHub.GetPlayerLevel();
            int n = CountListedEntries() + 1;
            entries = new GameObject[n];
            pageCount = (n + PerPage - 1) / PerPage;
            pages = new GameObject[pageCount];
            UIKitTools.DestroyChildrenImmediate(pageContainer.transform);
            UIKitTools.DestroyChildrenImmediate(dotParent.transform);
            tabs.pages = new GameObject[pageCount];
            tabs.tabs = new List<GameObject>(new GameObject[pageCount]);
            for (int i = 0; i < pageCount; ++i)
                AddPage(tabs, i);
            tabs.SetCurrentQuiet(0);
            for (int i = 0; i < n; ++i)
                AddEntry(i, level);
            ShowPage();
        }

        void AddPage(UITabGroup tabs, int i)
        {
            GameObject page = UIKitTools.AddChild(pageContainer, pagePrefab);
            page.transform.LocalPositionSetter(new Vector3(PageWidth * i, 0f, 0f));
            GameObject dot = UIKitTools.AddChild(dotParent, dotPrefab);
            var tab = dot.GetComponent<UITabButton>();
            if (tab != null)
            {
                tab.target = tabs;
                tab.index = i;
            }
            page.name = PagePrefix + i;
            dot.name = DotPrefix + i;
            pages[i] = page;
            ForwardDrags(page);
            tabs.pages[i] = page;
            tabs.tabs[i] = dot;
        }

        void AddEntry(int i, int level)
        {
            ExlRow_kx row;
            if (i == 0)
            {
                int leading = FindLeadingEntryId();
                if (leading == -1)
                {
                    Debug.LogWarningMessage(NoLeadingEntryLine);
                    return;
                }
                row = FeatureTable.RowById(leading);
            }
            else
                row = FeatureTable.RowById(i);
            if (row == null)
                return;
            bool locked = level < FeatureTable.Int(row, FeatureTable.RequiredLevelColumn);
            GameObject made = UIKitTools.AddChild(pages[i / PerPage], entryPrefab);
            ForwardDrags(made);
            made.name = FeatureTable.Text(row, FeatureTable.DisplayNameColumn);
            made.transform.LocalPositionSetter(new Vector3((i % PerPage) * EntrySpacing, 0f, 0f));
            entries[i] = made;
            var entry = made.GetComponent<FeatureListEntry>();
            if (entry == null)
                return;
            entry.entryId = FeatureTable.Int(row, FeatureTable.IdColumn);
            entry.SetHighlight(i == 0);
            if (i == 0)
                Describe(row, locked);
            entry.Setup(row, locked, pageContainer);
        }

        void ForwardDrags(GameObject target)
        {
            var swipe = target.GetComponent<UISwipeDrag>();
            if (swipe != null)
                swipe.SetSpacingAndCount(pageContainer.transform, PageWidth, pageCount);
        }

        public void Select(int id)
        {
            int level = GameEventHub.GetPlayerLevel();
            foreach (GameObject made in entries)
            {
                var entry = made != null ? made.GetComponent<FeatureListEntry>() : null;
                if (entry == null)
                    continue;
                bool chosen = entry.entryId == id;
                entry.SetHighlight(chosen);
                if (!chosen)
                    continue;
                ExlRow_kx row = FeatureTable.RowById(id);
                if (row != null)
                    Describe(row, level < FeatureTable.Int(row, FeatureTable.RequiredLevelColumn));
            }
        }

        public void PreviousPage()
        {
            if (currentPage > 0)
                currentPage--;
            ShowPage();
        }

        // Stops at the last page.
        public void NextPage()
        {
            if (currentPage < pageCount - 1)
                currentPage++;
            ShowPage();
        }

        public void OnPageShown(int page)
        {
            WidgetSetters.Enabled(previousButton, page > 0);
            WidgetSetters.Enabled(nextButton, page < pageCount - 1);
        }

        public void Describe(ExlRow_kx row, bool locked)
        {
            WidgetSetters.TextOrKeep(firstDescription, FeatureTable.Text(row, FeatureTable.Description1Column));
            WidgetSetters.TextOrKeep(secondDescription, FeatureTable.Text(row, FeatureTable.Description2Column));
            WidgetSetters.TextOrKeep(thirdDescription, FeatureTable.Text(row, FeatureTable.Description3Column));
            describedId = FeatureTable.Int(row, FeatureTable.IdColumn);
            GameEventHub.selectedFeatureTarget = FeatureTable.Int(row, FeatureTable.TargetIdColumn);
            bool available = Hub.featureState.IsOpen(describedId) || FeatureTable.Text(row, FeatureTable.OpenWhenColumn) != OpenWhenClosedText;
            if (detailButton != null)
            {
                detailButton.SetActive(!locked);
                var button = detailButton.GetComponent<UIStateButton>();
                if (!locked && button != null)
                    button.SetEnabled(available);
            }
            if (lockedMarker != null)
            {
                lockedMarker.GameObjectGetter().SetActive(locked);
                // The marker says what the feature waits for, as a locked guide entry does.
                if (locked)
                    WidgetSetters.TextOrKeep(lockedMarker.SearchComponentInChildren<UITextWidget>(),
                        GuideEntryCard.LockText(FeatureTable.Int(row, FeatureTable.RequiredLevelColumn)));
            }
            SetAction(row);
        }

        // Kind 0 enters the scene that the parameter names, kind 1 opens the panel it names.
        void SetAction(ExlRow_kx row)
        {
            if (detailButton == null)
                return;
            string param = FeatureTable.Text(row, FeatureTable.ActionParamColumn);
            int kind = FeatureTable.Int(row, FeatureTable.ActionKindColumn);
            if (kind == 0)
            {
                Remove<FeaturePanelLink>();
                Obtain<FeatureSceneLink>().Set(param, true, SceneKind);
            }
            else if (kind == 1)
            {
                Remove<FeatureSceneLink>();
                Obtain<FeaturePanelLink>().target = param;
            }
        }

        T Obtain<T>() where T : Component
        {
            T existing = detailButton.GetComponent<T>();
            return existing != null ? existing : detailButton.AddComponentOfType<T>();
        }

        void Remove<T>() where T : Component
        {
            T existing = detailButton.GetComponent<T>();
            if (existing != null)
                Object.DestroyImmediateDefault(existing);
        }

        // Only the shown page is up, and the pages' container stands where it was built less the
        // shown page's offset, so that the page's entries stand in the window as page 0's did (the
        // page buttons page as a swipe does) and no other page's entries lie beside the window.
        void PlaceShownPage()
        {
            if (pageContainer == null)
                return;
            for (int i = 0; i < pages.Length; ++i)
                if (pages[i] != null && pages[i].activeSelf != (i == currentPage))
                    pages[i].SetActive(i == currentPage);
            Transform container = pageContainer.transform;
            Vector3 at = container.LocalPositionGetter();
            if (!pageOriginKnown)
            {
                pageOriginX = at.x;
                pageOriginKnown = true;
            }
            container.LocalPositionSetter(new Vector3(pageOriginX - currentPage * PageWidth * container.LocalScaleGetter().x, at.y, at.z));
        }

        void ShowPage()
        {
            var tabs = pageContainer != null ? pageContainer.GetComponent<UITabGroup>() : null;
            if (tabs != null)
                tabs.Select(currentPage);
            PlaceShownPage();
            OnPageShown(currentPage);
        }
    }
}
