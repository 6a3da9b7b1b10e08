// The hub's start-up, pump and link status inside the engine, against the loopback test game server.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Threading;
using GameNetTests;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;

namespace GameStateEngineTests
{
    [TestFixture]
    public class HubNetworkTests
    {
        public const string ConnectionText = "Connecting...";

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        readonly List<string> texts = new List<string>();
        int lost;

        [SetUp]
        public void Subscribe()
        {
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            HubLink.Open();
            texts.Clear();
            lost = 0;
            Hub.TextMessage += OnText;
            Hub.ConnectionLost += OnLost;
        }

        [TearDown]
        public void Unsubscribe()
        {
            Hub.TextMessage -= OnText;
            Hub.ConnectionLost -= OnLost;
            HubLink.Close();
        }

        void OnText(int channel, string text, int kind) { texts.Add(channel + ":" + text + ":" + kind); }
        void OnLost() { ++lost; }

        // Runs the hub's per-frame step until the condition holds or the time is up.
        public static bool PumpHub(Func<bool> until, int milliseconds = 3000)
        {
            var clock = Stopwatch.StartNew();
            while (true)
            {
                Hub.Update();
                if (until())
                    return true;
                if (clock.ElapsedMilliseconds > milliseconds)
                    return false;
                Thread.Sleep(2);
            }
        }

        public static void ConnectHub(TestServerProcess server)
        {
            Assert.IsTrue(Hub.netClient.Connect("127.0.0.1", server.port, null));
            Assert.IsTrue(PumpHub(() => Hub.GetConnectionState() == NetState.Connected), "connected");
        }

        [Test]
        public void InitialiseTwiceInstallsOneDispatcherAndOneListener()
        {
            Assert.IsTrue(Hub.Initialise());
            IMessageHandler first = Hub.netClient.Connection.FrameReader.GetSink().Handler;
            Assert.IsInstanceOf<MsgDispatcher>(first);
            Assert.IsTrue(Hub.initialised);
            Assert.IsTrue(Hub.Initialise());
            Assert.AreSame(first, Hub.netClient.Connection.FrameReader.GetSink().Handler);

            Hub.ReportConnectionFailure("test");
            CollectionAssert.AreEqual(new[] { "0:" + ConnectionText + ":2" }, texts, "one listener reports once");
        }

        [TestCase(5, false, 1, TestName = "AGameSceneRaisesItOnce")]
        [TestCase(5, true, 0, TestName = "AGameSceneWithThePromptShownRaisesNothing")]
        [TestCase(0, true, 1, TestName = "TheSignInSceneRaisesItAndMutesTheLink")]
        public void TheServerClosingTheLinkRaisesConnectionLost(int scene, bool promptShown, int raised)
        {
            Hub.Initialise();
            Hub.currentScene = scene;
            GameEventHub.connectionLostShown = promptShown;
            using (var server = new TestServerProcess("faults"))
            {
                ConnectHub(server);
                Assert.IsTrue(Hub.netClient.SendEmpty(10602));
                Assert.IsTrue(PumpHub(() => texts.Count > 0), "the status arrives");
                PumpHub(() => false, 200);
                Assert.AreEqual(raised, lost);
                CollectionAssert.AreEqual(new[] { "0:" + ConnectionText + ":2" }, texts);

                // A second failure is reported again only outside the sign-in scene.
                Hub.ReportConnectionFailure("again");
                Assert.AreEqual(scene == 0 ? 1 : 2, texts.Count);
            }
            GameEventHub.connectionLostShown = false;
        }

        [Test]
        public void TheTextFallsBackWhenTheTableHasNoConnectionLine()
        {
            Hub.netClient.AddStatusListener(Hub.OnConnectionStatus);
            Hub.currentScene = 3;
            Hub.ReportConnectionFailure("tables not loaded");
            CollectionAssert.AreEqual(new[] { "0:" + GameEventHub.ConnectionFallbackText + ":2" }, texts);
            Assert.AreEqual(1, lost, "the event is raised all the same");
        }

        [Test]
        public void ThePumpDispatchesFramesAndTicksTheClock()
        {
            Hub.Initialise();
            using (var server = new TestServerProcess("default"))
            {
                ConnectHub(server);
                var handler = new RecordingHandler();
                Hub.netClient.SetMessageHandler(handler);
                Hub.serverClock.GetClock().timer = 0f;
                Assert.IsTrue(PumpHub(() => handler.received.Count > 0), "the clock's request is answered");
                Assert.AreEqual(10111, handler.received[0].id);
                CollectionAssert.AreEqual(new[] { 10110 }, server.ReceivedIds());
            }
        }

        [Test]
        public void AShutDownHubHasNoClientAndReadsIdle()
        {
            using (var server = new TestServerProcess("default"))
            {
                ConnectHub(server);
                Hub.Shutdown();
                Assert.IsNull(Hub.netClient);
                Assert.AreEqual(NetState.Idle, Hub.GetConnectionState());
            }
        }
    }
}
