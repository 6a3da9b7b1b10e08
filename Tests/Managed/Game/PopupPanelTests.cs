// The popup panel: forward and back with and without a closing sequence, the delayed intro, the
// reconnect reminder 5 seconds after the first click, the login-ready step of the reconnect panel,
// signing in again on a new link and the login pair of its enter button.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Menu;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class PopupPanelTests
    {
        ScreenBench bench;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            ServerAddressConfig.SelectedHost = "127.0.0.1";
            ServerAddressConfig.SelectedPort = 9;
            Hub.chainMarked = false;
        }

        [TearDown]
        public void Close()
        {
            Hub.netClient.Disconnect();
            Hub.chainMarked = false;
            bench.Dispose();
        }

        PopupPanel Panel(string name)
        {
            GameObject made = bench.Child(name);
            return made.AddComponentOfType<PopupPanel>();
        }

        ToastPopup[] Notices() { return bench.root.ComponentsInChildren<ToastPopup>(true); }

        [Test]
        public void TwoReconnectClicksThreeSecondsApartRemindFiveSecondsAfterTheFirst()
        {
            PopupPanel panel = Panel("lost link");
            GameObject waiting = bench.Child(PopupPanel.WaitingScreenName);
            var marker = bench.Child(PopupPanel.NetworkStateName).AddComponentOfType<NetworkStateMarker>();
            marker.flag = true;
            panel.Reconnect();
            Assert.IsFalse(marker.flag);
            Assert.IsTrue(WaitMask.maskObject != null && WaitMask.maskObject.active, "the waiting mask");
            panel.Step(3f);
            panel.Reconnect();
            panel.Step(1.9f);
            Assert.IsEmpty(Notices());
            Assert.IsTrue(waiting.active);
            panel.Step(0.2f);
            Assert.AreEqual(new[] { FixtureTexts.Format(PopupPanel.ReminderTextId) }, System.Array.ConvertAll(Notices(), n => n.GetText()));
            Assert.IsFalse(waiting.active);
            Assert.IsFalse(panel.reconnectPending);
            panel.Step(10f);
            Assert.AreEqual(1, Notices().Length, "one reminder");
        }

        [TestCase(PopupPanel.ReconnectPanelName, false, false, "default", true)]
        [TestCase(PopupPanel.ReconnectPanelName, false, true, "default", false)]
        [TestCase(PopupPanel.ReconnectPanelName, true, false, "saved", false)]
        [TestCase("other panel", false, false, "return", false)]
        public void LoginReadyEndsTheReconnectionAndLeadsBack(string name, bool pending, bool chainMarked, string expectedReturn, bool wentBack)
        {
            PopupPanel panel = Panel(name);
            PopupPanel back = Panel("return");
            PopupPanel fallback = Panel("default");
            PopupPanel saved = Panel("saved");
            foreach (PopupPanel other in new[] { back, fallback, saved })
                other.GameObjectGetter().SetActiveRecursively(false);
            panel.returnPanel = back;
            panel.defaultReturnPanel = fallback;
            panel.savedReturnPanel = saved;
            Hub.pendingList = new List<object> { null };
            if (pending)
                Hub.pendingList.Add("entry");
            Hub.chainMarked = chainMarked;
            Hub.currentScene = -1;
            panel.Subscribe();
            panel.Reconnect();
            GameEventHub.RaiseLoginReady(true);
            Assert.IsFalse(panel.reconnectPending);
            Assert.IsFalse(panel.firstShow);
            Assert.AreEqual(GameEventHub.SignedInAgainState, Hub.currentScene);
            Assert.AreEqual(expectedReturn, panel.returnPanel.GameObjectGetter().name);
            Assert.AreEqual(wentBack, fallback.IsShown(), "the way back shows the return panel");
        }

        [Test]
        public void GoingBackWithNothingWiredOnlySlidesAndTheSlideHidesThePanel()
        {
            PopupPanel panel = Panel("alone");
            panel.slider = bench.Child("slider").AddComponentOfType<SlidingMenuPanel>();
            panel.GoBack();
            Assert.IsTrue(panel.IsShown());
            panel.slider.SyncShown();
            Assert.IsFalse(panel.IsShown());
        }

        [Test]
        public void GoingOnThroughAClosingSequenceShowsTheNextPanel()
        {
            PopupPanel panel = Panel("first");
            PopupPanel next = Panel("second");
            next.GameObjectGetter().SetActiveRecursively(false);
            GameObject follower = bench.Child("follower");
            follower.SetActiveRecursively(false);
            next.followers.Add(follower);
            GameObject extra = bench.Child("extra");
            panel.extraObjects.Add(extra);
            panel.nextPanel = next;
            panel.closeSequence = bench.Child("close").AddComponentOfType<SequencePlayer>();
            panel.GoNextMarked();
            Assert.IsTrue(Hub.chainMarked);
            Assert.IsFalse(panel.IsShown());
            Assert.IsTrue(next.IsShown());
            Assert.IsTrue(follower.active, "followers follow the shown panel");
            Assert.IsFalse(extra.active, "extras go with the slide");
        }

        [Test]
        public void TheIntroWaitsForTimeToPass()
        {
            PopupPanel panel = Panel("intro");
            GameObject sequenceObject = bench.Child("intro sequence");
            var sequence = sequenceObject.AddComponentOfType<SequencePlayer>();
            sequence.steps = new[] { new SequencePlayer.ColorFadeStep() };
            sequence.totalDuration = 1f;
            sequenceObject.SetActiveRecursively(false);
            panel.introSequences.Add(sequence);
            panel.introMode = 1;
            panel.Show(true);
            panel.Step(0f);
            Assert.IsFalse(panel.introDone, "a frame without time");
            panel.Step(0.01f);
            Assert.IsTrue(panel.introDone);
            Assert.IsTrue(sequenceObject.active, "the intro sequence plays");
        }

        [Test]
        public void SigningInAgainResetsTheHubAndOpensANewLink()
        {
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                ServerAddressConfig.SelectedPort = server.process.port;
                var pending = new List<object> { "entry" };
                Hub.pendingList = pending;
                Hub.refH = new List<socket_struct.SocketStruct093>();
                Panel("lost link").SignInAgain();
                Assert.IsEmpty(pending);
                Assert.IsNotNull(Hub.pendingList, "made anew by the reset");
                Assert.AreNotSame(pending, Hub.pendingList);
                Assert.IsNull(Hub.refH, "the roles went with the reset");
                Assert.IsTrue(server.Pump(() => server.Connections() == 2 && Hub.GetConnectionState() == NetState.Connected), "a new link");
            }
        }

        [Test]
        public void TheEnterButtonSendsTheLoginPair()
        {
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                Panel("enter").EnterGame();
                server.WaitFor(30000, 1);
                Assert.AreEqual(new[] { 10104, 30000 }, server.Requests().ConvertAll(r => r.id).ToArray());
            }
        }
    }
}
