// The game's own network layer and handlers inside the engine against tarnu-gameserver: the account
// sign-in creates the account, the role made on the role screen's request enters the game through
// the client's own answer to 10107, the snapshot fills the hub with the first kit, and a purchase
// reaches the bag and the purse; signed in again, the role, its kit and its purchase are still there.
using System;
using System.Linq;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameNetTests;
using GameScripts.Tables;
using NUnit.Framework;

namespace GameServerClientTests
{
    [TestFixture]
    public class ClientAtGameServerTests
    {
        // A new role's first kit: three stacks (a vest, mana potions, plain stones).
        const int FirstKit = 3;
        // The merchant's health potions, bought by their goods id for 10 gold.
        const int PotionGoods = 1;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // The health potions in the item map: each item of the snapshot has its own unique id.
        static int Potions() { return Hub.clientItemMap.items.Values.Count(item => item.GetId() == 5001); }

        static void Connect(ushort port)
        {
            Hub.netClient.SetMessageHandler(new MsgDispatcher());
            Assert.IsTrue(Hub.netClient.Connect("127.0.0.1", port, null));
            Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Hub.netClient.GetState() == NetState.Connected));
        }

        [Test]
        public void ARoleIsMadeEntersBuysAndIsThereAgain()
        {
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            Singleton<ExlTableSet>.instance.LoadAll();
            using (var server = new GameServerProcess())
            {
                long roleId;
                Connect(server.port);
                try
                {
                    var roles = Hub.Roles;
                    MsgSender.Send10102("wren", "wren-password", 0, "", "", "");
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => !ReferenceEquals(Hub.Roles, roles)), "no role list after the sign-in");
                    Assert.AreEqual(0, Hub.Roles.Count);
                    Assert.AreEqual(2, Hub.accountServers.Count, "two groups of servers");
                    Assert.AreEqual(new[] { "Brightwater", "Forest Road" }, Hub.serverGroups[0].servers.Where(s => s != null).Select(s => s.Field2).ToArray(),
                                    "the recommended server first");
                    var before = Hub.Player;
                    MsgSender.Send10105(0, "Wren");
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Hub.Player != null && !ReferenceEquals(Hub.Player, before)),
                                  "the new role did not enter the game");
                    Assert.AreEqual("Wren", Hub.Player.Field2);
                    roleId = Hub.Player.Field1;
                    long gold = Hub.Player.Field12;
                    Assert.AreEqual(FirstKit, Hub.clientItemMap.items.Count, "the first kit");
                    MsgSender.Send237(PotionGoods);
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Hub.Player.Field12 == gold - 10), "the purchase was not paid");
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Potions() == 1), "the potion is not in the bag");
                }
                finally
                {
                    Hub.netClient.Disconnect();
                }

                // The role list of the next sign-in holds the role, which enters as the role selection's button sends it.
                Connect(server.port);
                try
                {
                    var before = Hub.Player;
                    var roles = Hub.Roles;
                    MsgSender.Send10102("wren", "wren-password", 0, "", "", "");
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => !ReferenceEquals(Hub.Roles, roles)), "no role list after the sign-in");
                    Assert.AreEqual(roleId, Hub.Roles.Single().Field1);
                    MsgSender.Send10109(roleId);
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Hub.Player != null && !ReferenceEquals(Hub.Player, before)),
                                  "the role did not enter again");
                    Assert.AreEqual(roleId, Hub.Player.Field1);
                    Assert.AreEqual(1, Potions(), "the purchase is gone");
                    Assert.AreEqual(FirstKit + 1, Hub.clientItemMap.items.Count);
                }
                finally
                {
                    Hub.netClient.Disconnect();
                }
            }
        }
    }
}
