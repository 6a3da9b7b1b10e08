// The side menu's badge bars and folding: a row of three shown badges 265 wide at -42.5, -132.5 and
// -222.5 (one hidden by the clip bounds), an empty bar -5 wide, a column upwards with its guide
// buttons in place; folding slides every bar to its fold point and back, the badges jump, the guide
// buttons hide and the sliding panel follows at the end; the guide buttons stand above the
// background only with a guide entry; the sliding panel's own steps.
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Menu;
using GameScripts.Screens.Rewards;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class SideMenuTests
    {
        ScreenBench bench;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [SetUp]
        public void Open() { bench = new ScreenBench(); }

        [TearDown]
        public void Close()
        {
            Hub.guidePopUpManager.markedObjectNames.Clear();
            bench.Dispose();
        }

        // A bar under the bench at the position, its anchor at the clip bounds, one button per name.
        NoticeBadgeBar Bar(string name, bool vertical, Vector3 position, Vector3 bounds, params string[] buttons)
        {
            GameObject holder = bench.Child(name);
            holder.SetActive(false);
            holder.transform.LocalPositionSetter(position);
            var bar = holder.AddComponentOfType<NoticeBadgeBar>();
            bar.vertical = vertical;
            GameObject anchor = bench.Child(name + " anchor");
            anchor.transform.LocalPositionSetter(bounds);
            bar.anchor = anchor.transform;
            bar.badges = buttons.Select(b =>
            {
                GameObject button = UIKitTools.AddChild(holder);
                button.name = b;
                return new NoticeBadge { button = button };
            }).ToArray();
            return bar;
        }

        static void Start(NoticeBadgeBar bar)
        {
            bar.GameObjectGetter().SetActive(true);
            ScriptedInput.Frame();
        }

        static GameObject Button(NoticeBadgeBar bar, string name) { return bar.badges.Single(b => b.Name == name).button; }

        [Test]
        public void ARowLaysItsShownBadgesOutLeftwardsInsideItsClipBounds()
        {
            foreach (string name in new[] { "bag", "quests", "shop" })
                Hub.guidePopUpManager.markedObjectNames.Add(name);
            NoticeBadgeBar bar = Bar("row", false, new Vector3(0f, 12f, 0f), new Vector3(-200f, 100f, 0f), "bag", "friends", "quests", "shop");
            Start(bar);
            Assert.AreEqual(265f, bar.width, 1e-4f);
            Assert.AreEqual(24f, bar.height, 1e-4f, "twice the row's own y");
            Assert.AreEqual(new[] { -42.5f, -132.5f, -222.5f }, new[] { "bag", "quests", "shop" }.Select(n => ScreenBench.LocalPosition(Button(bar, n)).x).ToArray());
            Assert.IsTrue(Button(bar, "bag").activeSelf && Button(bar, "quests").activeSelf);
            Assert.IsFalse(Button(bar, "shop").activeSelf, "left of the clip bounds");
            Assert.IsFalse(Button(bar, "friends").activeSelf, "not shown");
            Vector3 size = Vector3.Zero;
            bar.GetSize(ref size);
            Assert.AreEqual(new Vector3(265f, 12f, 1f), size);

            bar.ShowBadge("friends");
            Assert.AreEqual(355f, bar.width, 1e-4f);
            Assert.AreEqual(-132.5f, ScreenBench.LocalPosition(Button(bar, "friends")).x, 1e-4f, "in table order");
            Assert.AreEqual(-312.5f, ScreenBench.LocalPosition(Button(bar, "shop")).x, 1e-4f);

            // Moved right, the bar brings the last badge inside: the next frame shows it.
            bar.TransformGetter().LocalPositionSetter(new Vector3(150f, 12f, 0f));
            ScriptedInput.Frame();
            Assert.IsTrue(Button(bar, "shop").activeSelf);
        }

        [Test]
        public void AnEmptyBarIsMinusOneGapLongAndAColumnRunsUpwardsPastItsGuideButtons()
        {
            NoticeBadgeBar empty = Bar("empty", false, Vector3.Zero, new Vector3(-500f, 500f, 0f), "bag");
            Start(empty);
            Assert.AreEqual(-5f, empty.width, 1e-4f);

            Hub.guidePopUpManager.markedObjectNames.Add("rewards");
            Hub.guidePopUpManager.markedObjectNames.Add("copies");
            string guide = NoticeBadgeBar.GuideButtonNames[0];
            NoticeBadgeBar column = Bar("column", true, new Vector3(30f, 0f, 0f), new Vector3(-500f, 500f, 0f), "rewards", guide, "copies");
            GameObject guideButton = Button(column, guide);
            guideButton.transform.LocalPositionSetter(new Vector3(7f, 300f, 0f));
            Start(column);
            Assert.AreEqual(42.5f, ScreenBench.LocalPosition(Button(column, "rewards")).y, 1e-4f);
            Assert.AreEqual(132.5f, ScreenBench.LocalPosition(Button(column, "copies")).y, 1e-4f, "the guide button takes no place");
            Assert.AreEqual(new Vector3(7f, 300f, 0f), ScreenBench.LocalPosition(guideButton));
            Assert.IsFalse(guideButton.activeSelf, "a guide button follows its shown flag");
            Assert.AreEqual(60f, column.width, 1e-4f);
            Assert.AreEqual(175f, column.height, 1e-4f);
            Vector3 size = Vector3.Zero;
            column.GetSize(ref size);
            Assert.AreEqual(new Vector3(30f, -175f, 1f), size);
        }

        SideMenu Menu(NoticeBadgeBar bar, GameObject badge, SlidingPanel sliding)
        {
            GameObject holder = bench.Child("side menu");
            holder.SetActive(false);
            var menu = holder.AddComponentOfType<SideMenu>();
            menu.tweenDuration = 0.2f;
            menu.slidingPanel = sliding;
            menu.entries = new[]
            {
                new MenuEntry { bar = bar, badge = badge, homePosition = new Vector3(0f, 12f, 0f),
                                badgePositionA = new Vector3(1f, 2f, 0f), badgePositionB = new Vector3(3f, 4f, 0f) },
            };
            holder.SetActive(true);
            return menu;
        }

        SlidingPanel Sliding()
        {
            var sliding = bench.Child("sliding").AddComponentOfType<SlidingPanel>();
            sliding.panel = bench.Child("sliding panel");
            sliding.blocker = bench.Child("sliding blocker");
            sliding.blocker.SetActive(false);
            return sliding;
        }

        [Test]
        public void FoldingTwiceBringsEveryBarHome()
        {
            foreach (string name in new[] { "bag", "quests", "shop" })
                Hub.guidePopUpManager.markedObjectNames.Add(name);
            NoticeBadgeBar bar = Bar("row", false, new Vector3(0f, 12f, 0f), new Vector3(-500f, 100f, 0f), "bag", "quests", "shop");
            Start(bar);
            GameObject badge = bench.Child("menu badge");
            SlidingPanel sliding = Sliding();
            SideMenu menu = Menu(bar, badge, sliding);
            GameObject guide = bench.Child("guide button");
            menu.guideButtonB = guide;

            menu.Toggle();
            Assert.IsFalse(guide.activeSelf, "the guide buttons hide");
            Assert.IsFalse(menu.Expanded);
            Assert.AreEqual(new Vector3(1f, 2f, 0f), ScreenBench.LocalPosition(badge));
            BenchScreen.Run(0.1);
            Vector3 halfway = ScreenBench.LocalPosition(bar.GameObjectGetter());
            Assert.That(halfway.x > 10f && halfway.x < 255f, "sliding: " + halfway);
            Assert.IsTrue(sliding.panel.activeSelf, "the panel follows only at the end");
            BenchScreen.Run(0.2);
            Assert.AreEqual(new Vector3(265f, 12f, 1f), ScreenBench.LocalPosition(bar.GameObjectGetter()), "folded");
            Assert.IsFalse(sliding.panel.activeSelf, "the tween's end hides the sliding panel");

            menu.Toggle();
            Assert.IsTrue(menu.Expanded);
            Assert.AreEqual(new Vector3(3f, 4f, 0f), ScreenBench.LocalPosition(badge));
            BenchScreen.Run(0.3);
            Assert.AreEqual(new Vector3(0f, 12f, 0f), ScreenBench.LocalPosition(bar.GameObjectGetter()), "home again");
            Assert.IsTrue(sliding.panel.activeSelf);
        }

        [Test]
        public void TheGuideButtonsStandAboveTheBackgroundOnlyWithAGuideEntry()
        {
            // guide entries -> button A, B, C positions (null: untouched and inactive), task panel touched
            var cases = new[]
            {
                new object[] { new[] { "guide a", "guide b", "guide c" }, 130f, 245f, 350f, true },
                new object[] { new[] { "guide a", "guide b" }, 130f, 245f, null, false },
                new object[] { new string[0], null, null, null, false },
            };
            foreach (object[] c in cases)
            {
                foreach (string name in (string[])c[0])
                    Hub.guidePopUpManager.markedObjectNames.Add(name);
                GameObject holder = bench.Child("menu");
                holder.SetActive(false);
                var menu = holder.AddComponentOfType<SideMenu>();
                menu.background = bench.Child("background");
                menu.background.AddComponentOfType<UIImageWidget>();
                menu.background.transform.LocalScaleSetter(new Vector3(-60f, 40f, 1f));
                GameObject[] buttons = { bench.Child("guide a"), bench.Child("guide b"), bench.Child("guide c") };
                foreach (GameObject button in buttons)
                {
                    button.SetActive(false);
                    button.transform.LocalPositionSetter(new Vector3(9f, 9f, 9f));
                }
                menu.guideButtonA = buttons[0];
                menu.guideButtonB = buttons[1];
                menu.guideButtonC = buttons[2];
                GameObject taskHolder = bench.Child("tasks");
                taskHolder.SetActive(false);
                menu.taskPanel = taskHolder.AddComponentOfType<TimedTaskPanel>();
                holder.SetActive(true);
                ScriptedInput.Frame();
                for (int i = 0; i < 3; i++)
                {
                    string label = string.Join(",", (string[])c[0]) + ": button " + i;
                    if (c[1 + i] == null)
                    {
                        Assert.AreEqual(new Vector3(9f, 9f, 9f), ScreenBench.LocalPosition(buttons[i]), label);
                        Assert.IsFalse(buttons[i].activeSelf, label);
                        continue;
                    }
                    Assert.AreEqual(new Vector3(0f, (float)c[1 + i], 0f), ScreenBench.LocalPosition(buttons[i]), label);
                    Assert.IsTrue(buttons[i].activeSelf, label + " shown while the menu is open");
                }
                Assert.AreEqual((bool)c[4], menu.taskPanel.detailShown, "the task panel's detail flag");
                TarnuEngine.Object.DestroyImmediateDefault(holder);
                Hub.guidePopUpManager.markedObjectNames.Clear();
            }
        }

        [Test]
        public void TheSlidingPanelSlidesByARowAndStaysDownUnderItsBlocker()
        {
            SlidingPanel sliding = Sliding();
            sliding.panel.transform.LocalPositionSetter(new Vector3(5f, 10f, 0f));
            sliding.ToggleSlide();
            Assert.AreEqual(114f, ScreenBench.LocalPosition(sliding.panel).y, 1e-4f);
            Assert.IsFalse(sliding.atRest);
            sliding.ToggleSlide();
            Assert.AreEqual(10f, ScreenBench.LocalPosition(sliding.panel).y, 1e-4f);
            Assert.IsTrue(sliding.atRest);

            sliding.TogglePanel();
            Assert.IsFalse(sliding.panel.activeSelf);
            Assert.IsTrue(sliding.blocker.activeSelf, "the blocker takes the panel's former state");
            sliding.SetShown(true);
            Assert.IsFalse(sliding.panel.activeSelf, "not while the blocker is up");
            sliding.ShowPanelHideBlocker();
            Assert.IsTrue(sliding.panel.activeSelf);
            Assert.IsFalse(sliding.blocker.activeSelf);
            sliding.SetShown(false);
            Assert.IsFalse(sliding.panel.activeSelf);
        }
    }
}
