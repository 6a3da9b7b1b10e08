// The server list window: groups from the hub, the remembered group and server, the entry layout,
// addresses taken only whole, quick start, and one list request per window.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens;
using GameScripts.Screens.Menu;
using GameScripts.Screens.Roles;
using GameScripts.Screens.SignIn;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class ServerListWindowTests
    {
        ScreenBench bench;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            PlayerPrefs.DeleteKey(GameEventHub.LastGroupKey);
            PlayerPrefs.DeleteKey(GameEventHub.LastServerKey);
            ServerAddressConfig.SelectedHost = "unchanged";
            ServerAddressConfig.SelectedPort = 1;
            Hub.selectedServerId = -1;
            UseConfig(0);
        }

        [TearDown]
        public void Close()
        {
            Singleton<ClientConfig>.instance.config = null;
            Hub.serverGroups = null;
            bench.Dispose();
        }

        static void UseConfig(int quickStart)
        {
            var config = new KeyValueConfig();
            config.table[SignInPanel.QuickStartKey] = quickStart.ToString();
            Singleton<ClientConfig>.instance.config = config;
        }

        static StructServerInfo Server(int id, string name, string address)
        {
            return new StructServerInfo { Field1 = id, Field2 = name, Field3 = address, Field4 = 1, Field6 = "S" + id };
        }

        static ServerGroup Group(int id, string name, params StructServerInfo[] servers)
        {
            return new ServerGroup { groupId = id, name = name, badgeCount = id, servers = new List<StructServerInfo>(servers) };
        }

        ServerListWindow Window()
        {
            GameObject holder = bench.Child("server list");
            var window = holder.AddComponentOfType<ServerListWindow>();
            GameObject groups = UIKitTools.AddChild(holder);
            groups.AddComponentOfType<UIGridLayout>();
            window.groupGrid = groups.transform;
            window.groupTemplate = UIKitTools.AddChild(holder);
            window.groupTemplate.name = "group template";
            var badge = window.groupTemplate.AddComponentOfType<BadgeLabel>();
            badge.label = UIKitTools.AddWidget<UITextWidget>(window.groupTemplate);
            window.groupTemplate.AddComponentOfType<ChoiceButton>();
            window.serverGrid = UIKitTools.AddChild(holder).transform;
            window.serverTemplate = UIKitTools.AddChild(holder);
            window.serverTemplate.AddComponentOfType<ServerEntry>();
            window.serverTemplate.AddComponentOfType<ChoiceButton>();
            GameObject start = UIKitTools.AddChild(holder);
            window.startWindow = start.AddComponentOfType<StartWindow>();
            return window;
        }

        static List<ServerEntry> Entries(ServerListWindow window)
        {
            var entries = new List<ServerEntry>();
            for (int i = 0; i < window.serverGrid.childCount; i++)
                entries.Add(window.serverGrid.GetChild(i).GameObjectGetter().GetComponent<ServerEntry>());
            return entries;
        }

        [Test]
        public void AMissingRememberedGroupShowsTheFirstGroupAndSelectsItsFirstServer()
        {
            PlayerPrefs.StoreInt(GameEventHub.LastGroupKey, 99);
            Hub.serverGroups = new List<ServerGroup>
            {
                Group(1, "East", Server(11, "Amber", "10.0.0.1:7001"), Server(12, "Birch", "10.0.0.2:7002")),
                Group(2, "West", Server(21, "Cedar", "10.0.0.3:7003")),
            };
            ServerListWindow window = Window();
            window.SetUp();
            Assert.AreEqual(2, window.groupButtons.Length);
            Assert.AreEqual("West", window.groupButtons[1].GetComponent<BadgeLabel>().label.GetText());
            List<ServerEntry> entries = Entries(window);
            Assert.AreEqual(new[] { "Amber", "Birch" }, entries.ConvertAll(e => e.serverName).ToArray());
            Assert.IsTrue(entries[0].GetComponent<ChoiceButton>().chosen);
            Assert.IsFalse(entries[1].GetComponent<ChoiceButton>().chosen);
            Assert.AreEqual("10.0.0.1", ServerAddressConfig.SelectedHost);
            Assert.AreEqual(7001, ServerAddressConfig.SelectedPort);
            Assert.AreEqual(11, Hub.selectedServerId);
            Assert.AreEqual(1, PlayerPrefs.GetInt(GameEventHub.LastGroupKey, 0));
            Assert.AreEqual(11, PlayerPrefs.GetInt(GameEventHub.LastServerKey, 0));
        }

        [Test]
        public void TheRememberedGroupAndServerAreReopened()
        {
            PlayerPrefs.StoreInt(GameEventHub.LastGroupKey, 2);
            PlayerPrefs.StoreInt(GameEventHub.LastServerKey, 22);
            Hub.serverGroups = new List<ServerGroup>
            {
                Group(1, "East", Server(11, "Amber", "10.0.0.1:7001")),
                Group(2, "West", Server(21, "Cedar", "10.0.0.3:7003"), Server(22, "Dune", "10.0.0.4:7004")),
            };
            ServerListWindow window = Window();
            window.SetUp();
            List<ServerEntry> entries = Entries(window);
            Assert.AreEqual(new[] { false, true }, entries.ConvertAll(e => e.GetComponent<ChoiceButton>().chosen).ToArray());
            Assert.AreEqual("10.0.0.4", ServerAddressConfig.SelectedHost);
            Assert.AreEqual(22, Hub.selectedServerId);
        }

        [TestCase(0, 0f, 0f)]
        [TestCase(1, 430f, 0f)]
        [TestCase(2, 0f, -110f)]
        [TestCase(3, 430f, -110f)]
        [TestCase(4, 0f, -220f)]
        public void EntriesRunInTwoColumns(int position, float x, float y)
        {
            Assert.AreEqual(new Vector3(x, y, 0f), ServerListWindow.EntryPosition(position));
        }

        [TestCase("h")]
        [TestCase("h:1:2")]
        [TestCase("h:port")]
        [TestCase("h:0")]
        [TestCase("h:70000")]
        [TestCase("h:-5")]
        public void AnAddressThatDoesNotReadWholeLeavesTheSelection(string address)
        {
            ServerListWindow window = Window();
            window.OnServerPicked(Server(31, "Elm", address));
            Assert.AreEqual("unchanged", ServerAddressConfig.SelectedHost);
            Assert.AreEqual(1, ServerAddressConfig.SelectedPort);
            Assert.AreEqual(-1, Hub.selectedServerId);
            Assert.AreEqual(31, PlayerPrefs.GetInt(GameEventHub.LastServerKey, 0), "the pick is still remembered");
        }

        [TestCase(0, false)]
        [TestCase(1, true)]
        public void APickConnectsAtOnceOnlyOnAQuickStartClient(int quickStart, bool connects)
        {
            UseConfig(quickStart);
            using (BenchServer server = bench.StartServer())
            {
                ServerListWindow window = Window();
                window.OnServerPicked(Server(41, "Fir", "127.0.0.1:" + server.process.port));
                Assert.AreEqual("127.0.0.1", ServerAddressConfig.SelectedHost);
                Assert.AreEqual(41, Hub.selectedServerId);
                Assert.AreEqual(connects, server.Pump(() => Hub.GetConnectionState() == NetState.Connected, 1500));
                Assert.AreEqual(connects, WaitMask.maskObject != null && WaitMask.maskObject.active, "the waiting mask");
            }
        }

        [Test]
        public void TheListIsAskedForOncePerWindow()
        {
            Hub.serverListId64 = 7001;
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                ServerListWindow window = Window();
                window.RequestServerList();
                window.RequestServerList();
                BenchRequest request = server.WaitFor(10119, 1)[0];
                Assert.AreEqual("7001", request.Field(3), "the account id");
                Hub.serverGroups = new List<ServerGroup> { Group(1, "East", Server(11, "Amber", "10.0.0.1:7001")) };
                GameEventHub.ReplaceServerGroups(Hub.serverGroups);
                Assert.AreEqual(1, window.groupButtons.Length, "the stored list builds the groups");
                server.Pump(() => false, 200);
                Assert.AreEqual(1, server.Requests().FindAll(r => r.id == 10119).Count);
            }
        }

        [TestCase(0, 9433, "green")]
        [TestCase(2, 9435, "red")]
        [TestCase(3, 9720, "framed")]
        public void AnEntryShowsItsState(int state, int textId, string sprite)
        {
            GameObject holder = bench.Child("entry");
            var entry = holder.AddComponentOfType<ServerEntry>();
            entry.stateLabel = UIKitTools.AddWidget<UITextWidget>(holder);
            entry.stateIcon = UIKitTools.AddWidget<UIImageWidget>(holder);
            entry.countLabel = UIKitTools.AddWidget<UITextWidget>(holder);
            entry.Setup("Amber", 2, "7", state, 0, 0, 11, "a:1", null);
            Assert.AreEqual(FixtureTexts.Format(textId), entry.stateLabel.GetText());
            Assert.AreEqual(sprite, entry.stateIcon.GetSpriteName());
            Assert.AreEqual("Roles: 2", entry.countLabel.GetText());
        }
    }
}
