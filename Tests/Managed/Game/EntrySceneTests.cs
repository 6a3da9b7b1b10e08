// The entry scene against the loopback test server: the gateway asked once for the game server and
// the first window shown; a silent gateway retried every 5 seconds, the server waited for named with
// the first retry and what to do with the third, and the notice's button starting over; a second
// entry after the answer opens no connection; the main interface loaded inactive and brought up
// when the game is entered.
using System.Globalization;
using GameScreenBench;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Screens.SignIn;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class EntrySceneTests
    {
        static StartWindow Window(ScreenBench bench, string name)
        {
            GameObject window = bench.Child(name);
            window.active = false;
            return window.AddComponentOfType<StartWindow>();
        }

        static EntryScene Scene(ScreenBench bench, StartWindow first, StartWindow second)
        {
            GameObject owner = bench.Child("entry");
            owner.active = false;
            var scene = owner.AddComponentOfType<EntryScene>();
            scene.firstWindow = first;
            scene.secondWindow = second;
            owner.active = true;
            ScriptedInput.Frame();
            return scene;
        }

        [Test]
        public void TheGatewayIsAskedOnceAndItsAnswerShowsTheFirstWindow()
        {
            using (var road = new SignInBench())
            using (BenchServer server = road.bench.StartServer("signin.txt"))
            {
                SignInBench.UseGateway(server);
                StartWindow first = Window(road.bench, "first");
                EntryScene scene = Scene(road.bench, first, Window(road.bench, "second"));
                Assert.IsTrue(server.Pump(() => { scene.Step(0f); return SignInBench.Hub.gatewayAnswered; }), "the gateway answered");
                Assert.IsTrue(first.GameObjectGetter().active, "the first window");
                Assert.AreEqual("127.0.0.1", ServerAddressConfig.GameHost);
                Assert.AreEqual(server.process.port, ServerAddressConfig.GamePort, "the game server from the answer");
                for (int i = 0; i < 10; i++)
                    scene.Step(1f);
                Assert.AreEqual(1, server.Requests().FindAll(request => request.id == 10103).Count, "one 10103, no retries after the answer");
                Assert.AreEqual(1, server.Connections());
            }
        }

        [Test]
        public void TheSecondWindowFlagPicksTheWindow()
        {
            // second window flag, second window present -> the window shown (first, second)
            var cases = new[]
            {
                new object[] { false, true, true, false },
                new object[] { true, true, false, true },
                new object[] { true, false, true, false },
            };
            foreach (object[] c in cases)
            {
                using (var road = new SignInBench())
                {
                    SignInBench.Hub.secondWindowWanted = (bool)c[0];
                    StartWindow first = Window(road.bench, "first");
                    StartWindow second = (bool)c[1] ? Window(road.bench, "second") : null;
                    first.GameObjectGetter().active = true;
                    var scene = road.bench.Child("entry").AddComponentOfType<EntryScene>();
                    scene.firstWindow = first;
                    scene.secondWindow = second;
                    scene.OnGatewayReply();
                    string label = "flag " + c[0] + ", second window " + c[1];
                    Assert.AreEqual((bool)c[2], first.GameObjectGetter().active, label + ": first");
                    if (second != null)
                        Assert.AreEqual((bool)c[3], second.GameObjectGetter().active, label + ": second");
                    Assert.IsTrue(SignInBench.Hub.gatewayAnswered);
                }
            }
        }

        [Test]
        public void ASilentGatewayIsRetriedEveryFiveSecondsThenTheNoticeStartsOver()
        {
            using (var road = new SignInBench())
            using (BenchServer server = road.bench.StartServer())
            {
                SignInBench.UseGateway(server);
                EntryScene scene = Scene(road.bench, Window(road.bench, "first"), null);
                var connectedAt = new System.Collections.Generic.List<int>();
                string waiting = string.Format(CultureInfo.InvariantCulture, EntryScene.WaitingText, ServerAddressConfig.LoginHost,
                                               ServerAddressConfig.LoginPort);
                string notice = string.Format(CultureInfo.InvariantCulture, EntryScene.NoServerText, ServerAddressConfig.LoginHost,
                                              ServerAddressConfig.LoginPort);
                int waitingShownAt = -1;
                int noticeShownAt = -1;
                for (int second = 0; second <= 25; second++)
                {
                    if (second > 0)
                        scene.Step(1f);
                    int attempts = 1 + EntryScene.retriesDone;
                    Assert.IsTrue(server.Pump(() => server.Connections() == attempts), "attempt " + attempts + " reached the server");
                    while (connectedAt.Count < server.Connections())
                        connectedAt.Add(second);
                    if (waitingShownAt < 0 && road.Notices(waiting).Count > 0)
                        waitingShownAt = second;
                    if (noticeShownAt < 0 && road.Notices(notice).Count > 0)
                        noticeShownAt = second;
                }
                CollectionAssert.AreEqual(new[] { 0, 5, 10, 15 }, connectedAt, "the attempts");
                Assert.AreEqual(5, waitingShownAt, "the server waited for, with the first retry");
                Assert.AreEqual(15, noticeShownAt, "the silent server and what to do, with the third retry");
                Assert.AreEqual(1, road.Notices(notice).Count, "once");

                road.Notices(notice)[0].OnSecondButton();
                Assert.AreEqual(0, EntryScene.retriesDone, "the cycle starts again");
                Assert.IsTrue(server.Pump(() => server.Connections() == 5), "the button connects at once");
                for (int second = 0; second < 5; second++)
                    scene.Step(1f);
                Assert.IsTrue(server.Pump(() => server.Connections() == 6), "and retries 5 seconds later");
            }
        }

        [Test]
        public void EnteringAgainAfterTheAnswerShowsTheWindowAndOpensNoConnection()
        {
            using (var road = new SignInBench())
            using (BenchServer server = road.bench.StartServer("signin.txt"))
            {
                SignInBench.UseGateway(server);
                SignInBench.Hub.gatewayAnswered = true;
                StartWindow first = Window(road.bench, "first");
                EntryScene scene = Scene(road.bench, first, null);
                for (int i = 0; i < 20; i++)
                    scene.Step(1f);
                Assert.IsTrue(first.GameObjectGetter().active);
                Assert.IsFalse(server.Pump(() => server.Connections() > 0, 300), "no connection");
            }
        }

        [Test]
        public void TheMainInterfaceComesUpOnlyOnceTheGameIsEntered()
        {
            using (var road = new SignInBench())
            using (BenchServer server = road.bench.StartServer("signin.txt"))
            {
                SignInBench.UseGateway(server);
                StartWindow first = Window(road.bench, "first");
                EntryScene scene = Scene(road.bench, first, null);
                GameObject main = scene.MainInterface;
                try
                {
                    Assert.IsNotNull(main, "loaded at start");
                    Assert.IsTrue(server.Pump(() => { scene.Step(0f); return first.GameObjectGetter().active; }), "the sign-in road is open");
                    Assert.IsFalse(main.activeSelf, "no menus before the game is entered");
                    Assert.IsNull(GameObject.Find(EntryScene.MainInstanceName));
                    GameEventHub.RaiseSignal173();
                    Assert.IsTrue(main.activeSelf);
                    Assert.AreSame(main, GameObject.Find(EntryScene.MainInstanceName));
                }
                finally
                {
                    Object.DestroyImmediate(main, false);
                }
            }
        }
    }
}
