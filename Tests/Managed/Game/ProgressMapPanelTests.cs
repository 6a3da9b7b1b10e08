// The progress map panel on the town bench with fixture page, node and attribute tables: nodes
// built on their pages (kind 2 bigger, glow above the mark, tinted by their own row), the details
// of the next node and of a complete page, lit nodes, the advance button's level gate and request,
// and the handlers gone with the panel.
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.ProgressMap;
using GameScripts.GameState;
using GameScripts.Screens.ProgressMap;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class ProgressMapPanelTests
    {
        TownBench bench;
        ProgressMapPanel panel;
        GameObject page1, page2;

        static ProgressMapBook Book { get { return TownBench.Hub.progressMapBook; } }

        [SetUp]
        public void Open()
        {
            bench = new TownBench();
            MapTables tables = MapTables.Instance;
            tables.pageTable = RewardWidgets.Table(MapTables.PageColumns,
                new object[] { 1, "First", 1, 50, "FFFFFF", "page a" }, new object[] { 2, "Second", 2, 80, "000000", "page b" });
            // Node ids out of build order: node 12 is built first and keeps its own colour.
            tables.nodeTable = RewardWidgets.Table(MapTables.NodeColumns,
                new object[] { 12, 40, 1, 0, 10, 20, 3500, 2, "FF8000", 1, 7 },
                new object[] { 11, 1, 1, 0, 30, 40, 2000, 1, "0000FF", 2, 3 },
                new object[] { 21, 1, 2, 0, 0, 0, 10000, 1, "FFFFFF", 1, 1 });
            tables.attributeTable = RewardWidgets.Table(new[] { "id", "name" }, new object[] { 1, "Might" }, new object[] { 2, "Guard" });
            TownBench.Hub.progressMapBook = new ProgressMapBook();
            Book.LoadTables();

            GameObject holder = bench.Child("map panel");
            holder.SetActive(false);
            panel = holder.AddComponentOfType<ProgressMapPanel>();
            GameObject tabs = UIKitTools.AddChild(holder);
            panel.pageView = tabs.AddComponentOfType<UITabGroup>();
            page1 = UIKitTools.AddChild(holder);
            page2 = UIKitTools.AddChild(holder);
            panel.pageView.tabs = new System.Collections.Generic.List<GameObject> { page1, page2 };
            panel.smallNodePrefab = NodePrefab(holder);
            panel.bigNodePrefab = NodePrefab(holder);
            panel.titleText = Text(holder);
            panel.totalText = Text(holder);
            panel.pointsText = Text(holder);
            panel.pageBonusText = Text(holder);
            panel.nodeBonusText = Text(holder);
            panel.rateText = Text(holder);
            panel.frameObject = UIKitTools.AddChild(holder);
            panel.otherDetails = new[] { UIKitTools.AddChild(holder) };
            panel.Init();
            panel.Subscribe();
        }

        [TearDown]
        public void Close()
        {
            MapTables.Instance.pageTable = MapTables.Instance.nodeTable = MapTables.Instance.attributeTable = null;
            TownBench.Hub.progressMapBook = new ProgressMapBook();
            bench.Dispose();
        }

        static UITextWidget Text(GameObject holder) { return UIKitTools.AddWidget<UITextWidget>(holder); }

        // A glow (depth 5) over a mark (depth 3) and a tinted child 1.
        static GameObject NodePrefab(GameObject holder)
        {
            GameObject prefab = UIKitTools.AddChild(holder);
            UIKitTools.AddWidget<UIImageWidget>(prefab).SetDepth(5);
            UIKitTools.AddWidget<UIImageWidget>(prefab).SetDepth(3);
            return prefab;
        }

        static UIImageWidget Widget(GameObject node, int child) { return node.transform.GetChild(child).GameObjectGetter().GetComponent<UIImageWidget>(); }

        [Test]
        public void NodesStandOnTheirPagesSizedByKindWithTheGlowAboveAndTheirOwnColour()
        {
            Assert.AreEqual(2, page1.transform.childCount);
            Assert.AreEqual(1, page2.transform.childCount);
            GameObject big = page1.transform.GetChild(0).GameObjectGetter();
            Assert.AreEqual(new Vector3(10f, 20f, 0f), ScreenBench.LocalPosition(big));
            Assert.AreEqual(new Vector3(1.4f, 1.4f, 0f), big.transform.LocalScaleGetter());
            Assert.AreEqual(new Vector3(1f, 1f, 0f), page1.transform.GetChild(1).LocalScaleGetter());
            Assert.AreEqual(1093, Widget(big, 0).GetDepth(), "the glow");
            Assert.AreEqual(1092, Widget(big, 1).GetDepth(), "the mark");
            Color tint = Widget(big, 1).GetColor();
            Assert.AreEqual(new[] { 1f, 0.502f, 0f, 1f }, new[] { tint.r, tint.g, tint.b, tint.a }.Select(v => (float)System.Math.Round(v, 3)).ToArray(),
                "FF8000 from node 12's own row, built first");
            Assert.AreEqual(0f, Widget(page1.transform.GetChild(1).GameObjectGetter(), 1).GetColor().r, "node 11 is blue");
            Assert.IsFalse(Widget(big, 0).GameObjectGetter().activeSelf, "unlit: no glow");
        }

        [Test]
        public void TheDetailsShowTheNextNodeAndACompletePageMovesTheFrame()
        {
            Book.bonusRates[12] = 500;
            Book.pageTotals[1] = 9;
            panel.RefreshDetails();
            Assert.AreEqual("Might +9", panel.totalText.GetText());
            Assert.AreEqual("First", panel.titleText.GetText());
            Assert.AreEqual("Might +7", panel.nodeBonusText.GetText(), "node 12 comes first on page 1");
            Assert.AreEqual("35%" + ProgressMapPanel.ColourOpen + "+5%" + ProgressMapPanel.ColourClose, panel.rateText.GetText());
            Assert.AreEqual("Might +50", panel.pageBonusText.GetText());
            Assert.AreEqual(new Vector3(-150f, -129f, 0f), ScreenBench.LocalPosition(panel.frameObject));
            Assert.IsTrue(panel.otherDetails[0].activeSelf);

            Book.bonusRates.Clear();
            panel.RefreshDetails();
            Assert.AreEqual("35%", panel.rateText.GetText(), "no extra rate, no coloured part");

            Book.MarkLit(1, 11);
            panel.RefreshDetails();
            Assert.AreEqual(new Vector3(-150f, 169f, 0f), ScreenBench.LocalPosition(panel.frameObject));
            Assert.AreEqual(new Vector3(-170f, 136f, 0f), ScreenBench.LocalPosition(panel.totalText.GameObjectGetter()));
            Assert.IsFalse(panel.otherDetails[0].activeSelf);
            Assert.IsFalse(panel.rateText.GameObjectGetter().activeSelf);
        }

        [Test]
        public void LitNodesShowTheirGlowAndThePointsShow()
        {
            Book.points = 12345678901L;
            Book.MarkLit(1, 11);
            GameEventHub.RaiseMapProgressChanged();
            Assert.AreEqual("12345678901", panel.pointsText.GetText());
            Assert.IsTrue(panel.nodeViews[11].glow.activeSelf);
            Assert.IsTrue(panel.nodeViews[12].lit, "11 lights the nodes before it");
            Assert.IsFalse(panel.nodeViews[21].lit);
            panel.effectPrefab = UIKitTools.AddChild(panel.GameObjectGetter());
            GameObject anchor = UIKitTools.AddChild(panel.GameObjectGetter());
            anchor.transform.LocalPositionSetter(new Vector3(5f, 6f, 0f));
            panel.effectAnchor = anchor.transform;
            GameEventHub.RaiseMapNodeLit(21);
            Assert.IsTrue(panel.nodeViews[21].glow.activeSelf);
            Assert.AreEqual(1, anchor.transform.childCount, "the effect under its anchor");
            Assert.AreEqual(new Vector3(5f, 6f, 0f), anchor.transform.GetChild(0).LocalPositionGetter(), "at the anchor's own local position");
        }

        [Test]
        public void TheAdvanceButtonChecksTheLevelAndAsksForThePage()
        {
            var button = bench.Child("advance").AddComponentOfType<MapAdvanceButton>();
            button.panel = panel;
            ItemBench.SetText(8001, "T8001|{0}", GameEventHub.GeneralBit);
            var messages = new System.Collections.Generic.List<string>();
            TownBench.Hub.TextMessage += (id, text, kind) => messages.Add(text);
            ((socket_struct.SocketStruct102)TownBench.Hub.selfInfo).Field3 = 39;
            using (BenchServer server = bench.quests.items.bench.StartServer())
            {
                server.Connect();
                button.OnClick();
                Assert.AreEqual(new[] { "T8001|40" }, messages.ToArray());
                panel.pageView.current = 1;
                button.OnClick();
                Assert.AreEqual("2", server.WaitFor(10402, 1).Single().Field(1), "page 2's node needs level 1");
                Assert.AreEqual(1, server.WaitFor(10402, 1).Count, "nothing for the level-40 node");
            }
        }

        [Test]
        public void ClosingOrDestroyingThePanelDropsItsHandlers()
        {
            var requested = new System.Collections.Generic.List<string>();
            TownBench.Hub.InterfaceRequested += (o, tag) => requested.Add(tag);
            GameEventHub.RaiseMapPanelClose();
            Assert.AreEqual(new[] { ProgressMapPanel.MainInterfaceTag }, requested.ToArray());
            Assert.IsFalse(panel.panelEnabled);
            GameEventHub.RaiseMapPanelClose();
            Assert.AreEqual(1, requested.Count, "unsubscribed");

            panel.Subscribe();
            Object.DestroyImmediateDefault(panel);
            GameEventHub.RaiseMapNodeLit(11);
            Assert.IsFalse(Book.nodes.Any(n => n.lit));
        }

        [Test]
        public void ColourCellsReadAsRedGreenBlue()
        {
            Color c = MapTables.ParseColour("FF8000");
            Assert.AreEqual(128f / 255f, c.g, 1e-6f);
            Assert.AreEqual(new Color(1f, 1f, 1f, 1f), MapTables.ParseColour("oops"));
        }
    }
}
