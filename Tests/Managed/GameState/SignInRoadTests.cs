// The sign-in road against the loopback test game server's default scenario: the account sign-in,
// the game-server address, the server time, the game sign-in with the account reply's fields, the
// role list, then (as the role selection's button does) the enter request and the enter-game
// snapshot, each answered by the client's handlers in order.
using System;
using System.Linq;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using NUnit.Framework;
using GameNetTests;

namespace GameStateEngineTests
{
    [TestFixture]
    public class SignInRoadTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        [Test]
        public void TheClientSignsInAndEntersTheGameInOrder()
        {
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            Singleton<ExlTableSet>.instance.LoadAll();
            using (var server = new TestServerProcess("default"))
            using (var events = new HubEventRecorder(Hub))
            {
                Hub.netClient.SetMessageHandler(new MsgDispatcher());
                Assert.IsTrue(Hub.netClient.Connect("127.0.0.1", server.port, null));
                Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Hub.netClient.GetState() == NetState.Connected));
                try
                {
                    MsgSender.Send10102("", "", 0, "tarnu-test-token", "", "10001");
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => events.raised.Contains("Signal185(1)")),
                                  string.Join("\n", server.Transcript()));
                    Assert.IsFalse(server.ReceivedIds().Contains(10109), "the role list enters no role by itself");
                    MsgSender.Send10109(Hub.Roles[0].Field1);
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => server.ReceivedIds().Contains(10203)),
                                  string.Join("\n", server.Transcript()));
                    CollectionAssert.AreEqual(new[] { 10102, 30000, 10110, 10104, 30000, 10109, 10203 }, server.ReceivedIds().Take(7).ToArray(),
                                              string.Join("\n", server.Transcript()));
                    string transcript = string.Join("\n", server.Transcript());
                    StringAssert.DoesNotContain("check failed", transcript.ToLowerInvariant());
                }
                finally
                {
                    Hub.netClient.Disconnect();
                }
                Assert.AreEqual(7001, Hub.serverListId64);
                Assert.AreEqual("account-b", Hub.serverListTextB);
                Assert.AreEqual("account-e", GameEventHub.accountText5);
                Assert.AreEqual("127.0.0.1", ServerAddressConfig.GameHost);
                Assert.AreEqual(server.port, ServerAddressConfig.GamePort);
                Assert.AreEqual(1, Hub.accountServers.Count);
                Assert.AreEqual("Local", Hub.serverGroups[0].servers.Single(s => s != null).Field2, "the groups shown of the received ones");
                Assert.AreEqual("Tester", Hub.Player.Field2);
                Assert.AreEqual(3, Hub.clientItemMap.items.Count);
                Assert.AreEqual(1001, Hub.clientItemMap.items[5001].GetId());
                Assert.Greater(Hub.serverClock.GetServerStamp(), 0);
                Assert.Less(Hub.serverClock.GetServerStamp(), ServerClock.DefaultServerStamp);
                var road = events.raised.Where(e => e.StartsWith("ServerList", StringComparison.Ordinal) || e.StartsWith("Signal037", StringComparison.Ordinal)
                                                    || e.StartsWith("Signal185", StringComparison.Ordinal) || e.StartsWith("Signal038", StringComparison.Ordinal)
                                                    || e.StartsWith("Signal173", StringComparison.Ordinal)).ToArray();
                CollectionAssert.AreEqual(new[] { "ServerListReceived()", "Signal037()", "Signal185(1)", "Signal038()", "Signal173()" }, road);
            }
        }
    }
}
