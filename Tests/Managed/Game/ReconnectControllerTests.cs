// The reconnect controller against the test server and a closed port: the leave notice on a live
// link, a new sign-in whenever an attempt connects, retries 8, 16 and 24 seconds on, and the way
// back to the login scene only after the last retry failed, whose sign-in form says why it came back.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Linq;
using System.Net;
using System.Net.Sockets;
using GameNetTests;
using GameScreenBench;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Screens.SignIn;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class ReconnectControllerTests
    {
        ScreenBench bench;
        GlobalController global;
        readonly List<string> loaded = new List<string>();
        Action<string> previousLoader;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            previousLoader = GameEventHub.levelLoader;
            loaded.Clear();
            GameEventHub.levelLoader = loaded.Add;
            global = new GameObject(GlobalController.ObjectName).AddComponentOfType<GlobalController>();
            global.networkStarted = true;
            global.memberId = "10001";
            global.loginToken = "bench-token";
            ServerAddressConfig.SelectedHost = "127.0.0.1";
            ServerAddressConfig.SelectedPort = ClosedPort();
        }

        [TearDown]
        public void Close()
        {
            GameEventHub.levelLoader = previousLoader;
            GameEventHub.loginReturnPending = false;
            Hub.netClient.Disconnect();
            TarnuEngine.Object.DestroyImmediateDefault(global.GameObjectGetter());
            GlobalController.Instance = null;
            bench.Dispose();
        }

        // A loopback port nothing listens on: a connect there is refused.
        static ushort ClosedPort()
        {
            var listener = new TcpListener(IPAddress.Loopback, 0);
            listener.Start();
            var port = (ushort)((IPEndPoint)listener.LocalEndpoint).Port;
            listener.Stop();
            return port;
        }

        ReconnectController Controller() { return bench.Child("reconnect").AddComponentOfType<ReconnectController>(); }

        // One 3-second frame once the link has settled (connected or refused; the wall-clock bound
        // only guards against a hang).
        static void Frame(ReconnectController controller)
        {
            TestServerProcess.Pump(Hub.netClient, () => Hub.GetConnectionState() != NetState.Connecting, 30000);
            controller.Tick(3f);
        }

        [Test]
        public void RetriesFallEveryEightSecondsAndTheLastFailedOneEndsInTheLoginSceneThatSaysWhy()
        {
            Hub.currentScene = ReconnectController.LostState;
            ReconnectController controller = Controller();
            controller.Reconnect();
            var counts = new List<int>();
            for (int frame = 1; frame <= 12 && Hub.currentScene == ReconnectController.LostState; frame++)
            {
                Frame(controller);
                counts.Add(ReconnectController.retryCount);
            }
            Assert.AreEqual(new[] { 0, 0, 1, 1, 1, 2, 2, 2, 3, 3 }, counts.ToArray(), "the third retry is given its chance");
            Assert.AreEqual(ReconnectController.GaveUpState, Hub.currentScene);
            Assert.IsTrue(GameEventHub.loginReturnPending);
            Assert.AreEqual("", global.memberId);
            Assert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loaded.ToArray());
            Assert.AreEqual(ClientConfig.GetString(GlobalController.SignInSceneKey, GlobalController.SignInSceneName), Hub.targetSceneName);
            controller.Tick(100f);
            Assert.AreEqual(ReconnectController.GaveUpState, Hub.currentScene, "nothing more once given up");

            // The sign-in scene that comes up tells why, once: the next one has nothing to tell.
            bench.Child("entry scene").AddComponentOfType<SignInNotices>();
            UIKitTestSupport.ScriptedInput.Frame();
            CollectionAssert.AreEqual(new[] { FixtureTexts.Format(SignInNotices.ReconnectGaveUpTextId) }, Notices());
            bench.Child("entry scene").AddComponentOfType<SignInNotices>();
            UIKitTestSupport.ScriptedInput.Frame();
            Assert.AreEqual(1, Notices().Length);
        }

        string[] Notices() { return bench.root.ComponentsInChildren<ToastPopup>(true).Select(popup => popup.text.GetText()).ToArray(); }

        [Test]
        public void NothingHappensWhileTheLinkIsNotLost()
        {
            Hub.currentScene = 5;
            ReconnectController controller = Controller();
            controller.Reconnect();
            for (int frame = 0; frame < 12; frame++)
                Frame(controller);
            Assert.AreEqual(0, ReconnectController.retryCount);
            Assert.AreEqual(5, Hub.currentScene);
            Assert.IsEmpty(loaded);
        }

        [Test]
        public void ASuccessfulRetrySignsInAgainAndEndsTheRetries()
        {
            using (BenchServer server = bench.StartServer())
            {
                Hub.currentScene = ReconnectController.LostState;
                ReconnectController controller = Controller();
                controller.Reconnect();
                Frame(controller);
                ServerAddressConfig.SelectedPort = server.process.port;
                Frame(controller);
                Frame(controller);
                Assert.AreEqual(1, ReconnectController.retryCount);
                Assert.IsTrue(server.Pump(() => { controller.Tick(0f); return controller.linkRestored; }), "the retry connected");
                Assert.AreEqual(1, server.WaitFor(10104, 1).Count);
                server.WaitFor(30000, 1);
                Assert.AreEqual(new[] { 10104, 30000 }, server.Requests().ConvertAll(r => r.id).ToArray(), "the login pair, in order");
                const long played = (1L << 33) + 5;
                PlayerPrefs.StoreString(GameEventHub.LastRoleKey, played.ToString(CultureInfo.InvariantCulture));
                Hub.refH = new List<SocketStruct093> { new SocketStruct093 { Field1 = 7 }, new SocketStruct093 { Field1 = played } };
                GameEventHub.RaiseSignal185(1);
                GameEventHub.RaiseSignal185(1);
                Assert.AreEqual(played.ToString(CultureInfo.InvariantCulture), server.WaitFor(10109, 1)[0].Field(1), "the role that played enters again");
                server.Pump(() => false, 200);
                Assert.AreEqual(1, server.Requests().FindAll(r => r.id == 10109).Count, "once");
                PlayerPrefs.DeleteKey(GameEventHub.LastRoleKey);
                Hub.refH = null;
                for (int frame = 0; frame < 6; frame++)
                    Frame(controller);
                Assert.AreEqual(1, ReconnectController.retryCount, "no retry after the link is back");
                Assert.AreEqual(1, server.Connections());
                Assert.AreEqual("", global.memberId, "the channel texts are cleared");
            }
        }

        [Test]
        public void BegunOnceForALostGameItEntersAgainAndGivesTheSceneBack()
        {
            using (BenchServer server = bench.StartServer())
            {
                ServerAddressConfig.SelectedPort = server.process.port;
                Hub.currentScene = ReconnectController.LostState;
                ReconnectController controller = ReconnectController.Begin(global.GameObjectGetter(), 5);
                Assert.AreSame(controller, ReconnectController.Begin(global.GameObjectGetter(), 5), "one controller at work");
                Assert.AreSame(controller, ReconnectController.Active);
                Assert.AreEqual(1, controller.AttemptNumber);
                Assert.AreEqual(4, ReconnectController.AttemptCount);
                Assert.IsTrue(server.Pump(() => { controller.Tick(0f); return controller.linkRestored; }), "the attempt connected");
                Hub.refH = new List<SocketStruct093> { new SocketStruct093 { Field1 = 7 } };
                GameEventHub.RaiseSignal185(1);
                server.WaitFor(10109, 1);
                Assert.AreSame(controller, ReconnectController.Active, "at work until the game is entered");
                GameEventHub.RaiseSignal173();
                Assert.AreEqual(5, Hub.currentScene, "the scene the loss interrupted goes on");
                Assert.IsNull(ReconnectController.Active, "a later loss starts afresh");
                Hub.refH = null;
            }
        }

        [Test]
        public void ASceneEnteredWhileTheLinkIsDownIsTheOneGivenBackAndTheSignInEndsTheRetries()
        {
            Hub.currentScene = ReconnectController.LostState;
            ReconnectController controller = ReconnectController.Begin(global.GameObjectGetter(), 5);
            Frame(controller);
            Hub.currentScene = 7;
            Frame(controller);
            Assert.AreEqual(ReconnectController.LostState, Hub.currentScene, "the link still counts as lost");
            Assert.AreEqual(7, controller.lostScene, "the game goes back to the scene entered");
            Frame(controller);
            Assert.AreEqual(1, ReconnectController.retryCount, "the retries go on");
            Hub.currentScene = ReconnectController.GaveUpState;
            controller.Tick(3f);
            Assert.IsNull(ReconnectController.Active, "back at the sign-in, the reconnection ends");
            Assert.AreEqual(1, ReconnectController.retryCount);
            Assert.IsEmpty(loaded);
        }

        [Test]
        public void ALinkThatDropsBeforeTheGameIsEnteredGoesBackToTheRetries()
        {
            using (BenchServer server = bench.StartServer())
            {
                ServerAddressConfig.SelectedPort = server.process.port;
                Hub.currentScene = ReconnectController.LostState;
                ReconnectController controller = ReconnectController.Begin(global.GameObjectGetter(), 5);
                Assert.IsTrue(server.Pump(() => { controller.Tick(0f); return controller.linkRestored; }), "the attempt connected");
                server.WaitFor(10104, 1);
                server.Trigger(BenchServer.DropLink);
                Assert.IsTrue(server.Pump(() => { controller.Tick(0f); return !controller.linkRestored; }), "the drop is seen");
                Assert.AreSame(controller, ReconnectController.Active);
                Assert.AreEqual(0, ReconnectController.retryCount);
                controller.Tick(ReconnectController.retryInterval);
                Assert.AreEqual(1, ReconnectController.retryCount, "the next retry is made");
                Assert.IsTrue(server.Pump(() => { controller.Tick(0f); return controller.linkRestored; }), "and connects");
                // The client's link is up once the connect completes, which may come before the
                // server has taken the connection in and noted it.
                server.Pump(() => server.Connections() >= 2);
                Assert.AreEqual(2, server.Connections());
            }
        }

        [Test]
        public void ALiveLinkIsLeftWithTheLeaveNoticeAndASecondReconnectIsIgnored()
        {
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                ServerAddressConfig.SelectedPort = server.process.port;
                ReconnectController controller = Controller();
                controller.Reconnect();
                controller.Reconnect();
                Assert.IsTrue(server.Pump(() => { controller.Tick(0f); return controller.linkRestored; }));
                Assert.AreEqual(1, server.WaitFor(10104, 1).Count);
                // The request after the sign-in may still be on its way when the link reads restored.
                server.WaitFor(30000, 1);
                Assert.AreEqual(new[] { 10107, 10104, 30000 }, server.Requests().ConvertAll(r => r.id).ToArray());
                Assert.AreEqual(2, server.Connections());
            }
        }
    }
}
