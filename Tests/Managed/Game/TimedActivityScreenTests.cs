// The timed activity entry screen: the open, second and closed states and where they put the
// labels, the attempts and their purchase, the list-mode buttons and entering the activity.
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Chapters;
using GameScripts.Screens.Copies;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class TimedActivityScreenTests
    {
        CopyBench copies;

        static GameEventHub Hub { get { return CopyBench.Hub; } }
        static string Raw(int id) { return FixtureTexts.Format(id); }

        [SetUp] public void Open() { copies = new CopyBench(); }

        [TearDown] public void Close() { copies.Dispose(); }

        TimedActivityScreen Screen()
        {
            GameObject holder = copies.Child("timed activity");
            var screen = holder.AddComponentOfType<TimedActivityScreen>();
            screen.attemptsLabel = RewardWidgets.TextUnder(holder, "attempts");
            screen.modeLabel = RewardWidgets.TextUnder(holder, "mode");
            screen.movedObject = UIKitTools.AddChild(holder);
            screen.openObjects = UIKitTools.AddChild(holder);
            screen.closedObjects = UIKitTools.AddChild(holder);
            screen.leftLabel = RewardWidgets.TextUnder(holder, "left");
            screen.rightLabel = RewardWidgets.TextUnder(holder, "right");
            screen.iconWidget = UIKitTools.AddChild(holder).AddComponentOfType<UITextureWidget>();
            screen.valueLabel = RewardWidgets.TextUnder(holder, "value");
            screen.timeLabel = RewardWidgets.TextUnder(holder, "time");
            screen.stateLabel = RewardWidgets.TextUnder(holder, "state");
            return screen;
        }

        static void Times(long fromNow, long toNow)
        {
            long now = GameEventHub.GetServerTimeMs() / 1000;
            Hub.timedActivity.serverTimes = new TimedEventBase { startSeconds = (int)(now + fromNow), endSeconds = (int)(now + toNow) };
        }

        static string At(Component target) { Vector3 p = target.TransformGetter().LocalPositionGetter(); return p.x + "," + p.y; }

        [Test]
        public void TheOpenStateMovesTheLabelsOutAndShowsTheOpenGroup()
        {
            Times(-100, 100);
            ((SocketStruct102)Hub.selfInfo).Field26 = 33;
            TimedActivityScreen screen = Screen();
            screen.Setup();
            Assert.AreEqual("243,-65|257,-59|-579,-62", At(screen.leftLabel) + "|" + At(screen.rightLabel) + "|" + At(screen.movedObject.transform));
            Assert.IsTrue(screen.openObjects.activeSelf);
            Assert.IsFalse(screen.closedObjects.activeSelf);
            Assert.AreEqual(Raw(TimedActivityScreen.OpenTimeText), screen.timeLabel.GetText());
            Assert.AreEqual("33", screen.valueLabel.GetText());
            Assert.AreEqual(TimedActivityScreen.BannerTextureName, screen.bannerName);
        }

        [Test]
        public void OutsideItsTimesTheActivityIsClosedOrInItsSecondState()
        {
            Times(-200, -100);
            TimedActivityScreen screen = Screen();
            screen.Setup();
            Assert.AreEqual("120,-65|133,-59|-703,-62", At(screen.leftLabel) + "|" + At(screen.rightLabel) + "|" + At(screen.movedObject.transform));
            Assert.IsFalse(screen.openObjects.activeSelf);
            Assert.IsFalse(screen.closedObjects.activeSelf);
            Hub.timedActivity.secondState = true;
            Hub.timedActivity.value = 8;
            screen.RefreshOpenState();
            Assert.IsTrue(screen.closedObjects.activeSelf);
            Assert.AreEqual("243,-65", At(screen.leftLabel));
            Assert.AreEqual(Raw(TimedActivityScreen.SecondStateText), screen.stateLabel.GetText());
            Assert.AreEqual("8", screen.valueLabel.GetText());
            Hub.timedActivity.fourthState = true;
            Hub.timedActivity.pendingValue = 12;
            screen.RefreshOpenState();
            Assert.IsFalse(screen.closedObjects.activeSelf);
            Assert.AreEqual(12, Hub.timedActivity.value, "the pending value is passed on");
            Assert.AreEqual(-1, Hub.timedActivity.pendingValue);
        }

        [TestCase("item/sword", "icon item sword")]
        [TestCase("no such icon", "icon default")]
        [TestCase(7, "icon default")]
        public void TheIconFallsBackToTheDefaultIcon(object iconName, string texture)
        {
            Hub.timedActivity.iconName = iconName;
            TimedActivityScreen screen = Screen();
            screen.Setup();
            Assert.AreEqual(texture, screen.iconWidget.GetMaterial().MainTextureGetter().name);
            Assert.AreEqual(TimedActivityScreen.IconDepth, screen.iconWidget.GetDepth());
        }

        [TestCase(1, 6075)]
        [TestCase(2, 6090)]
        [TestCase(3, 0)]
        public void TheModeLabelFollowsTheListMode(int mode, int text)
        {
            ChapterSelectPanel.currentGroup = mode;
            TimedActivityScreen screen = Screen();
            screen.modeLabel.SetText("before");
            screen.Setup();
            Assert.AreEqual(text == 0 ? "before" : Raw(text), screen.modeLabel.GetText());
        }

        [Test]
        public void TheBuyNoticeShowsThePriceByThePurchasesMade()
        {
            FixtureTexts.SetRow(TimedActivityScreen.PriceText, "T313|{0}", 0);
            Hub.timedActivity.buyLimit = 200;
            // purchases made -> price
            foreach (int[] c in new[] { new[] { 0, 20 }, new[] { 5, 40 }, new[] { 20, 80 }, new[] { 45, 200 }, new[] { 100, 200 } })
            {
                CopyBench.SetPurchases(c[0]);
                Assert.AreEqual(c[1], TimedActivityScreen.GetBuyPrice(), "bought " + c[0]);
                TimedActivityScreen screen = Screen();
                screen.BuyAttempts();
                Assert.AreEqual("T313|" + c[1], screen.ComponentsInChildren<ToastPopup>(true).Single().GetText(), "bought " + c[0]);
                Object.DestroyImmediate(screen.GameObjectGetter(), false);
            }
        }

        [Test]
        public void AttemptsAtTheMaximumOrPurchasesAtTheLimitSendNothing()
        {
            CopyBench.AddText(TimedActivityScreen.CapText, "T-25202");
            Hub.timedActivity.buyLimit = 3;
            var player = (SocketStruct102)Hub.selfInfo;
            TimedActivityScreen screen = Screen();
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                player.Field27 = Singleton<GameScripts.Config.ClientConfig>.instance.activityAttemptsMax;
                screen.BuyAttempts();
                player.Field27 = 0;
                CopyBench.SetPurchases(3);
                screen.BuyAttempts();
                server.Pump(() => false, 300);
                Assert.IsEmpty(server.Requests().Where(r => r.id == 10205));
                Hub.playerCounts.Clear();
                screen.BuyAttempts();
                screen.ComponentsInChildren<ToastPopup>(true).Last().secondCallback();
                server.WaitFor(10205, 1);
            }
            Assert.AreEqual(new[] { "T-25202", Raw(49) }, screen.ComponentsInChildren<ToastPopup>(true).Take(2).Select(t => t.GetText()).ToArray());
        }

        // The buttons pressed from the mode: the mode after, the state and mode labels ("-" unchanged).
        [TestCase(1, "top", 3, 6090, 6075)]
        [TestCase(2, "top", 3, 6090, 6075)]
        [TestCase(3, "top", 1, 9697, -1)]
        [TestCase(2, "top top", 1, 9697, 6075)]
        [TestCase(1, "range", 2, -1, 6090)]
        [TestCase(2, "range", 1, -1, 6075)]
        [TestCase(3, "range", 2, 9697, 6090)]
        public void TheListModeButtons(int before, string presses, int after, int state, int mode)
        {
            ChapterSelectPanel.currentGroup = before;
            TimedActivityScreen screen = Screen();
            screen.stateLabel.SetText("-");
            screen.modeLabel.SetText("-");
            foreach (string press in presses.Split(' '))
                if (press == "top")
                    screen.ToggleTopFilter();
                else
                    screen.ToggleRangeFilter();
            Assert.AreEqual(after, ChapterSelectPanel.currentGroup);
            Assert.AreEqual(state == -1 ? "-" : Raw(state), screen.stateLabel.GetText());
            Assert.AreEqual(mode == -1 ? "-" : Raw(mode), screen.modeLabel.GetText());
        }

        [Test]
        public void EnteringSends216WithKindFourAndTheAllowedEntryLoadsTheActivity()
        {
            TimedActivityScreen screen = Screen();
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                screen.Enter();
                Assert.AreEqual("4", server.WaitFor(12504, 1)[0].Field(1));
            }
            Assert.AreEqual(4, Hub.timedActivity.requestKind);
            Assert.IsTrue(WaitMask.maskObject.activeSelf);
            Assert.AreEqual(10f, WaitMask.remaining);
            GameEventHub.RaiseActivityEnterAllowed();
            Assert.IsFalse(WaitMask.maskObject.activeSelf);
            Assert.AreEqual(new[] { GameEventHub.LoadingSceneName }, copies.loadedScenes.ToArray());
            Assert.AreEqual(TimedActivityScreen.ActivitySceneName, Hub.targetSceneName);
            Assert.AreEqual(TimedActivityScreen.ActivityScene, Hub.GetCurrentScene());
        }
    }
}
