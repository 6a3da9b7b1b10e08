// The server list's order inside the engine, with the last used group and server in the player
// preferences.
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameState;
using GameStateTests;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameStateEngineTests
{
    [TestFixture]
    public class ServerListTests
    {
        static GameEventHub Hub { get { return HubScope.Hub; } }

        HubScope scope;

        [SetUp]
        public void ForgetTheLastServer()
        {
            scope = new HubScope();
            PlayerPrefs.DeleteKey(GameEventHub.LastGroupKey);
            PlayerPrefs.DeleteKey(GameEventHub.LastServerKey);
        }

        [TearDown]
        public void End()
        {
            ForgetTheLastServer();
            scope.Dispose();
        }

        // Servers by number; a "*" marks one.
        static ServerGroup Group(int id, params string[] servers)
        {
            var group = new ServerGroup { groupId = id };
            foreach (string server in servers)
                group.servers.Add(new StructServerInfo { Field1 = int.Parse(server.TrimEnd('*')), Field7 = server.EndsWith("*") ? 1 : 0 });
            return group;
        }

        static string Shown(ServerGroup group)
        {
            return string.Join(" ", group.servers.Select(s => s == null ? "-" : ContractFields.ServerNumber(s) + (ContractFields.ServerMark(s) > 0 ? "*" : "")).ToArray());
        }

        [Test]
        public void WithoutPreferencesEveryGroupStartsWithAnEmptyEntry()
        {
            var groups = new List<ServerGroup> { Group(1, "3", "8", "5"), Group(2, "1", "0") };
            int received = 0;
            Hub.ServerListReceived += () => received++;
            GameEventHub.SetServerList(42, "b", "a", groups);
            Assert.AreEqual("- 8 5 3", Shown(groups[0]));
            Assert.AreEqual("0 1", Shown(groups[1]), "server number 0 is the last used one");
            Assert.AreEqual(1, received);
            Assert.AreEqual(new object[] { 42L, "b", "a" }, new object[] { Hub.serverListId64, Hub.serverListTextB, Hub.serverListTextA });
        }

        [Test]
        public void TheMarkedAndTheLastUsedServerComeFirstInTheLastUsedGroupOnly()
        {
            PlayerPrefs.StoreInt(GameEventHub.LastGroupKey, 1);
            PlayerPrefs.StoreInt(GameEventHub.LastServerKey, 3);
            var groups = new List<ServerGroup> { Group(1, "3", "8", "5*", "2", "9*"), Group(2, "3", "8", "5*"), Group(1, "4*", "6") };
            GameEventHub.ReplaceServerGroups(groups);
            Assert.AreEqual("5* 3 9* 8 2", Shown(groups[0]), "only the first marked server moves up");
            Assert.AreEqual("3 8 5*", Shown(groups[1]), "another group keeps its order");
            Assert.AreEqual("4* - 6", Shown(groups[2]), "no last used server: an empty entry after the marked one");
        }

        [Test]
        public void ServersOfOneNumberStayAndTheStoredListCanBeGivenAgain()
        {
            var groups = new List<ServerGroup> { Group(1, "4", "7", "4") };
            GameEventHub.SetServerList(1, "b", "a", groups);
            Assert.AreEqual("- 7 4 4", Shown(groups[0]));

            int replaced = 0;
            Hub.ServerListReplaced += () => replaced++;
            GameEventHub.ReplaceServerGroups(Hub.serverGroups);
            Assert.AreSame(groups, Hub.serverGroups);
            Assert.AreEqual(1, groups.Count, "the same list is not emptied");
            Assert.AreEqual(1, replaced);
            Assert.AreEqual("b", Hub.serverListTextB, "a replacement keeps the texts");

            var next = new List<ServerGroup> { Group(2, "1") };
            GameEventHub.SetServerList(2, "c", "d", next);
            Assert.AreEqual(0, groups.Count, "the previous list is emptied");
            Assert.AreSame(next, Hub.serverGroups);
        }

        static StructServerGroup Received(int group, params StructServerInfo[] servers)
        {
            var record = new StructServerGroup { Field1 = group };
            record.Field2.AddRange(servers);
            return record;
        }

        [Test]
        public void TheReceivedGroupsAreShownNamedBadgedAndOrderedAndPickTheRememberedServer()
        {
            PlayerPrefs.StoreInt(GameEventHub.LastServerKey, 3);
            var forest = new StructServerInfo { Field1 = 2, Field2 = "Forest", Field5 = 1 };
            var mine = new StructServerInfo { Field1 = 3, Field2 = "Mine", Field5 = 2 };
            var received = new List<StructServerGroup>
            {
                Received(1, new StructServerInfo { Field1 = 1, Field2 = "Town", Field7 = 1 }, forest, null), null,
                Received(2, mine, new StructServerInfo { Field1 = 4, Field5 = -1 }),
            };
            int replaced = 0;
            Hub.ServerListReplaced += () => replaced++;
            Hub.selectedServerId = 0;
            GameEventHub.SetAccountServers(received);

            Assert.AreEqual(1, replaced);
            Assert.AreEqual(new[] { "Zone 1", "Zone 2" }, Hub.serverGroups.Select(g => g.name).ToArray());
            Assert.AreEqual(new[] { 1, 2 }, Hub.serverGroups.Select(g => g.badgeCount).ToArray(), "the account's roles in the group");
            Assert.AreEqual("1* - 2", Shown(Hub.serverGroups[0]), "the recommended server first, the remembered one is elsewhere");
            Assert.AreEqual("3 4", Shown(Hub.serverGroups[1]), "the remembered server first");
            Assert.AreSame(mine, Hub.currentAccountServer);
            Assert.AreEqual(3, Hub.selectedServerId, "the remembered server is the one signed in to");
            forest.Field5 = 5;
            Assert.AreEqual(5, Hub.serverGroups[0].servers[2].Field5, "the shown groups hold the received records");

            PlayerPrefs.DeleteKey(GameEventHub.LastServerKey);
            Hub.selectedServerId = 0;
            GameEventHub.SetAccountServers(received);
            Assert.AreEqual(1, Hub.currentAccountServer.Field1, "without a remembered server the first");
            Assert.AreEqual(0, Hub.selectedServerId, "and none chosen: the server sends its recommended one");
        }
    }
}
