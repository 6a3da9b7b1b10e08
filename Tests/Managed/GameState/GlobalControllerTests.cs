// The global controller inside the engine, against the loopback test game server: the sign-in
// texts, the sign-in request's fields, the heartbeat and its misses, and the back key: the window in
// front closes, else the quit notice.
using System;
using System.Collections.Generic;
using System.Linq;
using GameNetTests;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Windows;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameStateEngineTests
{
    [TestFixture]
    public class GlobalControllerTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        GlobalController controller;
        TestServerProcess server;
        readonly List<NetState> notices = new List<NetState>();
        int quits;

        [SetUp]
        public void CreateController()
        {
            HubLink.Open();
            ScreenServices.Install();
            controller = new GameObject(GlobalController.ObjectName).AddComponentOfType<GlobalController>();
            // This data folder has no settings texts: the tables come from the resources.
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            Assert.AreSame(controller, GlobalController.Instance);
            quits = 0;
            notices.Clear();
            GlobalController.quit = () => ++quits;
            server = new TestServerProcess("default");
            ServerAddressConfig.GameHost = "127.0.0.1";
            ServerAddressConfig.GamePort = server.port;
        }

        [TearDown]
        public void CloseServer()
        {
            HubLink.Close();
            server.Dispose();
            TarnuEngine.Object.DestroyImmediateDefault(controller.GameObjectGetter());
        }

        // Frames of the given time until the condition holds (bounded by wall time).
        bool Run(Func<bool> until, float deltaTime = 0f, int milliseconds = 3000)
        {
            var clock = System.Diagnostics.Stopwatch.StartNew();
            while (!until())
            {
                if (clock.ElapsedMilliseconds > milliseconds)
                    return false;
                controller.Step(deltaTime, false);
                System.Threading.Thread.Sleep(2);
            }
            return true;
        }

        void StartNetwork(int scene)
        {
            Hub.Initialise();
            controller.networkStarted = true;
            Hub.netClient.AddStatusListener((state, host, port) => notices.Add(state));
            Hub.currentScene = scene;
        }

        static KeyValueConfig Settings(string text)
        {
            var config = new KeyValueConfig { text = text };
            config.Parse();
            return config;
        }

        int Sent(int id) { return server.ReceivedIds().Count(sent => sent == id); }

        [Test]
        public void TheChannelsSignInConnectsAndSendsTheEightFieldsFromTheMainThread()
        {
            StartNetwork(0);
            Singleton<ClientConfig>.instance.Load(Settings("signInVersion=7\nsignInChannel=3"));
            controller.PelloraLoginSuccessCallback("10001:tarnu-test-token");
            Assert.AreEqual("10001", controller.memberId);
            Assert.AreEqual(GlobalController.WaitSeconds, WaitMask.remaining);
            Assert.IsTrue(Run(() => Sent(10102) == 1), "the sign-in goes out");
            string line = server.Transcript().First(l => l.Contains(" id=10102 "));
            // Empty texts are not written; the server masks the token.
            StringAssert.Contains("SocketStruct011 {field3: \"***\" field5: \"10001\" field6: 7 field7: 3}", line);
            StringAssert.DoesNotContain("refused", line);
        }

        [TestCase("10001", "no-colon", null, 0, false, TestName = "ATextWithoutAColonStoresNothing")]
        [TestCase("10001", "10001:again", "10001", 0, false, TestName = "TheSameAccountAgainChangesNothing")]
        [TestCase("10001", "20002:other", "20002", 1, true, TestName = "AnotherAccountSignsOutAndReturns")]
        public void TheSignInTextsOfASignedInClient(string signedIn, string text, string member, int signOuts, bool switching)
        {
            StartNetwork(5);
            Hub.netClient.Connect("127.0.0.1", server.port, null);
            Assert.IsTrue(Run(() => Hub.GetConnectionState() == NetState.Connected));
            Hub.serverListTextB = signedIn;
            GameEventHub.accountSwitchPending = false;
            controller.PelloraLoginSuccessCallback(text);
            Assert.AreEqual(member, controller.memberId);
            Assert.AreEqual(switching, GameEventHub.accountSwitchPending);
            Assert.AreEqual(switching ? 0 : 5, Hub.currentScene, "another account returns to the sign-in scene");
            Run(() => false, 0f, 300);
            Assert.AreEqual(signOuts, Sent(10107));
            Assert.AreEqual(0, Sent(10102));
        }

        [TestCase("tok;10001", "10001", "tok", TestName = "TheSemicolonFormSignsIn")]
        public void TheSemicolonForm(string text, string member, string token)
        {
            StartNetwork(0);
            controller.OnLoginTextSemicolon(text);
            Assert.AreEqual(member, controller.memberId);
            Assert.AreEqual(token, controller.loginToken);
            Assert.IsTrue(Run(() => Sent(10102) == 1));
        }

        [Test]
        public void TheTicketFormSignsInWithItsThreeParts()
        {
            StartNetwork(0);
            controller.loginMode = GlobalController.TicketLoginMode;
            controller.OnLoginTicketText("ticket#10001;tarnu-test-token;extra");
            Assert.IsTrue(Run(() => Sent(10102) == 1));
            string line = server.Transcript().First(l => l.Contains(" id=10102 "));
            StringAssert.Contains("{field3: \"***\" field4: \"extra\" field5: \"10001\"}", line);
            Assert.AreEqual("10001", controller.memberId);
            Assert.AreEqual("tarnu-test-token", controller.loginToken);
        }

        void Connect()
        {
            Hub.netClient.Connect("127.0.0.1", server.port, null);
            Assert.IsTrue(Run(() => Hub.GetConnectionState() == NetState.Connected));
        }

        [Test]
        public void HeartbeatsGoOutEveryIntervalOfFrameTimeAndAReplyResetsTheCount()
        {
            StartNetwork(5);
            Connect();
            controller.heartbeatTimer = 0f;
            for (int frame = 0; frame < 6; frame++)
                controller.Step(0.5f, false);
            Assert.AreEqual(0, controller.heartbeatState, "3.0 s of frame time is not past the interval");
            controller.Step(0.5f, false);
            Assert.AreEqual(1, controller.heartbeatState);
            controller.missedReplies = 2;
            Assert.IsTrue(Run(() => controller.heartbeatState == 2), "the reply arrives");
            Assert.AreEqual(0, controller.missedReplies);
            Assert.AreEqual(1, Sent(10118));
        }

        [Test]
        public void TheFourthMissedReplyReportsTheLinkOnceAndStartsCountingAgain()
        {
            StartNetwork(5);
            Connect();
            // Replies no longer reach the dispatcher.
            Hub.netClient.SetMessageHandler(new RecordingHandler());
            int reported = -1;
            for (int frame = 0; frame < 40 && notices.Count == 0; frame++)
            {
                controller.Step(1.0f, false);
                if (notices.Count > 0)
                    reported = frame;
            }
            CollectionAssert.AreEqual(new[] { NetState.Failed }, notices);
            Assert.AreEqual(0, controller.missedReplies);
            // Four cycles of (interval, time-out), each 4 frames of 1 s past its 3 s.
            Assert.AreEqual(4 * 8 - 1, reported);
        }

        [TestCase(0)]
        [TestCase(-1)]
        [TestCase(-10)]
        public void NoHeartbeatOutsideTheGameScenes(int scene)
        {
            StartNetwork(scene);
            Connect();
            for (int frame = 0; frame < 10; frame++)
                controller.Step(1.0f, false);
            Assert.AreEqual(0, controller.heartbeatState);
            Assert.AreEqual(0, controller.missedReplies);
            Assert.AreEqual(0, Sent(10118));
        }

        [Test]
        public void EscapeOpensAndClosesTheQuitNoticeAndAConfirmedQuitSignsOutFirst()
        {
            StartNetwork(5);
            Connect();
            controller.Step(0f, true);
            Assert.IsNotNull(controller.quitDialog);
            ToastPopup notice = controller.quitDialog.GetComponent<ToastPopup>();
            Assert.AreEqual(string.Format(ExlTableSet.GetText(GlobalController.QuitTextId), 2), notice.GetText());
            Assert.AreEqual((float)GlobalController.QuitPlacement, controller.quitDialog.transform.LocalPositionGetter().z);
            controller.Step(0f, true);
            Assert.IsNull(controller.quitDialog);

            controller.Step(0f, true);
            int sentAtQuit = -1;
            GlobalController.quit = () => { ++quits; sentAtQuit = Hub.netClient.GetState() == NetState.Connected ? 1 : 0; };
            controller.quitDialog.GetComponent<ToastPopup>().OnSecondButton();
            Assert.AreEqual(1, quits);
            Assert.AreEqual(1, sentAtQuit);
            Assert.IsTrue(Run(() => Sent(10107) == 1, 0f, 10000), "the sign-out reached the server");
        }

        [Test]
        public void EscapeClosesTheOpenWindowBeforeItAsksToQuit()
        {
            var root = new GameObject(OverlayRequests.InterfaceRoot);
            try
            {
                WindowStack stack = root.AddComponentOfType<WindowStack>();
                var window = new GameObject("bag window");
                stack.windows.Add(window);
                controller.Step(0f, true);
                Assert.IsNull(controller.quitDialog, "the window in front closes first");
                Assert.IsFalse(window.activeSelf);
                Assert.AreEqual(0, stack.windows.Count);
                controller.Step(0f, true);
                Assert.IsNotNull(controller.quitDialog, "with no window open the back key asks before quitting");
                controller.Step(0f, true);
                Assert.IsNull(controller.quitDialog);
            }
            finally
            {
                TarnuEngine.Object.DestroyImmediateDefault(root);
            }
        }
    }
}
