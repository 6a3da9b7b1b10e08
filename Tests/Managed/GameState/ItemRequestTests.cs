// The item requests inside the engine, as the loopback test game server receives them, and the
// server's item entries read back through the item data.
using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameNetTests;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Messages;
using GameScripts.Net;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;

namespace GameStateEngineTests
{
    [TestFixture]
    public class ItemRequestTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        [SetUp]
        public void LoadTheTables()
        {
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            Singleton<ExlTableSet>.instance.LoadAll();
            Hub.ResetState();
            Hub.selfInfo = new SocketStruct102 { Field3 = 10, Field5 = 0 };
            ItemScreens.current = new SceneItemScreens();
        }

        [TearDown]
        public void Disconnect()
        {
            Hub.selfInfo = null;
            if (Hub.netClient != null)
                Hub.netClient.Disconnect();
        }

        static ClientItem Item(int id, long uid, string extraText = "")
        {
            var item = new ClientItem();
            Assert.IsTrue(item.Init(id, 1, 0, extraText, true));
            item.uniqueId = uid;
            return item;
        }

        // The transcript's request lines from the first of the ids on: "<id> <decoded body>".
        static List<string> Requests(TestServerProcess server, int count)
        {
            var lines = new List<string>();
            HubNetworkTests.PumpHub(() =>
            {
                lines = server.Transcript().Where(l => l.Contains(" id=102") || l.Contains(" id=103") || l.Contains(" id=108") || l.Contains(" id=109"))
                    .Select(l => l.Substring(l.IndexOf(" id=") + 4, 5) + " " + l.Substring(l.IndexOf(" SocketStruct") + 1)).ToList();
                return lines.Count >= count;
            });
            return lines;
        }

        [Test]
        public void PlacingIntoBagsTwoAndThreeAsksForThatBag()
        {
            using (var server = new TestServerProcess("default"))
            {
                HubNetworkTests.ConnectHub(server);
                Inventory inventory = Hub.inventory;
                Assert.IsTrue(inventory.PutItem(ItemBag.Pack(1, 0), Item(5001, 1)));
                Assert.IsTrue(inventory.PutItem(ItemBag.Pack(2, 0), Item(5001, 2)));
                Assert.IsTrue(inventory.PutItem(ItemBag.Pack(3, 4), Item(6001, 3)));
                Assert.IsTrue(inventory.PutItem(ItemBag.Pack(2, 0), null));
                CollectionAssert.AreEqual(new[] { "10210 SocketStruct091 {field1: 2}", "10210 SocketStruct091 {field1: 3}", "10210 SocketStruct091 {field1: 2}" },
                    Requests(server, 3));
            }
        }

        // action, item id, unique id -> the request the server receives (fields holding 0 are not written)
        static readonly object[][] ActionCases =
        {
            new object[] { ItemAction.Action0, 5001, 11L, "10211 SocketStruct083 {field1: 11}" },
            new object[] { ItemAction.Action1, 1001, 12L, "10208 SocketStruct014 {field1: 12 field2: -1}" },
            new object[] { ItemAction.Action22, 5001, 13L, "10208 SocketStruct014 {field1: 13 field2: -1 field3: 1}" },
            new object[] { ItemAction.Action5, 1001, 14L, "10209 SocketStruct015 {field1: 14 field2: -1}" },
            new object[] { ItemAction.Action12, 2001, 15L, "10804 SocketStruct048 {field1: 15}" },
            new object[] { ItemAction.Action14, 4001, 16L, "10901 SocketStruct049 {field1: 16 field3: -1}" },
            new object[] { ItemAction.Action17, 4001, 17L, "10902 SocketStruct050 {field1: 17 field2: 1}" },
        };

        [Test]
        public void EachRequestingActionSendsItsRequest()
        {
            using (var server = new TestServerProcess("default"))
            {
                HubNetworkTests.ConnectHub(server);
                foreach (object[] row in ActionCases)
                    Assert.IsTrue(ItemActions.ExecuteAction(Item((int)row[1], (long)row[2]), (ItemAction)row[0]), row[0].ToString());
                var screens = (SceneItemScreens)ItemScreens.current;
                screens.slotRecords.AddRange(new[] { 99L, 18L });
                Assert.IsTrue(ItemActions.ExecuteAction(Item(3001, 18L), ItemAction.Action6));
                Assert.IsTrue(ItemActions.ExecuteAction(Item(3001, 19L), ItemAction.Action8), "no slot record: nothing sent");
                // A confirmed action 2 sells the whole stack.
                ClientItem ore = Item(6001, 20L);
                ore.valueA = 7;
                screens.OnConfirmed(ItemAction.Action2, ore);
                var expected = ActionCases.Select(row => (string)row[3])
                    .Concat(new[] { "10306 SocketStruct024 {field1: 1}", "10214 SocketStruct041 {field1: 20 field2: 7}" }).ToArray();
                CollectionAssert.AreEqual(expected, Requests(server, expected.Length));
            }
        }

        [Test]
        public void TheServersItemEntriesCarryTheItemKeys()
        {
            using (var server = new TestServerProcess("default"))
            {
                var client = new NetClient();
                var recording = new RecordingHandler();
                client.SetMessageHandler(recording);
                Assert.IsTrue(client.Connect("127.0.0.1", server.port, null));
                Assert.IsTrue(TestServerProcess.Pump(client, () => client.GetState() == NetState.Connected));
                Assert.IsTrue(client.Send(ClientMsgIds.Req10109, new SocketStruct083 { Field1 = 900001 }));
                Assert.IsTrue(TestServerProcess.Pump(client, () => recording.received.Any(r => r.id == 10110)));
                byte[] body = recording.received.First(r => r.id == 10110).body;
                SocketStruct204 snapshot = MessageSerializer.Deserialize<SocketStruct207>(new MemoryStream(body)).Field1;
                var items = snapshot.Field3.Field1.Select(record =>
                {
                    var item = new ClientItem { uniqueId = record.Field1 };
                    Assert.IsTrue(item.InitFromMessage(record.Field3));
                    return item;
                }).ToList();
                client.Disconnect();
                Assert.AreEqual(new[] { 1001, 5001, 3001 }, items.Select(i => i.GetId()).ToArray());
                Assert.AreEqual(2, items[0].enhance.level);
                Assert.AreEqual(2001, items[0].enhance.sockets[0].gemId);
                Assert.AreEqual(5, items[1].valueA);
                Assert.AreEqual(3, items[2].growthState.level);
                Assert.AreEqual(40, items[2].growthState.current);
            }
        }
    }
}
