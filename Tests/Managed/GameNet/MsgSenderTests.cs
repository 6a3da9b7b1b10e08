// The request senders inside the engine, against the loopback test game server: the fields the
// server decodes for each body shape, the two frames of the game sign-in, the battle events byte
// for byte as another client receives them, and the refusals of request 10901.
using System;
using System.Collections.Generic;
using System.Linq;
using System.Text;
using GameScripts;
using GameScripts.Battle;
using GameScripts.Config;
using GameScripts.GameData.Items;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Helpers;
using GameScripts.Net;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameNetTests
{
    [TestFixture]
    public class MsgSenderTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        TestServerProcess server;

        [SetUp]
        public void Connect()
        {
            server = new TestServerProcess("senders");
            Assert.IsTrue(Hub.netClient.Connect("127.0.0.1", server.port, null));
            Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Hub.netClient.GetState() == NetState.Connected));
            Singleton<ClientConfig>.instance.Load(Settings(""));
        }

        [TearDown]
        public void Close()
        {
            Hub.netClient.Disconnect();
            Hub.flagD = false;
            Hub.refineSlotContext = new RefineSlotContext();
            Hub.clientItemMap = null;
            Hub.refA = null;
            server.Dispose();
        }

        static KeyValueConfig Settings(string text)
        {
            var config = new KeyValueConfig { text = text };
            config.Parse();
            return config;
        }

        // The server's transcript lines of the frames received so far, once `count` have arrived.
        List<string> Frames(int count)
        {
            List<string> frames = null;
            TestServerProcess.Pump(Hub.netClient, () => (frames = server.Transcript().Where(l => l.Contains(" id=")).ToList()).Count >= count);
            Assert.AreEqual(count, frames.Count, string.Join("\n", frames.ToArray()));
            return frames;
        }

        // "<id> <what the server decoded>" of each received frame.
        List<string> Received(int count)
        {
            return Frames(count).Select(line =>
            {
                int id = line.IndexOf(" id=", StringComparison.Ordinal) + 4;
                string number = line.Substring(id, line.IndexOf(' ', id) - id);
                int bytes = line.IndexOf(" bytes=", StringComparison.Ordinal) + 7;
                int after = line.IndexOf(' ', bytes);
                return after < 0 ? number : number + " " + line.Substring(after + 1);
            }).ToList();
        }

        static readonly object[][] ContractRows =
        {
            new object[] { "Send66 (the second argument first)", (Action)(() => MsgSender.Send66(1, 2)), "10306 SocketStruct024 {field1: 2 field2: 1}" },
            new object[] { "Send70 (reordered)", (Action)(() => MsgSender.Send70(1, 2, 3, 4, 5)), "10310 SocketStruct023 {field1: 3 field2: 4 field3: 1 field4: 2 field5: 5}" },
            new object[] { "Send10107 (0)", (Action)(() => MsgSender.Send10107()), "10107 SocketStruct083 {}" },
            new object[] { "Send10215 (1)", (Action)(() => MsgSender.Send10215()), "10215 SocketStruct091 {field1: 1}" },
            new object[] { "Send65657 (the empty text)", (Action)(() => MsgSender.Send65657()), "123001 SocketStruct089 {field1: \"\"}" },
            new object[] { "Send143 (int, long, three texts)", (Action)(() => MsgSender.Send143(1, 2, "a", "b", "c")), "11407 SocketStruct059 {field1: 1 field2: 2 field3: \"a\" field4: \"b\" field5: \"c\"}" },
            new object[] { "Send147 (third field 0)", (Action)(() => MsgSender.Send147(1, 2)), "11411 StructItemCount {field1: 1 field2: 2}" },
            new object[] { "Send10903 (two fields not set)", (Action)(() => MsgSender.Send10903(1, 2, 3)), "10903 SocketStruct052 {field1: 1 field2: 2 field5: 3}" },
            new object[] { "Send20002 (the third argument before the second)", (Action)(() => MsgSender.Send20002(1, 2, 3)), "20002 SocketStruct067 {field1: 1 field2: 3 field3: 2}" },
            new object[] { "Send65659 (the third argument first)", (Action)(() => MsgSender.Send65659("a", "b", "c")), "123003 SocketStruct176 {field1: \"c\" field2: \"a\" field3: \"b\"}" },
            new object[] { "Send10119 (the setting first)", (Action)(() => MsgSender.Send10119(5, 6)), "10119 SocketStruct012 {field1: 7 field2: 6 field3: 5}" },
            new object[] { "Send239 (the countdown's answer, empty)", (Action)(() => MsgSender.Send239()), "11503" },
            new object[] { "Send11113 (its argument not sent)", (Action)(() => MsgSender.Send11113(9)), "11113" },
            new object[] { "Send240 (the caller's contract)", (Action)(() => MsgSender.Send240(new SocketStruct091 { Field1 = 4 })), "11504 SocketStruct091 {field1: 4}" },
            new object[] { "Send214 (the keyed list's key)", (Action)(() => { Hub.keyedListModel.currentKey = 8; MsgSender.Send214(); }), "12502 SocketStruct091 {field1: 8}" },
            new object[] { "Send213 (the key and the list)", (Action)(() => { Hub.keyedListModel.currentKey = 8; MsgSender.Send213(new List<long> { 5, 1L << 40 }); }), "12501 SocketStruct074 {field1: 8 field2: 5 field2: 1099511627776}" },
            new object[] { "Send10604 (copies of the records)", (Action)(() => MsgSender.Send10604(1, 2, 3, new List<SocketStruct113> { new SocketStruct113 { Field1 = 4, Field2 = 5 } })), "10604 SocketStruct038 {field1: 1 field2: 2 field3: 3 field4 { field1: 4 field2: 5 }}" },
            new object[] { "Send10608 (an empty list)", (Action)(() => MsgSender.Send10608(new List<SocketStruct113>())), "10608 SocketStruct039 {}" },
            new object[] { "Send10000 (the words in order)", (Action)(() => MsgSender.Send10000("give", new[] { "gold", "5" })), "10000 SocketStruct006 {field1: \"give\" field2: \"gold\" field2: \"5\"}" },
            new object[] { "Send11705 (a null list, tenth field 0)", (Action)(() => MsgSender.Send11705(1, 2, 3, 4, 5, 6, null, 8, 9)), "11705 SocketStruct009 {field1: 9 field2: 1 field3: 4 field4: 6 field5: 5 field7: 3 field8: 8 field9: 2}" },
            new object[] { "Send10602 (its tenth argument)", (Action)(() => MsgSender.Send10602(1, 2, 3, 4, 5, 6, new List<StructMonsterCount> { new StructMonsterCount { Field1 = 7, Field2 = 1 } }, 8, 9, 10)), "10602 SocketStruct009 {field1: 9 field2: 1 field3: 4 field4: 6 field5: 5 field6 { field1: 7 field2: 1 } field7: 3 field8: 8 field9: 2 field10: 10}" },
        };

        // Zero numbers are not written, so a constant 0 reads as an absent field.
        [Test]
        public void TheServerDecodesTheFieldsOfEachShape()
        {
            Singleton<ClientConfig>.instance.Load(Settings("signInVersion=7"));
            foreach (object[] row in ContractRows)
                ((Action)row[1])();
            CollectionAssert.AreEqual(ContractRows.Select(row => (string)row[2]), Received(ContractRows.Length));
        }

        // The quest manager's wrappers forward their arguments to the quest senders; the second
        // argument of the last three is not sent.
        [Test]
        public void TheQuestRequestsGoOutUnderTheirIdsAndBodies()
        {
            QuestManager quests = Hub.questManager;
            quests.RequestQuestList();
            quests.RequestListedQuests();
            quests.RequestQuestTalk(1, 2);
            quests.RequestAccept(3);
            quests.RequestSubmit(4);
            quests.RequestListedAccept(5);
            quests.RequestListedSubmit(6, 60);
            quests.RequestListedDrop(7, 70);
            quests.RequestListedRefresh(8, 80);
            CollectionAssert.AreEqual(new[]
            {
                "10702", "10712", "10701 SocketStruct002 {field1: 1 field2: 2}", "10704 SocketStruct091 {field1: 3}",
                "10705 SocketStruct091 {field1: 4}", "10711 SocketStruct091 {field1: 5}", "10708 SocketStruct091 {field1: 6}",
                "10709 SocketStruct091 {field1: 7}", "10710 SocketStruct091 {field1: 8}",
            }, Received(9));
        }

        [Test]
        public void TheGameSignInSendsTwoFramesInOrder()
        {
            Singleton<ClientConfig>.instance.Load(Settings("signInVersion=7\nclientVersion=1.2"));
            Hub.serverListId64 = 7001;
            Hub.serverListTextB = "account-b";
            Hub.serverListTextA = "account-d";
            Hub.selectedServerId = -2;
            MsgSender.Send10104();
            int model = GameScripts.Net.PluginMgr.Instance.GetDeviceModel();
            Assert.That(model >= 0 && model <= 19, "the device model code");
            CollectionAssert.AreEqual(new[]
            {
                "10104 SocketStruct013 {field1: 7001 field2: \"account-b\" field3: -2 field4: \"account-d\" field5: \"1.2\" field6: 7}",
                "30000 SocketStruct091 {" + (model != 0 ? "field1: " + model : "") + "}",
            }, Received(2));
        }

        [Test]
        public void TheRelayedMoveCarriesTheTargetReversedInsideItsEnvelope()
        {
            MsgSender.Send10116Kind170(9, default(Vector3), default(Vector3), 1f, new Vector3(1, 2, 3));
            string line = Received(1)[0];
            StringAssert.StartsWith("10116 SocketStruct010 {field1: 6 field2: 10410 field3: ", line);
            var body = new SocketStruct245 { Field1 = 9, Field2 = new SocketStruct087 { Field1 = 3, Field2 = 2, Field3 = 1 } };
            StringAssert.EndsWith("field3: \"" + TextFormatEscaped(MsgSender.Serialize(body)) + "\"}", line);
        }

        // Bytes as the server's text format writes them.
        static string TextFormatEscaped(byte[] bytes)
        {
            var text = new StringBuilder();
            foreach (byte b in bytes)
            {
                if (b == '\n') text.Append("\\n");
                else if (b == '\r') text.Append("\\r");
                else if (b == '\t') text.Append("\\t");
                else if (b == '"' || b == '\'' || b == '\\') text.Append('\\').Append((char)b);
                else if (b >= 0x20 && b < 0x7f) text.Append((char)b);
                else text.Append('\\').Append(Convert.ToString(b, 8).PadLeft(3, '0'));
            }
            return text.ToString();
        }

        static Dictionary<long, ActorObjectPojo_kx> Side(params int[] idMaximumCurrent)
        {
            var side = new Dictionary<long, ActorObjectPojo_kx>();
            for (int i = 0; i < idMaximumCurrent.Length; i += 3)
            {
                var gauge = new GameObject("gauge").AddComponentOfType<ActorGaugeComponent>();
                gauge.record = new PlayerPojo_kx();
                gauge.record.SetGaugeMaximum(idMaximumCurrent[i + 1]);
                gauge.SetCurrent(idMaximumCurrent[i + 2]);
                side.Add(idMaximumCurrent[i], new ActorObjectPojo_kx { id = idMaximumCurrent[i], gauge = gauge });
            }
            return side;
        }

        [Test]
        public void TheBattleTallyListsTheLossesOrSendsTheRankedResult()
        {
            MsgSender.SendBattleTally(Side(1, 100, 40, 2, 50, 50), null);
            Hub.flagD = true;
            Hub.intD = 3;
            Hub.refA = new StructNewLand { Field1 = 12 };
            // Equal totals (-1 + 60 + 0 and -1 + 57 + 3): side 1's last actor wins; 57 / 10 is sent as 5.
            MsgSender.SendBattleTally(Side(1, 100, 40, 2, 50, 50), Side(3, 100, 43, 4, 60, 57));
            MsgSender.SendBattleTally(Side(1, 100, 40), new Dictionary<long, ActorObjectPojo_kx>());
            CollectionAssert.AreEqual(new[]
            {
                "11117 SocketStruct022 {field1 { field1: 1 field2: 60 } field1 { field1: 2 }}",
                "20105 SocketStruct071 {field1: 12 field2: 3 field3: 2 field4: 5}",
            }, Received(2), "a side without actors sends nothing");
        }

        [Test]
        public void ANullListSendsNothing()
        {
            MsgSender.Send10604(1, 2, 3, null);
            MsgSender.Send10608(null);
            MsgSender.Send10000("give", null);
            MsgSender.Send10215();
            CollectionAssert.AreEqual(new[] { "10215 SocketStruct091 {field1: 1}" }, Received(1));
        }

        // The two refusal texts, shown as general messages.
        static ExlTable RefusalTexts()
        {
            var table = new ExlTable(new[] { new ExlRow_kx(new object[] { MsgSender.NoItemMessage, "no item", 2, 1 }), new ExlRow_kx(new object[] { MsgSender.ItemFullMessage, "full", 2, 1 }) },
                                     new Dictionary<string, int> { { "id", 0 }, { "text", 1 }, { "targets", 2 }, { "kind", 3 } });
            table.BuildIdIndex();
            return table;
        }

        [TestCase(-1, 77, 0, MsgSender.NoItemMessage, TestName = "ANegativeItemIdIsRefusedWith8018")]
        [TestCase(77, 77, 6, MsgSender.ItemFullMessage, TestName = "AFullItemIsRefusedWith8020")]
        [TestCase(77, 77, 5, 0, TestName = "AnItemOfFiveIsSent")]
        [TestCase(0, 78, 6, 0, TestName = "AnItemTheMapLacksIsSent")]
        public void Request10901ChecksBeforeItSends(long itemId, long currentItem, int contents, int refusal)
        {
            Hub.refineSlotContext = new RefineSlotContext { equipmentId = currentItem };
            Hub.clientItemMap = new ClientItemMap();
            Hub.clientItemMap.items.Add(77, new ClientItem { contents = Enumerable.Range(0, contents).Select(i => new StructItemContent()).ToList() });
            var shown = new List<int>();
            TextMessageHandler record = (number, text, kind) => shown.Add(number);
            Hub.TextMessage += record;
            Singleton<ExlTableSet>.instance.messageTable = RefusalTexts();
            ExlColumnIndexes.Resolve(1);
            try
            {
                Assert.AreEqual(refusal == 0, MsgSender.Send10901(itemId, 2, -1));
                MsgSender.Send10215();
            }
            finally
            {
                Hub.TextMessage -= record;
            }
            var expected = new List<string>();
            if (refusal == 0)
                expected.Add("10901 SocketStruct049 {" + (itemId != 0 ? "field1: " + itemId + " " : "") + "field2: -1 field3: 2}");
            expected.Add("10215 SocketStruct091 {field1: 1}");
            CollectionAssert.AreEqual(expected, Received(expected.Count));
            CollectionAssert.AreEqual(refusal == 0 ? new int[0] : new[] { refusal }, shown);
        }

        // Each battle event as (call, the relayed body in hex: the kind, then the structure; "00*n" is n zero bytes).
        static readonly Vector3 V123 = new Vector3(1, 2, 3), V456 = new Vector3(4, 5, 6);
        static readonly object[][] EventRows =
        {
            new object[] { (Action)(() => MsgSender.SendMove(7, V123, V456, 0.5f, new Vector3(7, 8, 9))),
                "e8030000 0700000000000000 0000003f 000080400000a0400000c040 0000803f0000004000004040 0000e0400000004100001041" },
            new object[] { (Action)(() => MsgSender.SendStartAttack(7, 2, V123, -1, 1.5f)),
                "ea030000 0700000000000000 02000000 0000c03f ffffffff 0000803f0000004000004040" },
            new object[] { (Action)(() => MsgSender.SendBeAttacked(7, 8, 30, 1, 2, 0.5f, V123, true)),
                "eb030000 0700000000000000 0800000000000000 01000000 02000000 1e000000 0000003f 0000803f0000004000004040 01000000" },
            new object[] { (Action)(() => MsgSender.SendBeAttackedMove(7, 3, false, 1, 2, V123)),
                "ed030000 0700000000000000 03000000 ffffffff 0000803f 00000040 0000803f0000004000004040" },
            new object[] { (Action)(() => MsgSender.SendBeAttackedFly(7, 1, 2, 3, 4, true, V123)),
                "ee030000 0700000000000000 01000000 02000000 03000000 04000000 01000000 0000803f0000004000004040" },
            new object[] { (Action)(() => MsgSender.SendStartSkill(7, 12, V123, 1, true)),
                "ef030000 0700000000000000 0c000000 01000000 0000803f0000004000004040 01000000" },
            new object[] { (Action)(() => MsgSender.SendStopAttack(7, 1205, V123, V456)),
                "f0030000 0700000000000000 31323035 00*76 0000803f0000004000004040 000080400000a0400000c040" },
            new object[] { (Action)(() => MsgSender.SendDead(7, 1, 2, V123, 5, 1)),
                "f1030000 0700000000000000 0500000001000000 01000000 02000000 0000803f0000004000004040" },
            new object[] { (Action)(() => MsgSender.SendChangeWait(7, 1, V123, 0.5f)),
                "f5030000 0700000000000000 01000000 0000003f 0000803f 00000040 00000000" },
            new object[] { (Action)(() => MsgSender.SendEffect(2, 1, 2)), "f7030000 02000000 0000803f 00000040 00000000" },
            new object[] { (Action)(() => MsgSender.SendBeAttackedFlyMove(7, 0.5f, 3, V123, true)),
                "f8030000 0700000000000000 0000003f 03000000 01000000 0000803f0000004000004040" },
            new object[] { (Action)(() => MsgSender.SendLoadScene("abc")), "f9030000 616263 00*117" },
            new object[] { (Action)(() => MsgSender.SendAddMonster(4, 7, 1, 2, 9, V123, 3)),
                "fa030000 0700000000000000 01000000 02000000 0900000000000000 03000000 0000803f0000004000004040 04000000" },
            new object[] { (Action)(() => MsgSender.SendCrossClear(4, 7, 2)), "00040000 0700000000000000 04000000 00000000 02000000" },
            new object[] { (Action)(() => MsgSender.SendSetArea(7, 3)), "02040000 0700000000000000 03000000" },
            new object[] { (Action)(() => MsgSender.SendMultiplePVEEnd(1, 2, 3, 4)), "2f2c0000 01000000 02000000 03000000 04000000" },
            new object[] { (Action)(() => MsgSender.SendBuffers(7, Buffers(null, 1, 2, null, 3, 4, 5))),
                "04040000 0700000000000000 0a0000000b0000000c0000000d0000000e0000000f000000 140000001500000016000000170000001800000019000000 1e0000001f00000020000000210000002200000023000000" },
            new object[] { (Action)(() => MsgSender.SendBuffers(7, Buffers(1))), "04040000 0700000000000000 0a0000000b0000000c0000000d0000000e0000000f000000 00*48" },
        };

        // Status-effect entries whose six values are 10k .. 10k + 5; null stays a missing entry.
        static UnSafeBuffer_kx?[] Buffers(params int?[] entries)
        {
            return entries.Select(k => k.HasValue
                ? new UnSafeBuffer_kx { value0 = 10 * k.Value, value1 = 10 * k.Value + 1, value2 = 10 * k.Value + 2, value3 = 10 * k.Value + 3, value4 = 10 * k.Value + 4, value5 = 10 * k.Value + 5 }
                : (UnSafeBuffer_kx?)null).ToArray();
        }

        static string Expand(string hex)
        {
            var text = new StringBuilder();
            foreach (string piece in hex.Split(' '))
            {
                int star = piece.IndexOf('*');
                text.Append(star < 0 ? piece : string.Concat(Enumerable.Repeat(piece.Substring(0, star), int.Parse(piece.Substring(star + 1)))));
            }
            return text.ToString();
        }

        [Test]
        public void TheBattleEventsReachTheOtherClientByteForByte()
        {
            var guest = new NetClient();
            var received = new RecordingHandler();
            guest.SetMessageHandler(received);
            try
            {
                MsgSender.Send10109(900001);
                MsgSender.Send10601(1001);
                Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => server.Transcript().Any(l => l.Contains("id=10601"))));
                Assert.IsTrue(guest.Connect("127.0.0.1", server.port, null));
                Assert.IsTrue(TestServerProcess.Pump(guest, () => guest.GetState() == NetState.Connected));
                guest.Send(10109, new SocketStruct083 { Field1 = 900002 });
                guest.Send(10601, new SocketStruct091 { Field1 = 1001 });
                Assert.IsTrue(TestServerProcess.Pump(guest, () => server.Transcript().Count(l => l.Contains("id=10601")) == 2));
                MsgSender.SendBuffers(7, null);
                MsgSender.SendBuffers(0, Buffers(1));
                foreach (object[] row in EventRows)
                    ((Action)row[0])();
                Assert.IsTrue(TestServerProcess.Pump(guest, () => received.received.Count(r => r.id == 11101) >= EventRows.Length));
                var bodies = received.received.Where(r => r.id == 11101).Select(r => BitConverter.ToString(r.body).Replace("-", "").ToLowerInvariant());
                CollectionAssert.AreEqual(EventRows.Select(row => Expand((string)row[1])), bodies,
                    "a null list or no actor sends no status effects");
            }
            finally
            {
                guest.Disconnect();
            }
        }

        // On quitting the hub drops its client before the open screens send their closing requests:
        // each kind of sender answers false and logs the refusal, and nothing reaches the server.
        [Test]
        public void SendersRefuseOnceTheHubDroppedItsClient()
        {
            NetClient kept = Hub.netClient;
            bool logging = GameScripts.Helpers.DebugLogText.enabled;
            GameScripts.Helpers.DebugLogText.enabled = true;
            GameScripts.Helpers.DebugLogText.text = "";
            Hub.netClient = null;
            try
            {
                Assert.IsFalse(MsgSender.Send152(), "an empty body");
                Assert.IsFalse(MsgSender.Send12402(5), "a contract");
                Assert.DoesNotThrow(() => MsgSender.SendBuffers(7, Buffers(1)), "a raw battle event");
                StringAssert.Contains("message id 11416 after the network client was closed", GameScripts.Helpers.DebugLogText.text);
                StringAssert.Contains("message id 12402 after the network client was closed", GameScripts.Helpers.DebugLogText.text);
                StringAssert.Contains("message id 11101 after the network client was closed", GameScripts.Helpers.DebugLogText.text);
            }
            finally
            {
                Hub.netClient = kept;
                GameScripts.Helpers.DebugLogText.enabled = logging;
            }
            MsgSender.Send10107();
            CollectionAssert.AreEqual(new[] { "10107 SocketStruct083 {}" }, Received(1), "only the request sent after the client came back");
        }
    }
}
