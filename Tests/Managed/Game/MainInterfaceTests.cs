// The sample's main interface on the screen bench: a finger on each menu button opens its window on
// the interface root's window stack (the feature list and the guide screen too), the menu button
// folds both badge bars away and back, and the chat's launcher button brings the chat window up.
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Chat;
using GameScripts.Screens.Guides;
using GameScripts.Screens.Menu;
using GameScripts.Screens.Unlocks;
using GameScripts.Screens.Windows;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class MainInterfaceTests
    {
        public const string MainInterfacePrefab = "ui/signin/main interface";

        ScreenBench bench;
        BenchScreen screen;
        WindowStack stack;
        GameObject main;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            screen = new BenchScreen(480, 320);
            bench.AddInterfaceCamera();
            Hub.selfInfo = new SocketStruct102 { Field1 = 5, Field3 = 3 };
            stack = bench.root.AddComponentOfType<WindowStack>();
            main = UIKitTools.AddChild(bench.root, ScreenResources.LoadPrefab(MainInterfacePrefab));
            ScriptedInput.Frames(2);
        }

        [TearDown]
        public void Close()
        {
            ScriptedInput.ReleaseAll();
            Hub.selfInfo = null;
            screen.Dispose();
            bench.Dispose();
        }

        GameObject At(string path) { return main.transform.Find(path).GameObjectGetter(); }

        // menu button path -> the window it opens (its prefab's root object)
        static readonly string[][] Buttons =
        {
            new[] { "side menu/bottom right/first bar/bag", "bag window" },
            new[] { "side menu/bottom right/first bar/equipment", "gear window" },
            new[] { "side menu/bottom right/first bar/workbench", "workbench window" },
            new[] { "side menu/bottom right/first bar/quests", "quest window" },
            new[] { "side menu/bottom right/first bar/friends", "friends panel" },
            new[] { "side menu/bottom right/first bar/union", "union window" },
            new[] { "side menu/bottom right/first bar/shop", "mall" },
            new[] { "side menu/bottom right/first bar/settings", "settings" },
            new[] { "side menu/bottom right/first bar/guide", "guide menu" },
            new[] { "side menu/right side/second bar/rewards", "activity panel" },
            new[] { "side menu/right side/second bar/level rewards", "level reward book" },
            new[] { "side menu/right side/second bar/daily rewards", "daily rewards" },
            new[] { "side menu/right side/second bar/copies", "copy map" },
            new[] { "side menu/right side/second bar/features", FeatureListView.ObjectName },
        };

        [Test]
        public void EachMenuButtonOpensItsWindow()
        {
            foreach (string[] button in Buttons)
            {
                ScriptedInput.Tap(At(button[0]));
                Assert.AreEqual(1, stack.windows.Count, button[0]);
                Assert.AreEqual(button[1], stack.windows[0].name.Replace("(Clone)", ""), button[0]);
                stack.CloseAll(null);
                ScriptedInput.Frame();
            }
            Assert.AreEqual(Buttons.Length, stack.GetOpenCount());
            CollectionAssert.IsEmpty(screen.errors, "nothing went wrong on the way");
        }

        [Test]
        public void TheFeatureListOpensWithTheSampleFeatures()
        {
            ScriptedInput.Tap(At("side menu/right side/second bar/features"));
            var view = stack.windows[0].GetComponent<FeatureListView>();
            Assert.AreEqual(2, view.pageCount, "six listed features and the leading one");
            Assert.AreEqual("feature next", view.entries[0].name);
            Assert.IsFalse(view.entries[4].GetComponent<FeatureListEntry>().locked == 0, "the arena waits for level 5");
            ScriptedInput.Tap(view.entries[1]);
            Assert.AreEqual(1, view.describedId, "a finger on the bag feature describes it");
            Assert.AreEqual("ui/items/bag window", view.detailButton.GetComponent<FeaturePanelLink>().target);
            ScriptedInput.Tap(view.detailButton);
            Assert.AreEqual("bag window", stack.windows.Single().name.Replace("(Clone)", ""), "its button opens the bag");
        }

        [Test]
        public void TheMenuButtonFoldsTheBarsAwayAndBack()
        {
            var menu = At("side menu").GetComponent<SideMenu>();
            GameObject row = At("side menu/bottom right/first bar");
            GameObject column = At("side menu/right side/second bar");
            NoticeBadgeBar rowBar = row.GetComponent<NoticeBadgeBar>();
            Assert.AreEqual(9 * 48 + 8 * 4, rowBar.width, 1e-4f, "every button shown");
            Assert.AreEqual(-24f, ScreenBench.LocalPosition(At("side menu/bottom right/first bar/bag")).x, 1e-4f);
            Assert.AreEqual(-440f, ScreenBench.LocalPosition(At("side menu/bottom right/first bar/guide")).x, 1e-4f);
            Assert.IsTrue(At("side menu/bottom right/first bar/guide").activeSelf, "the last button is inside the bar's clip");
            ScriptedInput.Tap(At("side menu/bottom right/menu toggle"));
            BenchScreen.Run(0.5);
            Assert.IsFalse(menu.Expanded);
            Assert.AreEqual(new Vector3(rowBar.width, 0f, 1f), ScreenBench.LocalPosition(row), "folded to the right");
            Assert.AreEqual(-(5 * 48 + 4 * 4), ScreenBench.LocalPosition(column).y, 1e-4f, "folded down");
            ScriptedInput.Tap(At("side menu/bottom right/menu toggle"));
            BenchScreen.Run(0.5);
            Assert.IsTrue(menu.Expanded);
            Assert.AreEqual(new Vector3(-44f, 0f, 0f), ScreenBench.LocalPosition(row));
            Assert.AreEqual(new Vector3(0f, 76f, 0f), ScreenBench.LocalPosition(column));
        }

        [Test]
        public void TheChatIsBroughtInFoldedToItsLauncherButton()
        {
            var launcher = At("chat").GetComponent<ChatLauncher>();
            Assert.IsNotNull(launcher.window, "the chat is loaded under its launcher");
            Assert.AreEqual(launcher.TransformGetter(), launcher.chatRoot.transform.parent);
            Assert.IsFalse(launcher.window.GameObjectGetter().activeSelf, "folded");
            Assert.IsTrue(launcher.chatTabs.GameObjectGetter().activeSelf, "to its launcher button");
        }

        static void AssertOnScreen(GameObject target, float lowest, string what)
        {
            Vector3 point = ScriptedInput.ScreenPointOf(target);
            Assert.IsTrue(point.x > 0f && point.x < 480f && point.y > lowest && point.y < 320f, what + " at " + point);
        }

        [Test]
        public void TheChatLauncherStandsAboveTheRowAndItsTapBringsTheChatUpOnScreen()
        {
            var launcher = At("chat").GetComponent<ChatLauncher>();
            GameObject button = launcher.dock.launcherButton.GameObjectGetter();
            const float rowTop = 48f;
            AssertOnScreen(button, rowTop, "the launcher button");
            ScriptedInput.Tap(button);
            Assert.IsTrue(launcher.window.GameObjectGetter().activeSelf, "the window came up");
            Assert.IsFalse(button.activeSelf, "in place of its button");
            ChatWindow window = launcher.window;
            AssertOnScreen(window.inputText.GameObjectGetter(), rowTop, "the message input");
            foreach (ChatTab tab in window.tabs)
                AssertOnScreen(tab.button.GameObjectGetter(), rowTop, "a tab");
            ScriptedInput.Tap(window.tabs[2].button.GameObjectGetter());
            Assert.AreEqual(2, window.viewChannel, "a tab answers a finger");
        }

        // A bar lays out only the buttons its badges list (another stays where its source put it)
        // and shows each only inside the clip bounds its anchor gives (one beyond is hidden): a
        // button added to a bar needs its badge entry and room before the clip point.
        [Test]
        public void EveryButtonOfABarIsOneOfItsBadgesAndShowsInsideItsClip()
        {
            var holder = main.GetComponent<MenuBarHolder>();
            foreach (var bar in new[] { (NoticeBadgeBar)holder.firstBar, (NoticeBadgeBar)holder.secondBar })
            {
                var listed = bar.badges.Select(badge => badge.button).ToList();
                Transform row = bar.TransformGetter();
                for (int i = 0; i < row.childCount; i++)
                {
                    GameObject button = row.GetChild(i).GameObjectGetter();
                    if (button.GetComponent<PopupOpener>() != null)
                        Assert.IsTrue(listed.Contains(button), bar.name + ": the button " + button.name + " is no badge of the bar");
                }
                foreach (NoticeBadge badge in bar.badges.Where(badge => badge.shown && !NoticeBadgeBar.IsGuideButton(badge.Name)))
                    Assert.IsTrue(badge.button.activeSelf, bar.name + ": the button " + badge.Name + " lies beyond the clip point");
            }
        }
    }
}
