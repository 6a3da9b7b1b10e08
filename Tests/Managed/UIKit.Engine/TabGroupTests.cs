// The page container: which pages stay active around the current one, out-of-range selections,
// highlights of tabs with and without a highlight child, pages added from a prefab, the indicator's
// colours, the messages in order, and a tab button's click.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    // Records the page container's messages and the refresh requests, in one order for all.
    public class TabMessageLog : MonoBehaviour, IRefreshablePage
    {
        public static readonly List<string> log = new List<string>();

        void SelectTab(int index) { log.Add(name + " shown " + index); }
        void OnIndexSelected(int index) { log.Add(name + " index " + index); }
        void SelectPage(int index) { log.Add(name + " select page " + index); }
        void OnTabActivated() { log.Add(name + " activated"); }
        void OnPageSettled(int index) { log.Add(name + " settled " + index); }
        void OnClick(GameObject clicked) { log.Add(name + " clicked"); }
        public void RefreshContent() { log.Add(name + " refresh content"); }
        public void RefreshShown() { log.Add(name + " refresh shown"); }
    }

    [TestFixture]
    public class TabGroupTests
    {
        KitScene scene;
        UITabGroup group;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            TabMessageLog.log.Clear();
            group = scene.Make("group", null).AddComponentOfType<UITabGroup>();
        }

        [TearDown]
        public void DropScene()
        {
            KitClock.Stop();
            scene.Dispose();
        }

        GameObject[] MakePages(int count)
        {
            var pages = new GameObject[count];
            for (int i = 0; i < count; ++i)
                pages[i] = scene.Make("page " + i, group.TransformGetter());
            group.pages = pages;
            return pages;
        }

        // A tab with a widget of the colour and, with a highlight, three children (the third the
        // highlight, inactive).
        GameObject MakeTab(string name, bool withHighlight, Color colour)
        {
            GameObject tab = scene.Make(name, null);
            tab.AddComponentOfType<QuadWidget>().SetColor(colour);
            if (withHighlight)
            {
                scene.Make("label", tab.transform);
                scene.Make("icon", tab.transform);
                GameObject highlight = scene.Make("highlight", tab.transform);
                highlight.AddComponentOfType<QuadWidget>();
                highlight.SetActive(false);
            }
            return tab;
        }

        static bool HighlightOn(GameObject tab) { return tab.transform.GetChild(2).GameObjectGetter().activeSelf; }

        static string ActivePages(GameObject[] pages)
        {
            string active = "";
            for (int i = 0; i < pages.Length; ++i)
                if (pages[i].activeSelf)
                    active += i;
            return active;
        }

        [TestCase(false, "123", "34")]
        [TestCase(true, "01234", "01234")]
        public void UpdatingKeepsTheCurrentPageAndItsNeighboursActive(bool keepAll, string aroundTwo, string aroundFour)
        {
            GameObject[] pages = MakePages(5);
            group.keepAllActive = keepAll;
            group.current = 2;
            group.Select(4);
            // The pages are updated around the page current before the selection.
            Assert.AreEqual(aroundTwo, ActivePages(pages));
            Assert.AreEqual(4, group.Current);
            group.Select(4);
            Assert.AreEqual(aroundFour, ActivePages(pages));
            group.SelectPage(1);
            Assert.AreEqual("1", ActivePages(pages), "a settled page is the only one active");
        }

        [Test]
        public void SelectionsOutsideThePagesAreIgnored()
        {
            GameObject[] pages = MakePages(5);
            group.current = 2;
            group.SelectTab(5);
            group.SelectPage(-1);
            group.Select(5);
            Assert.AreEqual(2, group.Current);
            Assert.AreEqual("01234", ActivePages(pages), "nothing was updated");
            group.pages = null;
            group.Select(0);
            Assert.AreEqual(2, group.Current);
        }

        [Test]
        public void OnlyTabsWithAHighlightChildAreHighlighted()
        {
            MakePages(3);
            GameObject first = MakeTab("first", true, Color.White);
            GameObject plain = MakeTab("plain", false, Color.White);
            GameObject third = MakeTab("third", true, Color.White);
            group.tabs = new List<GameObject> { first, plain, third };
            group.Select(0);
            Assert.IsTrue(HighlightOn(first));
            group.Select(1);
            Assert.IsTrue(HighlightOn(first), "a tab without a highlight child clears no highlight");
            Assert.AreEqual(1, group.Current);
            group.Select(2);
            Assert.IsFalse(HighlightOn(first));
            Assert.IsTrue(HighlightOn(third));
        }

        [Test]
        public void PagesAddedFromAPrefabGoSideBySideAndTheFirstListensToTheIndex()
        {
            GameObject prefab = scene.Make("prefab", null);
            prefab.transform.LocalScaleSetter(new Vector3(3.0f, 3.0f, 3.0f));
            prefab.transform.LocalPositionSetter(new Vector3(5.0f, 5.0f, 5.0f));
            GameObject first = group.AddPage(prefab, 120);
            GameObject second = group.AddPageAndLayout(prefab, 120);
            Assert.AreEqual(2, group.Pages.Length);
            Assert.AreSame(first, group.Pages[0]);
            Assert.AreEqual(group.TransformGetter(), first.transform.parent);
            Assert.AreEqual(Vector3.Zero, first.transform.LocalPositionGetter());
            Assert.AreEqual(Vector3.One, first.transform.LocalScaleGetter());
            Assert.AreEqual(new Vector3(120.0f, 0.0f, 0.0f), second.transform.LocalPositionGetter());
            Assert.AreSame(first, group.indexListener);
            Assert.IsNull(group.AddPage(null, 120));
            Assert.AreEqual(2, group.Pages.Length);
        }

        [Test]
        public void LayingOutTheSwipeHandsEveryPagerTheSpacingAndCount()
        {
            GameObject[] pages = MakePages(3);
            UISwipeDrag active = pages[0].AddComponentOfType<UISwipeDrag>();
            UISwipeDrag inactive = pages[2].AddComponentOfType<UISwipeDrag>();
            pages[2].SetActive(false);
            group.LayoutSwipe(90);
            foreach (UISwipeDrag swipe in new[] { active, inactive })
            {
                Assert.AreEqual(90, swipe.PageWidth);
                Assert.AreEqual(3, swipe.PageCount);
                Assert.AreEqual(group.TransformGetter(), swipe.content);
                Assert.AreEqual(-180.0f, swipe.PageX(2));
            }
        }

        [Test]
        public void TheIndicatorTakesTheCurrentTabsColourExceptAtPlainIndices()
        {
            MakePages(2);
            var red = new Color(1.0f, 0.0f, 0.0f, 1.0f);
            var blue = new Color(0.0f, 0.0f, 1.0f, 1.0f);
            group.tabs = new List<GameObject> { MakeTab("red tab", true, red), MakeTab("blue tab", true, blue) };
            GameObject indicator = scene.Make("indicator", null);
            group.indicator = indicator.AddComponentOfType<TabMessageLog>();
            QuadWidget bar = scene.Make("bar", indicator.transform).AddComponentOfType<QuadWidget>();
            QuadWidget glow = scene.Make("glow", indicator.transform).AddComponentOfType<QuadWidget>();
            group.plainIndices = new[] { 1 };
            group.SelectPage(0);
            Assert.AreEqual(red, bar.GetColor());
            Assert.AreEqual(red, glow.GetColor());
            group.SelectPage(1);
            Assert.AreEqual(blue, bar.GetColor());
            Assert.AreEqual(Color.White, glow.GetColor(), "the second widget is white at a plain index");
            group.tabs[0].SetActive(false);
            group.current = 0;
            group.Refresh();
            Assert.AreEqual(Color.White, bar.GetColor(), "an inactive tab gives white");
        }

        [Test]
        public void TheMessagesReachTheirListenersInOrder()
        {
            GameObject[] pages = MakePages(2);
            foreach (GameObject page in pages)
                page.AddComponentOfType<TabMessageLog>();
            GameObject tab0 = MakeTab("tab 0", true, Color.White);
            GameObject tab1 = MakeTab("tab 1", true, Color.White);
            tab0.AddComponentOfType<TabMessageLog>();
            tab1.AddComponentOfType<TabMessageLog>();
            group.tabs = new List<GameObject> { tab0, tab1 };
            group.pageListener = scene.Make("pages listener", null);
            group.pageListener.AddComponentOfType<TabMessageLog>();
            group.indexListener = scene.Make("index listener", null);
            group.indexListener.AddComponentOfType<TabMessageLog>();
            group.GameObjectGetter().AddComponentOfType<TabMessageLog>();

            KitClock.Start();
            Assert.AreEqual(new[] {
                "index listener index 0", "pages listener shown 0", "tab 0 activated",
                "page 0 refresh shown", "pages listener shown 0" }, TabMessageLog.log.ToArray(), "start");

            TabMessageLog.log.Clear();
            group.Select(1);
            Assert.AreEqual(new[] {
                "page 0 refresh content", "pages listener shown 0", "page 1 refresh content", "pages listener shown 0",
                "page 0 select page 1" }, TabMessageLog.log.ToArray(), "select");

            TabMessageLog.log.Clear();
            group.SelectPage(0);
            Assert.AreEqual(new[] {
                "page 0 refresh content", "pages listener shown 1", "page 1 refresh content", "pages listener shown 1",
                "index listener index 0", "tab 0 activated", "page 0 refresh shown", "pages listener shown 0",
                "group settled 0" }, TabMessageLog.log.ToArray(), "select page");

            TabMessageLog.log.Clear();
            group.SetCurrentQuiet(1);
            group.ClickTab(0);
            Assert.AreEqual(new[] { "tab 1 activated", "tab 0 clicked" }, TabMessageLog.log.ToArray(), "quiet, then a click as the player's");
            Assert.AreEqual(1, group.Current);
        }

        [Test]
        public void ATabButtonsClickAsksItsTargetToSelectItsPage()
        {
            GameObject[] pages = MakePages(3);
            var button = scene.Make("button", null).AddComponentOfType<UITabButton>();
            button.target = group;
            button.index = 2;
            button.SendMessage(UIMessages.ClickMessage, button.GameObjectGetter());
            Assert.AreEqual(2, group.Current);
            Assert.AreEqual("2", ActivePages(pages));
            button.enabled = false;
            button.index = 0;
            button.SendMessage(UIMessages.ClickMessage, button.GameObjectGetter());
            Assert.AreEqual(2, group.Current, "a disabled button asks nothing");
        }

        [Test]
        public void AGlideThatFinishedLeavesTheContainerOnItsTarget()
        {
            MakePages(2);
            group.GameObjectGetter().AddComponentOfType<TabMessageLog>();
            KitClock.Start();
            TabMessageLog.log.Clear();
            SpringMover mover = SpringMover.Begin(group.GameObjectGetter(), new Vector3(-100.0f, 0.0f, 0.0f), 5.0f);
            group.SendMessage(UIMessages.SwipeStateMessage, new UISwipeState { targetX = -100.0f, moving = true });
            group.current = 1;
            KitClock.Frame(0.02);
            Assert.IsTrue(group.gliding, "still moving");
            mover.enabled = false;
            KitClock.Frame(0.02);
            Assert.IsFalse(group.gliding);
            Assert.AreEqual(-100.0f, group.TransformGetter().LocalPositionGetter().x);
            CollectionAssert.Contains(TabMessageLog.log, "group settled 1");
        }
    }
}
