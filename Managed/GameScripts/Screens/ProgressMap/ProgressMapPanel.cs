// The progress map: one page per page record (its title, sprite and colour), one small or big node
// per node record on its page (tinted by its own row's colour, its glow shown while lit), and the
// details of the next node of the page in view (bonus, rate, extra rate), or the page's total once
// it is complete. A lit node floats a text and plays an effect; one map notice at a time. The panel
// listens to the map events from its start until it closes or goes.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Guides;
using GameScripts.GameData.ProgressMap;
using GameScripts.GameState;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Town;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.ProgressMap
{
    public class ProgressMapPanel : MonoBehaviour
    {
        public const int FloatingTextId = 8102;
        public const string AtlasPrefabPath = "ui/atlas/map atlas";
        public const string FloatingTextPrefabPath = "ui/effects/rising text";
        public const string NoticeRootName = ScreenNames.InterfaceRoot;
        public const string NoticePrefabPath = "ui/progress map/notice";
        public const string PairFormat = "{0} +{1}";
        public const string RateFormat = "{0}%";
        public const string BonusFormat = "+{0}%";
        public const string ThreePartFormat = "{0}{1}{2}";
        public const string ColourOpen = "[00ff00]";
        public const string ColourClose = DialogOptionLine.ClosingText;
        public const string MainInterfaceTag = GuidePopUpManager.MainInterfaceName;
        public const float BigNodeScale = 1.4f;
        public const float NoticeZ = -150f;
        public static readonly Vector3 CompleteFramePosition = new Vector3(-150f, 169f, 0f);
        public static readonly Vector3 CompleteTotalPosition = new Vector3(-170f, 136f, 0f);
        public static readonly Vector3 FramePosition = new Vector3(-150f, -129f, 0f);
        public static readonly Vector3 TotalPosition = new Vector3(-170f, -85f, 0f);
        public static readonly Vector3 FloatingOffset = new Vector3(0f, 20f, 0f);

        public string floatingText = ExlTableSet.GetTextOr(FloatingTextId, "");
        public GameObject floatingParent;
        public UITextWidget titleText;
        public UITextWidget totalText;
        public UITextWidget pointsText;
        public UITextWidget pageBonusText;
        public GameObject frameObject;
        public UITextWidget nodeBonusText;
        public UITextWidget rateText;
        // The other detail objects shown and hidden with the three texts and the frame.
        public GameObject[] otherDetails = new GameObject[0];
        public UITabGroup pageView;
        public GameObject bigNodePrefab;
        public GameObject smallNodePrefab;
        public GameObject pagePrefab;
        public Transform pagesRoot;
        public Transform effectAnchor;
        public GameObject effectPrefab;
        public List<GameObject> pageContainers;
        public readonly Dictionary<int, MapNode> nodeViews = new Dictionary<int, MapNode>();
        public bool panelEnabled = true;
        bool subscribed;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static ProgressMapBook Book { get { return Hub.progressMapBook; } }

        void Start()
        {
            Init();
            Subscribe();
        }

        void OnDestroy() { Unsubscribe(); }

        void Update() { RefreshDetails(); }

        public void Init()
        {
            pageContainers = pageView != null ? pageView.tabs : null;
            BuildPages();
            BuildNodes();
        }

        public void Subscribe()
        {
            Hub.MapProgressChanged += OnProgressChanged;
            Hub.MapNodeLit += OnNodeLit;
            Hub.MapPanelClose += OnClose;
            Hub.MapNotice += OnMapNotice;
            subscribed = true;
            RefreshNodes();
        }

        public void Unsubscribe()
        {
            if (!subscribed)
                return;
            Hub.MapProgressChanged -= OnProgressChanged;
            Hub.MapNodeLit -= OnNodeLit;
            Hub.MapPanelClose -= OnClose;
            Hub.MapNotice -= OnMapNotice;
            subscribed = false;
        }

        public void OnRefreshRequest(object ignored) { RefreshNodes(); }

        public void OnProgressChanged() { RefreshNodes(); }

        public void BuildPages()
        {
            List<MapPageRecord> pages = Book.pages;
            for (int i = 0; i < pages.Count; i++)
            {
                if (pagePrefab == null || pagesRoot == null)
                    continue;
                GameObject copy = PlaceCopy(pagePrefab, pagesRoot);
                if (pageView == null)
                    continue;
                if (pageView.pages == null)
                    pageView.pages = new GameObject[pages.Count];
                pageView.pages[i] = copy;
                UITextWidget title = ChildComponent<UITextWidget>(copy, 1);
                if (title != null)
                    title.SetText(pages[i].title ?? "");
                MapPage script = copy.GetComponent<MapPage>();
                if (script != null)
                {
                    script.index = i;
                    script.owner = pageView;
                }
                PaintPage(copy, pages[i]);
            }
        }

        void PaintPage(GameObject copy, MapPageRecord page)
        {
            Color colour = MapTables.ParseColour(page.colour);
            UIImageWidget frame = ChildComponent<UIImageWidget>(copy, 0);
            UIImageWidget inner = frame != null ? ChildComponent<UIImageWidget>(frame.GameObjectGetter(), 0) : null;
            GameObject atlasPrefab = frame != null ? ScreenResources.LoadPrefab(AtlasPrefabPath) : null;
            UISpriteAtlas atlas = atlasPrefab != null ? atlasPrefab.GetComponent<UISpriteAtlas>() : null;
            foreach (UIImageWidget widget in new[] { frame, inner })
                if (widget != null && atlas != null)
                    widget.SetAtlas(atlas);
            if (inner != null)
            {
                inner.SetSpriteName(page.spriteName ?? "");
                inner.SetColor(colour);
            }
            foreach (UIWidget widget in new UIWidget[] { frame, ChildComponent<UIWidget>(copy, 3) })
                if (widget != null)
                    widget.SetColor(colour);
        }

        public void BuildNodes()
        {
            foreach (MapNodeRecord record in Book.nodes)
            {
                var node = new MapNode(record.GetKind(), record.GetPosition(), record.GetPage());
                CreateNodeView(node, record, false);
                nodeViews[record.GetId()] = node;
            }
        }

        // The node's colour comes from its own record, whatever the order the views are built in.
        public void CreateNodeView(MapNode node, MapNodeRecord record, bool lit)
        {
            GameObject prefab = node.kind == 1 ? smallNodePrefab : node.kind == 2 ? bigNodePrefab : null;
            int container = node.page - 1;
            if (prefab == null || pageContainers == null || container < 0 || container >= pageContainers.Count)
                return;
            GameObject copy = PlaceCopy(prefab, pageContainers[container].transform);
            Transform placed = copy.transform;
            placed.LocalPositionSetter(node.position);
            float scale = node.kind == 2 ? BigNodeScale : 1f;
            placed.LocalScaleSetter(new Vector3(scale, scale, 0f));
            var widgets = new List<UIImageWidget>();
            foreach (Component found in copy.ComponentsInChildren(typeof(UIImageWidget), true))
                widgets.Add((UIImageWidget)found);
            SortByDepthDescending(widgets);
            if (widgets.Count >= 2)
                node.Init(widgets[1].GameObjectGetter(), widgets[0].GameObjectGetter(), node.page);
            node.SetLit(lit);
            UIImageWidget tinted = ChildComponent<UIImageWidget>(copy, 1);
            if (tinted != null)
                tinted.SetColor(MapTables.ParseColour(record.colour));
        }

        public static void SortByDepthDescending(List<UIImageWidget> widgets)
        {
            widgets.Sort((a, b) => b.GetDepth().CompareTo(a.GetDepth()));
        }

        public void RefreshNodes()
        {
            foreach (MapNodeRecord record in Book.nodes)
            {
                MapNode view;
                if (!nodeViews.TryGetValue(record.GetId(), out view))
                    continue;
                view.SetLit(false);
                if (record.lit)
                    view.SetLit(true);
            }
            if (pointsText != null)
                pointsText.SetText(Book.points.ToString(CultureInfo.InvariantCulture));
        }

        public void RefreshDetails()
        {
            if (!panelEnabled || pageView == null)
                return;
            int page = pageView.Current + 1;
            int next = Book.GetNextNodeId(page);
            SetDetailsVisible(false);
            MapPageRecord pageRecord = Book.pages.Find(p => p.page == page);
            if (pageRecord != null)
            {
                WidgetSetters.Text(titleText, pageRecord.title);
                WidgetSetters.Text(totalText, Pair(pageRecord.attributeKind, Book.GetPageTotal(page)));
            }
            if (next == ProgressMapBook.NoNode)
            {
                WidgetSetters.LocalPosition(frameObject, CompleteFramePosition);
                WidgetSetters.LocalPosition(totalText, CompleteTotalPosition);
                return;
            }
            WidgetSetters.LocalPosition(frameObject, FramePosition);
            WidgetSetters.LocalPosition(totalText, TotalPosition);
            SetDetailsVisible(true);
            MapNodeRecord node = Book.FindNode(next);
            if (node != null)
            {
                WidgetSetters.Text(nodeBonusText, Pair(node.GetAttributeKind(), node.GetAttributeValue()));
                string rate = Format(RateFormat, node.GetRate() / 10000f * 100f);
                int bonus = Book.GetBonusRate(next);
                if (bonus > 0)
                    rate += Format(ThreePartFormat, ColourOpen, Format(BonusFormat, bonus / 10000f * 100f), ColourClose);
                WidgetSetters.Text(rateText, rate);
            }
            if (pageRecord != null)
                WidgetSetters.Text(pageBonusText, Pair(pageRecord.attributeKind, pageRecord.attributeValue));
        }

        public void SetDetailsVisible(bool shown)
        {
            foreach (Component text in new Component[] { pageBonusText, nodeBonusText, rateText })
                if (text != null)
                    text.GameObjectGetter().SetActiveRecursively(shown);
            if (frameObject != null)
                frameObject.SetActiveRecursively(shown);
            foreach (GameObject detail in otherDetails)
                if (detail != null)
                    detail.SetActiveRecursively(shown);
        }

        public void OnNodeLit(int node)
        {
            MapNode view;
            if (nodeViews.TryGetValue(node, out view))
            {
                view.SetLit(true);
                view.SetGlowActive(true);
            }
            RisingTextPopup.Spawn(FloatingTextPrefabPath, floatingParent, floatingText, new Color(0f, 1f, 0f, 1f), FloatingOffset);
            // The effect stands under its anchor with the anchor's own local placement.
            if (effectPrefab != null && effectAnchor != null)
                PlaceCopy(effectPrefab, effectAnchor, effectAnchor);
        }

        public void OnMapNotice(int value, string text) { PutUpMapNotice(value, text); }

        // The map notice under the interface root, one at a time (the book's open flag).
        public static void PutUpMapNotice(int value, string text)
        {
            GameObject root = GameObject.Find(NoticeRootName);
            if (root == null || Book.noticeOpen)
                return;
            GameObject prefab = ScreenResources.LoadPrefab(NoticePrefabPath);
            if (prefab == null)
                return;
            Book.noticeOpen = true;
            GameObject notice = UIKitTools.AddChild(root, prefab);
            var holder = notice.GetComponent<MapNoticeHolder>();
            if (holder != null)
                holder.value = value;
            var label = notice.SearchComponentInChildren<UITextWidget>();
            if (label != null)
                label.SetText(text ?? "");
            Transform placed = notice.transform;
            Vector3 at = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(at.x, at.y, NoticeZ));
        }

        public void OnClose()
        {
            panelEnabled = false;
            GameEventHub.RaiseInterfaceRequested(null, MainInterfaceTag);
            Unsubscribe();
        }

        public static string GetAttributeName(int kind)
        {
            return MapTables.Text(MapTables.Instance.Attributes, kind, MapTables.AttributeNameColumn) ?? "";
        }

        static string Pair(int kind, int value) { return Format(PairFormat, GetAttributeName(kind), value); }

        static string Format(string format, params object[] args) { return string.Format(CultureInfo.InvariantCulture, format, args); }

        // A copy of the prefab under the parent with the prefab's own local placement.
        static GameObject PlaceCopy(GameObject prefab, Transform parent) { return PlaceCopy(prefab, parent, prefab.transform); }

        // A copy under the parent whose local placement is that of source.
        static GameObject PlaceCopy(GameObject prefab, Transform parent, Transform source)
        {
            var copy = (GameObject)Object.Clone(prefab);
            Transform placed = copy.transform;
            placed.parent = parent;
            placed.LocalPositionSetter(source.LocalPositionGetter());
            placed.LocalRotationSetter(source.LocalRotationGetter());
            placed.LocalScaleSetter(source.LocalScaleGetter());
            return copy;
        }

        static T ChildComponent<T>(GameObject parent, int index) where T : Component
        {
            Transform t = parent.transform;
            return index < t.childCount ? t.GetChild(index).GameObjectGetter().GetComponent<T>() : null;
        }
    }
}
