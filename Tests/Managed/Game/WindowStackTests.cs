// The window stack on the bench: depths of the windows opened so far, the guide told each name (which
// locks the window's buttons of a quest not reached), the
// battle players hidden and shown, the chat folded, the pending tap message.
using GameScreenBench;
using GameScripts;
using GameScripts.Battle;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Screens.Windows;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    public class TapReceiver : MonoBehaviour
    {
        public int taps;
        public void OnClick() { taps++; }
    }

    [TestFixture]
    public class WindowStackTests
    {
        public const string Window = "ui/screens/sample window";

        ScreenBench bench;
        WindowStack stack;
        PlayerRoster roster;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            stack = bench.Child("windows").AddComponentOfType<WindowStack>();
            roster = bench.Child("players").AddComponentOfType<PlayerRoster>();
            PlayerRoster.current = roster;
        }

        [TearDown]
        public void Close()
        {
            Singleton<GameEventHub>.instance.guidePopUpManager.Reset();
            PlayerRoster.current = null;
            bench.Dispose();
        }

        [Test]
        public void EachOpenReplacesTheWindowOneStepNearerAndTellsTheGuide()
        {
            var guides = Singleton<GameEventHub>.instance.guidePopUpManager;
            guides.lockedGroups["sample window(Clone)"] = new List<string> { "LockedInWindow" };
            guides.requiredQuestByName["LockedInWindow"] = 4242;
            Collider locked = bench.Child("LockedInWindow").AddComponentOfType<BoxCollider>();
            GameObject previous = null;
            for (int i = 0; i < 3; i++)
            {
                stack.OpenWindow(Window);
                Assert.AreEqual(1, stack.windows.Count);
                GameObject window = stack.windows[0];
                Vector3 local = ScreenBench.LocalPosition(window);
                Assert.AreEqual(new[] { 0f, 0f, -101f - 50f * i }, new[] { local.x, local.y, local.z }, "open " + i);
                Assert.AreSame(stack.GameObjectGetter().transform, window.transform.parent);
                if (previous != null)
                    Assert.IsFalse(previous.activeSelf, "the previous window is closed");
                previous = window;
            }
            Assert.AreEqual(3, stack.GetOpenCount());
            Assert.IsFalse(locked.enabled, "the guide locked the window's button of a quest not reached");
            Assert.IsFalse(roster.actorsShown);
        }

        // The chat's window reaches past a stacked window's frame: it folds as one opens.
        [Test]
        public void OpeningAWindowFoldsTheChat()
        {
            int folds = 0;
            ChatHideRequestHandler fold = () => folds++;
            Singleton<GameEventHub>.instance.ChatHideRequest += fold;
            try
            {
                stack.OpenWindow(Window);
                stack.OpenWindow(Window);
            }
            finally
            {
                Singleton<GameEventHub>.instance.ChatHideRequest -= fold;
            }
            Assert.AreEqual(2, folds);
        }

        [Test]
        public void CloseAllWithNoWindowStillShowsThePlayers()
        {
            roster.Deactivate();
            stack.CloseAll(null);
            Assert.IsTrue(roster.actorsShown);
            stack.OpenWindow(Window);
            GameObject window = stack.windows[0];
            stack.CloseAll(null);
            Assert.IsFalse(window.activeSelf);
            Assert.AreEqual(0, stack.windows.Count);
            Assert.IsTrue(roster.actorsShown);
        }

        [Test]
        public void AMissingWindowIsLoggedAndCountsNothing()
        {
            stack.OpenWindow("ui/screens/nowhere");
            Assert.AreEqual(0, stack.windows.Count);
            Assert.AreEqual(0, stack.GetOpenCount());
        }

        [Test]
        public void ThePendingMessageIsSentOnceAndItsNameClearedEvenWhenMissing()
        {
            var receiver = bench.Child("pending target").AddComponentOfType<TapReceiver>();
            stack.SetPendingObject("pending target");
            stack.SendPendingMessage();
            stack.SendPendingMessage();
            Assert.AreEqual(1, receiver.taps);
            stack.SetPendingObject("no such object");
            stack.SendPendingMessage();
            Assert.AreEqual("", stack.pendingObjectName);
        }

        // The kit's AddChild puts a window at its parent's origin.
        [Test]
        public void TheStartWindowLiesTheOffsetBehindAndIsNoStackedWindow()
        {
            stack.startWindowPath = Window;
            stack.startWindowDepthOffset = 15;
            stack.OpenStartWindow();
            Assert.AreEqual(1, stack.GameObjectGetter().transform.childCount);
            Assert.AreEqual(-15f, ScreenBench.LocalPosition(stack.GameObjectGetter().transform.GetChild(0).GameObjectGetter()).z);
            Assert.AreEqual(0, stack.windows.Count);
            Assert.AreEqual(0, stack.GetOpenCount());

            WindowStack empty = bench.Child("no start").AddComponentOfType<WindowStack>();
            empty.startWindowPath = "";
            empty.OpenStartWindow();
            Assert.AreEqual(0, empty.GameObjectGetter().transform.childCount);
        }
    }
}
