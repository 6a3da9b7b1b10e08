// The handlers of the sign-in, enter-game, player value, item, record, progress, battle-room and
// result-code messages as one table: a body as the server encodes it and the hub before, then the
// hub fields after, the hub events raised in order and the requests the loopback test server
// received.
using System;
using System.Collections.Generic;
using System.Linq;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using GameNetTests;

namespace GameStateEngineTests
{
    [TestFixture]
    public partial class HandlerTableTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        TestServerProcess server;
        MsgDispatcher dispatcher;
        Action<string> savedLoader;
        ExlTable savedTexts;
        readonly List<string> loadedLevels = new List<string>();

        [SetUp]
        public void Connect()
        {
            server = new TestServerProcess("senders");
            Assert.IsTrue(Hub.netClient.Connect("127.0.0.1", server.port, null));
            Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Hub.netClient.GetState() == NetState.Connected));
            dispatcher = new MsgDispatcher();
            ScreenServices.Install();
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            Singleton<ExlTableSet>.instance.LoadAll();
            Hub.ResetState();
            Hub.selfInfo = new SocketStruct102 { Field1 = 77, Field3 = 5, Field12 = 10, Field30 = 10 };
            savedTexts = Singleton<ExlTableSet>.instance.messageTable;
            Singleton<ExlTableSet>.instance.messageTable = Texts();
            ExlColumnIndexes.Resolve(1);
            savedLoader = GameEventHub.levelLoader;
            loadedLevels.Clear();
            GameEventHub.levelLoader = loadedLevels.Add;
            MsgDispatcher.sceneResourceCheck = name => false;
        }

        [TearDown]
        public void Close()
        {
            Hub.netClient.Disconnect();
            GameEventHub.levelLoader = savedLoader;
            MsgDispatcher.sceneResourceCheck = name => Application.CanStreamedLevelBeLoaded(name);
            Singleton<ExlTableSet>.instance.messageTable = savedTexts;
            ExlColumnIndexes.Resolve(1);
            GameEventHub.loginReturnPending = false;
            server.Dispose();
        }

        // Texts of the chat, the value notices, the item notices and three result codes; targets 3.
        static ExlTable Texts()
        {
            var rows = new[]
            {
                Row(30, "from {0}: {1}"), Row(31, "to {0}: {1}"), Row(32, "{0}: {1}"), Row(1002, "+{0}"), Row(1003, "-{0}"),
                Row(101, "got {0} x{1}"), Row(104, "lost {0} x{1}"), Row(-500, "needs {0} and {1}"), Row(-501, null), Row(9550, "full"),
                Row(9406, "wait "), Row(9407, " s"), Row(9597, "the battle ends"), Row(9418, "gone in "), Row(9419, " min"),
                Row(9200, "friends changed"), Row(9122, "listed"), Row(0, "not yet"),
            };
            var table = new ExlTable(rows, new Dictionary<string, int> { { "id", 0 }, { "text", 1 }, { "targets", 2 }, { "kind", 3 } });
            table.BuildIdIndex();
            return table;
        }

        static ExlRow_kx Row(int id, string text) { return new ExlRow_kx(new object[] { id, text, 3, 1 }); }

        static Message_kx Frame<T>(int id, T body) { return new Message_kx(id, 0, MessageSerializer.Serialize(body)); }

        // The enter-game message: the snapshot is its first reference field.
        static Message_kx EnterFrame(SocketStruct204 snapshot) { return Frame(10110, new SocketStruct207 { Field1 = snapshot }); }

        List<string> Dispatch(Message_kx frame)
        {
            using (var events = new HubEventRecorder(Hub))
            {
                dispatcher.Handle(frame);
                return events.raised;
            }
        }

        // The request ids the server has received once the marker request 11503 arrived after them.
        List<int> Requests()
        {
            MsgSender.Send239();
            List<int> ids = null;
            Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => (ids = server.ReceivedIds()).Contains(11503)));
            return ids.TakeWhile(id => id != 11503).ToList();
        }

        static SocketStruct204 Snapshot(int level)
        {
            var snapshot = new SocketStruct204
            {
                Field1 = new SocketStruct088 { Field1 = 9 },
                Field2 = new SocketStruct102
                {
                    Field1 = 900001, Field2 = "Tester", Field3 = level, Field11 = 20, Field25 = 20,
                    Field34 = new SocketStruct150 { Field1 = 1, Field2 = 7, Field3 = 8 }
                },
                Field3 = new SocketStruct180(),
                Field17 = 4,
                Field22 = "welcome",
                Field24 = new SocketStruct082(),
            };
            snapshot.Field3.Field1.Add(new SocketStruct185 { Field1 = 5001, Field2 = 1, Field3 = new SocketStruct094 { Field1 = 1001, Field2 = 1, Field3 = "" } });
            snapshot.Field24.Field1.AddRange(new[] { 3, 4 });
            return snapshot;
        }

        static readonly object[][] AddressCases =
        {
            new object[] { "127.0.0.2|127.0.0.3:9000", 1, "127.0.0.3", 9000, true },
            new object[] { "127.0.0.2|127.0.0.3:9000", 0, "127.0.0.2", 9000, true },
            new object[] { "127.0.0.2|127.0.0.3:9000", 5, "127.0.0.2", 9000, true },
            new object[] { "one.host:9001", 1, "one.host", 9001, true },
            new object[] { "no-colon", 0, "old", 1, false },
            new object[] { "old2:99999", 0, "old", 1, false },
            new object[] { "a|b|c:9002", 0, "old", 1, false },
            new object[] { "a|:9002", 0, "old", 1, false },
            new object[] { "a:9x", 0, "old", 1, false },
            // Hosts that no name service should be asked about.
            new object[] { "\u00022\u0003.0.0.1|127.0.0.1:1", 1, "old", 1, false },
            new object[] { "127.0.0.1 7:80", 0, "old", 1, false },
            new object[] { "a..b:80", 0, "old", 1, false },
            new object[] { "-a.b:80", 0, "old", 1, false },
            new object[] { "h\u00e9te:80", 0, "old", 1, false },
        };

        [TestCaseSource("AddressCases")]
        public void TheGameServerAddressIsStoredWholeOrNotAtAll(string text, int lineIndex, string host, int port, bool raised)
        {
            ServerAddressConfig.GameHost = "old";
            ServerAddressConfig.GamePort = 1;
            Singleton<ResourceModeConfig>.instance.lineIndex = lineIndex;
            List<string> events = Dispatch(Frame(10103, new SocketStruct090 { Field1 = text }));
            Singleton<ResourceModeConfig>.instance.lineIndex = 0;
            Assert.AreEqual(host, ServerAddressConfig.GameHost);
            Assert.AreEqual(port, ServerAddressConfig.GamePort);
            CollectionAssert.AreEqual(raised ? new[] { "Signal037()" } : new string[0], events);
        }

        [Test]
        public void AServerTimeOfZeroOrLessChangesAndSendsNothing()
        {
            Hub.serverClock.SetServerStamp(123);
            foreach (long stamp in new[] { 0L, -5L })
                CollectionAssert.IsEmpty(Dispatch(Frame(10105, new SocketStruct084 { Field1 = stamp })));
            Assert.AreEqual(123, Hub.serverClock.GetServerStamp());
            CollectionAssert.IsEmpty(Requests());
        }

        [Test]
        public void ARoleCreatedCountsOnItsServerAndEntersWithAllSixtyFourBits()
        {
            PlayerPrefs.StoreInt(GameEventHub.LastServerKey, 3);
            ServerAddressConfig.ServerText = "10.0.0.1";
            Func<int, string, StructServerInfo> server = (number, address) => new StructServerInfo { Field1 = number, Field3 = address };
            var first = new StructServerGroup { Field1 = 1 };
            first.Field2.AddRange(new[] { server(3, "10.0.0.9:1"), server(4, "10.0.0.1:1"), server(3, "10.0.0.1:1"), server(3, "10.0.0.1:2") });
            var second = new StructServerGroup { Field1 = 2 };
            second.Field2.Add(server(3, "10.0.0.1:3"));
            var groups = new List<StructServerGroup> { first, second };
            Hub.accountServers = groups;
            Func<int[]> counts = () => groups.SelectMany(g => g.Field2.Select(s => s.Field5)).ToArray();
            long id = (1L << 40) + 7;
            Dispatch(Frame(10107, new SocketStruct093 { Field1 = id }));
            Assert.AreEqual(new[] { 0, 0, 1, 0, 1 }, counts(), "each group's first server of the id on the configured host");
            Assert.AreEqual(id.ToString(), PlayerPrefs.GetString(GameEventHub.LastRoleKey));
            Assert.AreEqual(id, Hub.Roles.Last().Field1);
            CollectionAssert.AreEqual(new[] { 10109 }, Requests());

            // Deleting decreases the first group's server only.
            List<string> events = Dispatch(Frame(10108, new SocketStruct084 { Field1 = id }));
            CollectionAssert.AreEqual(new[] { "Signal185(0)" }, events);
            Assert.AreEqual(new[] { 0, 0, 0, 0, 1 }, counts());
            PlayerPrefs.DeleteKey(GameEventHub.LastServerKey);
        }

        [Test]
        public void ADeletedRoleRemovesOnlyTheFirstRecordOfItsId()
        {
            var first = new SocketStruct093 { Field1 = 5, Field2 = "a" };
            var second = new SocketStruct093 { Field1 = 5, Field2 = "b" };
            Hub.Roles.AddRange(new[] { first, second });
            Dispatch(Frame(10108, new SocketStruct084 { Field1 = 5 }));
            CollectionAssert.AreEqual(new[] { second }, Hub.Roles);
        }

        [Test]
        public void TheSnapshotFillsTheHubAndSendsTheFirstRequest()
        {
            Hub.remainingCounts.value10228 = 0;
            SocketStruct204 first = Snapshot(5);
            first.Field9 = new SocketStruct197();
            first.Field9.Field1.Add(new SocketStruct100 { Field1 = 100, Field2 = 4 });
            first.Field6.Add(new StructKeyValue { Field1 = 2, Field2 = 6 });
            first.Field20 = new SocketStruct255();
            first.Field20.Field1.Add(new StructItemCount { Field1 = 5, Field2 = 1, Field3 = 2 });
            List<string> events = Dispatch(EnterFrame(first));
            Assert.AreEqual(4, Hub.questManager.GetCounter100(), "the quest counters load");
            Assert.AreEqual("Tester", Hub.Player.Field2);
            Assert.AreEqual(900001, Singleton<PlayerIdHolder>.instance.playerId);
            SocialProfile profile = Hub.socialProfile;
            Assert.AreEqual(new object[] { "Tester", 900001L, 5 }, new object[] { profile.name, profile.ownId, profile.level },
                            "the friends' profile comes from the player record");
            Assert.AreEqual(9, Hub.playerHeader.Field1);
            CollectionAssert.AreEqual(new[] { 3, 4 }, Hub.UnlockIds);
            Assert.AreEqual(4, Hub.enterValue);
            Assert.AreEqual("welcome", GameEventHub.noticeText);
            CollectionAssert.IsEmpty(Hub.unlockStates, "absent lists are empty");
            Assert.AreEqual(new[] { 5, 1, 2 }, Hub.keyedCounters.SelectMany(c => new[] { c.Field1, c.Field2, c.Field3 }).ToArray(),
                            "the keyed counters keep all three values");
            Assert.AreEqual(6, Hub.progressBook.keyedEntries.Single(e => e.Field1 == 2).Field2, "the progress entries load");
            ClientItem item;
            Assert.IsTrue(Hub.clientItemMap.TryGetItem(5001, out item));
            Assert.AreEqual(1, item.position);
            Assert.AreSame(item, Hub.inventory.GetItemAtPosition(1));
            Assert.Contains("Signal173()", events);
            CollectionAssert.IsEmpty(loadedLevels);
            CollectionAssert.AreEqual(new[] { 10203 }, Requests());

            Assert.AreEqual(new[] { 1, 7, 8 }, new[] { Hub.returnPoint.valueA, Hub.returnPoint.valueB, Hub.returnPoint.valueC });

            // A second snapshot starts from a fresh player: the old item is gone; a return record
            // without a scene leaves the return point.
            SocketStruct204 second = Snapshot(5);
            second.Field3 = null;
            second.Field2.Field34 = new SocketStruct150 { Field1 = 2, Field2 = 0, Field3 = 3 };
            Dispatch(EnterFrame(second));
            Assert.IsFalse(Hub.clientItemMap.TryGetItem(5001, out item));
            CollectionAssert.IsEmpty(Hub.progressBook.keyedEntries, "the first snapshot's progress entries are gone");
            CollectionAssert.AreEqual(new[] { 3, 4 }, Hub.UnlockIds);
            Assert.AreEqual(0, Hub.questManager.GetCounter100(), "without quest lists the quests start anew");
            Assert.AreEqual(7, Hub.returnPoint.valueB);
        }

        [Test]
        public void ASnapshotWithoutItsPlayerRecordOrCutShortLeavesTheHubAsItWas()
        {
            Dispatch(EnterFrame(Snapshot(5)));
            SocketStruct204 broken = Snapshot(5);
            broken.Field2 = null;
            CollectionAssert.IsEmpty(Dispatch(EnterFrame(broken)));
            CollectionAssert.IsEmpty(Dispatch(EnterFrame(null)), "no snapshot at all");
            Assert.AreEqual("Tester", Hub.Player.Field2);

            // A cut body fails in decoding (the frame reader logs it), before anything changes.
            byte[] whole = MessageSerializer.Serialize(new SocketStruct207 { Field1 = Snapshot(7) }).ToArray();
            var cut = new System.IO.MemoryStream();
            cut.Write(whole, 0, whole.Length - 3);
            Assert.That(() => dispatcher.Handle(new Message_kx(10110, 0, cut)), Throws.Exception);
            Assert.AreEqual(5, Hub.Player.Field3);
            ClientItem item;
            Assert.IsTrue(Hub.clientItemMap.TryGetItem(5001, out item));
        }

        [TestCase(true)]
        [TestCase(false)]
        public void ANewcomerEntersTheFirstSceneOrAsksTheServerForIt(bool resource)
        {
            MsgDispatcher.sceneResourceCheck = name => resource;
            Dispatch(EnterFrame(Snapshot(1)));
            Assert.AreEqual(GameEventHub.NewcomerStateOn, Hub.newcomerState);
            if (resource)
            {
                CollectionAssert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loadedLevels);
                Assert.AreEqual(MsgDispatcher.DefaultNewcomerScene, Hub.targetSceneName);
                Assert.AreEqual(MsgDispatcher.NewcomerSceneKind, Hub.currentScene);
                CollectionAssert.AreEqual(new[] { 10203 }, Requests());
            }
            else
            {
                CollectionAssert.IsEmpty(loadedLevels);
                CollectionAssert.AreEqual(new[] { 10203, 10601, 10404 }, Requests());
            }
        }

        [Test]
        public void ChatLinesAreLoggedAndAnnouncedByChannelWithTheirMarkupEscaped()
        {
            Hub.chatLog.Clear();
            var rows = new[]
            {
                new SocketStruct213 { Field1 = 5, Field2 = "hi [ff0000]red[-]", Field3 = "Ann", Field7 = 1 },
                new SocketStruct213 { Field1 = 5, Field2 = "psst", Field3 = "Ann", Field6 = "Me", Field7 = 3 },
                new SocketStruct213 { Field1 = 77, Field2 = "back", Field3 = "Me", Field6 = "Ann", Field7 = 3 },
                new SocketStruct213 { Field1 = 5, Field2 = "quiet", Field3 = "Ann", Field7 = 4 },
            };
            var events = rows.SelectMany(line => Dispatch(Frame(10114, line))).Where(e => e.StartsWith("TextForTarget", StringComparison.Ordinal)).ToList();
            CollectionAssert.AreEqual(new[]
            {
                "TextForTarget(1,Ann: hi [\u200Bff0000]red[\u200B-],1)",
                "TextForTarget(3,from Ann: psst,1)",
                "TextForTarget(3,to Ann: back,1)",
            }, events);
            Assert.AreEqual(4, Hub.chatLog.Count);
        }

        [Test]
        public void PlayerValuesAreStoredAndAnnouncedInOrder()
        {
            CollectionAssert.AreEqual(new[] { "TextMessage(1003,-0,1)", "Signal141()" }, Dispatch(Frame(10206, new SocketStruct084 { Field1 = 10 })));
            CollectionAssert.AreEqual(new[] { "TextMessage(1002,+4,1)", "Signal141()" }, Dispatch(Frame(10206, new SocketStruct084 { Field1 = 14 })));
            Assert.AreEqual(14, Hub.Player.Field12);
            CollectionAssert.AreEqual(new[] { "Signal138()", "Signal135()" }, Dispatch(Frame(10209, new SocketStruct084 { Field1 = 10 })));
            CollectionAssert.AreEqual(new[] { "Signal137()", "Signal135()" }, Dispatch(Frame(10209, new SocketStruct084 { Field1 = 11 })));
            Assert.AreEqual(11, Hub.Player.Field30);
            CollectionAssert.AreEqual(new[] { "Signal034(1)" }, Dispatch(Frame(10233, new SocketStruct084 { Field1 = (1L << 32) + 1 })));
            Assert.AreEqual(1, Hub.Player.Field15);
        }

        static SocketStruct084 Long(long value) { return new SocketStruct084 { Field1 = value }; }
        static SocketStruct092 Int(int value) { return new SocketStruct092 { Field1 = value }; }

        // (message, events, the stored value as the hub reads it afterwards).
        static object[][] ValueRows()
        {
            return new[]
            {
                new object[] { Frame(10207, Long(1L << 40)), new[] { "Signal140(False)" }, (Func<long>)(() => Hub.Player.Field4), 1L << 40 },
                new object[] { Frame(10208, Long(7)), new[] { "Signal140(True)", "LevelProgressChanged()", "FeatureStateChanged()" }, (Func<long>)(() => Hub.Player.Field3), 7L },
                // Bag 4 is the storage: the hub's storage model, its first follower, announces itself first.
                new object[] { Frame(10221, Int(30)), new[] { "StorageChanged()", "Signal148()" }, (Func<long>)(() => Hub.inventory.GetBag4().slots.Count), 30L },
                new object[] { Frame(10237, Int(-3)), new[] { "Signal029(-3)", "Signal220(-3)" }, (Func<long>)(() => Hub.Player.Field37), -3L },
                new object[] { Frame(10238, Long((1L << 32) + 5)), new[] { "Signal017()", "LevelProgressChanged()" }, (Func<long>)(() => Hub.Player.Field40), 5L },
                new object[] { Frame(10240, Int(8)), new[] { "Signal005()" }, (Func<long>)(() => Hub.Player.Field43), 8L },
                new object[] { Frame(10802, Int(12)), new[] { "Signal149()" }, (Func<long>)(() => Hub.inventory.GetBag2().slots.Count), 12L },
                new object[] { Frame(11909, Int(9)), new[] { "Signal004()" }, (Func<long>)(() => Hub.value11909), 9L },
                new object[] { Frame(10210, Long(3)), new[] { "Signal131()", "Signal136()" }, (Func<long>)(() => Hub.Player.Field14), 3L },
                new object[] { Frame(10211, Long((1L << 32) + 2)), new[] { "Signal133()" }, (Func<long>)(() => Hub.Player.Field16), 2L },
                new object[] { Frame(11503, Long(4)), new[] { "Signal089()" }, (Func<long>)(() => (long)Hub.floatA), 4L },
                new object[] { Frame(11505, Long(6)), new[] { "Signal090()" }, (Func<long>)(() => Hub.countdownValue), 6L },
                new object[] { Frame(11504, Long(5)), new[] { "Signal091()" }, (Func<long>)(() => GameEventHub.staticLongC), 5L },
                new object[] { Frame(20411, Long(5)), new[] { "Signal092(5)" }, (Func<long>)(() => GameEventHub.staticLongC), 0L },
            };
        }

        [Test]
        public void ANewLevelIsAnnouncedForTheLocalActorOnceThereIsOne()
        {
            LocalPlayerInfo before = Hub.localPlayerInfo;
            Hub.localPlayerInfo = new LocalPlayerInfo(77, 8, "Me", 1);
            try
            {
                CollectionAssert.Contains(Dispatch(Frame(10208, Long(9))), "levelChangedEvent(77,9)");
            }
            finally
            {
                Hub.localPlayerInfo = before;
            }
        }

        [Test]
        public void ValuesAreStoredThenAnnounced()
        {
            foreach (object[] row in ValueRows())
            {
                var frame = (Message_kx)row[0];
                string id = frame.messageId.ToString();
                List<string> events = Dispatch(frame);
                CollectionAssert.AreEqual((string[])row[1], events.Where(e => !e.StartsWith("TextMessage(", StringComparison.Ordinal)), id);
                Assert.AreEqual((long)row[3], ((Func<long>)row[2])(), id);
            }
        }

        [Test]
        public void AnItemInNoSlotLeavesTheInventoryAndStillLeavesTheMap()
        {
            var item = new ClientItem { uniqueId = 42 };
            Hub.clientItemMap.Add(42, item);
            var resident = new ClientItem { uniqueId = 43 };
            Hub.clientItemMap.Add(43, resident);
            Hub.inventory.PutItem(0, resident);
            List<string> events = Dispatch(Frame(10218, new SocketStruct186 { Field1 = 42, Field3 = true }));
            CollectionAssert.AreEqual(new[] { "Signal175(ClientItem,-1)" }, events);
            ClientItem found;
            Assert.IsFalse(Hub.clientItemMap.TryGetItem(42, out found));
            Assert.AreSame(resident, Hub.inventory.GetItemAtPosition(0));
            CollectionAssert.IsEmpty(Dispatch(Frame(10218, new SocketStruct186 { Field1 = 99 })), "an unknown item changes nothing");
        }

        [Test]
        public void TheSocketAnswersMarkTheItemsSocketAndAComposeClearsTheFirstTwoMaterials()
        {
            var sword = new ClientItem();
            Assert.IsTrue(sword.Init(1001, 1, 0, "lvl0#gems0,0,0;1,0,0;2,1,2001;3,0,0;4,0,0;5,0,0", true));
            sword.uniqueId = 77;
            Hub.clientItemMap.Add(77, sword);
            CollectionAssert.AreEqual(new[] { "Signal059(77,1)" }, Dispatch(Frame(10805, new SocketStruct042 { Field1 = 77, Field2 = 1 })));
            Assert.IsTrue(sword.enhance.sockets[1].isOpen);
            CollectionAssert.AreEqual(new[] { "Signal060(77,2002,0)" }, Dispatch(Frame(10803, new SocketStruct040 { Field1 = 77, Field2 = 0, Field3 = 2002 })));
            Assert.IsTrue(sword.enhance.sockets[0].isOpen);
            Assert.AreEqual(2002, sword.enhance.sockets[0].gemId);
            CollectionAssert.AreEqual(new[] { "Signal061(77,2)" }, Dispatch(Frame(10804, new SocketStruct048 { Field1 = 77, Field2 = 2 })));
            Assert.AreEqual(0, sword.enhance.sockets[2].gemId);
            Assert.IsTrue(sword.enhance.sockets[2].isOpen);
            CollectionAssert.AreEqual(new[] { "Signal060(99,2001,0)" }, Dispatch(Frame(10803, new SocketStruct040 { Field1 = 99, Field3 = 2001 })),
                                      "an item the map does not hold: only the event");

            var material = new ClientItem();
            ItemWorkbench workbench = Hub.modelC;
            workbench.firstMaterial = workbench.secondMaterial = workbench.thirdMaterial = workbench.composeResult = material;
            CollectionAssert.AreEqual(new[] { "Signal058()" }, Dispatch(new Message_kx(10801, 0, new System.IO.MemoryStream())));
            Assert.IsNull(workbench.firstMaterial);
            Assert.IsNull(workbench.secondMaterial);
            Assert.AreSame(material, workbench.thirdMaterial);
            Assert.AreSame(material, workbench.composeResult);
        }

        [Test]
        public void ItemsGainedMovedAndCountedFollowTheMapAndTheInventory()
        {
            var gained = new SocketStruct185 { Field1 = 7001, Field2 = 2, Field3 = new SocketStruct094 { Field1 = 5001, Field2 = 3, Field3 = "" } };
            List<string> events = Dispatch(Frame(10215, gained));
            ClientItem item;
            Assert.IsTrue(Hub.clientItemMap.TryGetItem(7001, out item));
            Assert.AreEqual(7001, item.uniqueId);
            Assert.AreSame(item, Hub.inventory.GetItemAtPosition(2));
            CollectionAssert.AreEqual(new[] { "TextMessage(101,got " + item.GetColoredName() + " x3,1)", "Signal174(ClientItem)" }, events);
            Assert.AreEqual(0, Hub.guidePopUpManager.candidates.Count, "a common potion is due no guide");

            // A sword of quality 3 with an equipment row and its slot empty: an item guide (type 8).
            ExlTableSet tables = Singleton<ExlTableSet>.instance;
            ExlTable savedTriggers = tables.configTable040;
            tables.configTable040 = new ExlTable(new[] { new ExlRow_kx(new object[] { 6, -1, 8, 0, -1, "4", "1~99", 0 }) },
                new Dictionary<string, int> { { "id", 0 }, { "guideId", 1 }, { "triggerType", 2 }, { "triggerValue", 3 }, { "requiredQuest", 4 }, { "guideTextIds", 5 }, { "parameter", 6 }, { "highlight", 7 } });
            ExlColumnIndexes.Resolve(40);
            Dispatch(Frame(10215, new SocketStruct185 { Field1 = 7002, Field2 = 3, Field3 = new SocketStruct094 { Field1 = 1001, Field2 = 1, Field3 = "" } }));
            GameScripts.GameData.Guides.GuideCandidate due = Hub.guidePopUpManager.candidates.Single();
            Assert.AreEqual(new object[] { 8, "1001", "7002" }, new object[] { due.type, due.param, due.itemUidText });
            Hub.guidePopUpManager.ClearCandidates();
            tables.configTable040 = savedTriggers;
            ExlColumnIndexes.Resolve(40);

            CollectionAssert.AreEqual(new[] { "Signal178(ClientItem,2)" }, Dispatch(Frame(10216, new SocketStruct015 { Field1 = 7001, Field2 = 4 })));
            Assert.AreSame(item, Hub.inventory.GetItemAtPosition(4));
            Assert.IsNull(Hub.inventory.GetItemAtPosition(2));
            // Into the storage (bag 4) and back: the storage model follows, once for each move.
            int stored = 4 << 12 | 3;
            CollectionAssert.AreEqual(new[] { "StorageChanged()", "Signal178(ClientItem,4)" }, Dispatch(Frame(10216, new SocketStruct015 { Field1 = 7001, Field2 = stored })));
            StorageRecord storage = Hub.storageModel.records.Single();
            Assert.AreEqual(new object[] { 4, 1L }, new object[] { storage.slotCount, Hub.storageModel.amount });
            Assert.AreSame(item, storage.items.Single());
            CollectionAssert.AreEqual(new[] { "StorageChanged()", "Signal178(ClientItem," + stored + ")" }, Dispatch(Frame(10216, new SocketStruct015 { Field1 = 7001, Field2 = 4 })));
            Assert.AreEqual(0L, Hub.storageModel.amount);

            CollectionAssert.AreEqual(new[] { "Signal176(ClientItem,0)" }, Dispatch(Frame(10217, new SocketStruct187 { Field1 = 7001, Field2 = 3 })), "unchanged: no notice");
            CollectionAssert.AreEqual(new[] { "TextMessage(104,lost " + item.GetName() + " x2,1)", "Signal176(ClientItem,-2)" },
                                      Dispatch(Frame(10217, new SocketStruct187 { Field1 = 7001, Field2 = 1 })));
            CollectionAssert.AreEqual(new[] { "Signal176(ClientItem,4)" }, Dispatch(Frame(10217, new SocketStruct187 { Field1 = 7001, Field2 = 5, Field3 = true })), "quiet");
            Assert.AreEqual(5, item.valueA);
        }

        [Test]
        public void AnItemKeepsItsLinkedRecordAndAnUnknownItemChangesNothing()
        {
            var item = new ClientItem { uniqueId = 42 };
            Hub.clientItemMap.Add(42, item);
            var link = new SocketStruct245 { Field1 = 42, Field2 = new SocketStruct087 { Field1 = 1, Field2 = 2, Field3 = 3 } };
            CollectionAssert.AreEqual(new[] { "Signal179(ClientItem)" }, Dispatch(Frame(10220, link)));
            Assert.AreEqual(3, ((SocketStruct087)item.linkedData).Field3);
            link.Field1 = 99;
            CollectionAssert.IsEmpty(Dispatch(Frame(10220, link)));
        }

        static SocketStruct093 Member(long id, int third, int fifth) { return new SocketStruct093 { Field1 = id, Field3 = third, Field5 = fifth }; }

        // (message, events in order): the relays of scene members, progress and rewards.
        static object[][] RelayRows()
        {
            var rewards = new SocketStruct334 { Field1 = 1, Field2 = 2 };
            rewards.Field3.Add(new StructReward { Field1 = 1, Field2 = 5, Field3 = 1 });
            return new[]
            {
                new object[] { Frame(10405, new SocketStruct083 { Field1 = (1L << 40) + 3 }), new[] { "Signal094(1099511627779)" } },
                new object[] { Frame(10408, Member((1L << 32) + 7, 4, 5)), new[] { "Signal106(7,1,5)" } },
                new object[] { Frame(10409, Member(-2, 4, 5)), new[] { "Signal107(-2,-1,4)" } },
                new object[] { Frame(10307, new S2CStructLifeStoneMerge { Field1 = 1 }), new[] { "LifeStoneMergeReceived(S2CStructLifeStoneMerge)" } },
                new object[] { new Message_kx(10310, 0, new System.IO.MemoryStream()), new[] { "Signal006()" } },
                new object[] { Frame(20401, rewards), new[] { "Signal008(2,1,List`1)", "PairGrantClaimed(2,1,List`1)" } },
            };
        }

        [Test]
        public void RelaysAnnounceTheirValuesInTheirOrder()
        {
            foreach (object[] row in RelayRows())
            {
                var frame = (Message_kx)row[0];
                CollectionAssert.AreEqual((string[])row[1], Dispatch(frame), frame.messageId.ToString());
            }
        }

        [Test]
        public void TheAchievementBookHearsItsPointsCutToThirtyTwoBitsAndAClaimsRewards()
        {
            var heard = new List<object>();
            Action<int> points = v => heard.Add(v);
            Action<List<StructReward>> rewards = list => heard.Add(list.Count + " x" + list[0].Field3);
            Hub.achievementBook.PointsChanged += points;
            Hub.achievementBook.RewardsReceived += rewards;
            try
            {
                CollectionAssert.IsEmpty(Dispatch(Frame(10239, Long((1L << 32) + 9))));
                var claimed = new StructRewardList();
                claimed.Field1.Add(new StructReward { Field1 = 2, Field3 = 200 });
                Dispatch(Frame(20202, claimed));
            }
            finally
            {
                Hub.achievementBook.PointsChanged -= points;
                Hub.achievementBook.RewardsReceived -= rewards;
            }
            Assert.AreEqual(9, Hub.Player.Field41, "the points are kept in the player record");
            CollectionAssert.AreEqual(new object[] { 9, "1 x200" }, heard);
        }

        [Test]
        public void TheBattleRoomKeepsItsValuesCutToThirtyTwoBits()
        {
            Hub.battleRoomState.flag = true;
            CollectionAssert.IsEmpty(Dispatch(Frame(10429, Int(6))));
            CollectionAssert.AreEqual(new[] { "Signal001()" }, Dispatch(Frame(11509, new SocketStruct054 { Field1 = (1L << 32) + 8, Field2 = -9 })));
            BattleRoomState room = Hub.battleRoomState;
            Assert.AreEqual(new[] { 6, 8, -9 }, new[] { room.valueA, room.valueB, room.valueC });
            Assert.IsFalse(room.flag);
            CollectionAssert.AreEqual(new[] { "ItemCountStrReceived(StructItemCountStr)" }, Dispatch(Frame(11508, new StructItemCountStr { Field1 = "7" })));
            Hub.ResetState();
            Assert.AreEqual(0, Hub.battleRoomState.valueB);
        }

        [Test]
        public void TheTimedEventTakesItsLaterValueFirstAndItsEndClosesBothWindows()
        {
            ServerTimedRecord record = Hub.serverTimedRecord;
            CollectionAssert.AreEqual(new[] { "Signal013()" }, Dispatch(Frame(22002, new StructItemCount { Field1 = 4, Field2 = 5, Field3 = 6 })));
            Assert.AreEqual(new[] { 6, 4 }, new[] { record.valueA, record.valueB });
            record.detailActive = true;
            record.detailOpen = true;
            record.flagD = false;
            CollectionAssert.IsEmpty(Dispatch(new Message_kx(22005, 0, new System.IO.MemoryStream())));
            Assert.AreEqual(new[] { false, false, true }, new[] { record.detailActive, record.detailOpen, record.flagD });
        }

        [Test]
        public void TheProgressBookTakesItsValuesByPositionAndItsItemsAnew()
        {
            var first = new SocketStruct216();
            first.Field1.AddRange(new[] { 11, 12 });
            first.Field2.AddRange(new[] { 5, 6, 7 });
            CollectionAssert.AreEqual(new[] { "Signal127(null,0)" }, Dispatch(Frame(10301, first)));
            var second = new SocketStruct216();
            second.Field1.Add(13);
            second.Field2.Add(8);
            Dispatch(Frame(10301, second));
            CollectionAssert.AreEqual(new[] { 8, 6, 7 }, Hub.progressBook.fixedValues);
            CollectionAssert.AreEqual(new[] { 13 }, Hub.progressBook.itemIds);
        }

        static SocketStruct216 Book(int value, int id)
        {
            var book = new SocketStruct216();
            book.Field1.Add(id);
            book.Field2.Add(value);
            return book;
        }

        // 10304 to 10306 rebuild as 10301 does and announce with their list and kind; 10304's code 1
        // asks for 10311, any other code shows its text; without the rebuild nothing changes.
        [Test]
        public void TheProgressResultsRebuildTheBookAndAnnounceTheirListOrCode()
        {
            Assert.AreEqual("Signal127(null,0)", Dispatch(Frame(10304, new SocketStruct062 { Field1 = Book(21, 31), Field2 = 1 })).Single());
            CollectionAssert.AreEqual(new[] { 21 }, Hub.progressBook.fixedValues);
            CollectionAssert.AreEqual(new[] { 31 }, Hub.progressBook.itemIds);
            Assert.AreEqual(1, Hub.storageModel.rewardItems.Count, "the storage's reward list follows the book's items");

            List<string> shown = Dispatch(Frame(10304, new SocketStruct062 { Field1 = Book(22, 32) }));
            CollectionAssert.AreEqual(new[] { "Signal127(null,0)", "TextMessage(0,not yet,1)" }, shown, "code 0 shows text 0");

            var fifth = new SocketStruct220 { Field1 = Book(23, 33) };
            fifth.Field2.AddRange(new[] { 4, 5 });
            var announced = new List<object>();
            Signal127Handler keep = (list, kind) => announced.Add(list);
            Hub.Signal127 += keep;
            try
            {
                CollectionAssert.AreEqual(new[] { "Signal127(List`1,1)" }, Dispatch(Frame(10305, fifth)));
                var sixth = new SocketStruct220 { Field1 = Book(24, 34) };
                CollectionAssert.AreEqual(new[] { "Signal127(List`1,2)" }, Dispatch(Frame(10306, sixth)));
            }
            finally
            {
                Hub.Signal127 -= keep;
            }
            CollectionAssert.AreEqual(new[] { 4, 5 }, (List<int>)announced[0], "10305 announces its list");
            CollectionAssert.IsEmpty((List<int>)announced[1]);
            CollectionAssert.AreEqual(new[] { 24 }, Hub.progressBook.fixedValues);

            var log = new LogRecorder();
            log.Start();
            try
            {
                foreach (int id in new[] { 10304, 10305, 10306 })
                    CollectionAssert.IsEmpty(Dispatch(Frame(id, new SocketStruct062 { Field2 = 1 })), id + " without its book");
            }
            finally
            {
                log.Stop();
            }
            Assert.AreEqual(3, log.messages.Count(m => m.Contains("without its rebuilt book")));
            CollectionAssert.AreEqual(new[] { 34 }, Hub.progressBook.itemIds);
            CollectionAssert.AreEqual(new[] { 10311 }, Requests(), "only code 1 with its book sends the follow-up request");
        }

        static SocketStruct217 Keyed(params long[] pairs)
        {
            var list = new SocketStruct217();
            for (int i = 0; i + 1 < pairs.Length; i += 2)
                list.Field1.Add(new StructKeyValue { Field1 = pairs[i], Field2 = pairs[i + 1] });
            return list;
        }

        // 10303 loads the keyed entries anew, 10302 changes the values of the keys the book has.
        [Test]
        public void TheKeyedProgressEntriesAreLoadedThenUpdatedByKey()
        {
            CollectionAssert.AreEqual(new[] { "Signal128()" }, Dispatch(Frame(10303, Keyed(1, 10, 2, 20, 1, 30))));
            CollectionAssert.AreEqual(new[] { "Signal128()" }, Dispatch(Frame(10302, Keyed(1, 11, 9, 90))));
            CollectionAssert.AreEqual(new[] { "1=11", "2=20", "1=11" }, Hub.progressBook.keyedEntries.Select(e => e.Field1 + "=" + e.Field2));
            Dispatch(Frame(10303, Keyed(5, 50)));
            CollectionAssert.AreEqual(new[] { "5=50" }, Hub.progressBook.keyedEntries.Select(e => e.Field1 + "=" + e.Field2));
        }

        [Test]
        public void SceneMembersAreReplacedOnlyByAWholeMessage()
        {
            Hub.sceneMembers.Clear();
            Hub.sceneMembers.Add(new SocketStruct093 { Field1 = 1 });
            var broken = new SocketStruct243 { Field1 = 3 };
            broken.Field2.Add(new SocketStruct093 { Field1 = 2 });
            CollectionAssert.IsEmpty(Dispatch(Frame(10201, broken)));
            Assert.AreEqual(1, Hub.sceneMembers.Single().Field1, "a message without its position changes nothing");

            var scene = new SocketStruct243 { Field1 = 3, Field3 = new SocketStruct087 { Field1 = 1, Field2 = 2, Field3 = 3 } };
            scene.Field2.Add(new SocketStruct093 { Field1 = 2 });
            CollectionAssert.AreEqual(new[] { "Signal100()" }, Dispatch(Frame(10201, scene)).Where(e => e.StartsWith("Signal100", StringComparison.Ordinal)));
            Assert.AreEqual(new long[] { 2 }, Hub.sceneMembers.Select(m => m.Field1).ToArray());
            Assert.AreEqual(new Vector3(3, 2, 1), GameEventHub.sceneEntryPosition);
            Assert.AreEqual(3, GameEventHub.sceneEntryValue);
            CollectionAssert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loadedLevels, "a player above level 1 enters the first scene");

            CollectionAssert.AreEqual(new[] { "Signal093()" }, Dispatch(Frame(10202, new SocketStruct093 { Field1 = 9 })));
            Assert.AreEqual(2, Hub.sceneMembers.Count);
        }

        [Test]
        public void AStageEntersTheBattleSceneAndItsResultKeepsTheRewards()
        {
            Hub.sceneChoice.mode = 2;
            Hub.currentCopy.copyId = 40;
            Assert.IsTrue(MsgSender.Send10601(40));
            Dispatch(new Message_kx(10601, 0, new System.IO.MemoryStream()));
            Assert.AreEqual(0, Hub.sceneChoice.mode);
            Assert.AreEqual(SceneChoice.BattleSceneName, Hub.targetSceneName);
            Assert.AreEqual(SceneChoice.BattleScene, Hub.currentScene);
            CollectionAssert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loadedLevels);
            Assert.AreEqual(0, Hub.guidePopUpManager.trackedCopyId, "copy 40 leads back to no open copy");

            var result = new SocketStruct293 { Field4 = 100, Field5 = new StructApple { Field1 = 41, Field2 = 0 }, Field6 = 1.5f };
            result.Field1.Add(new StructReward { Field1 = 1, Field2 = 100, Field3 = 1 });
            Dispatch(Frame(10602, result));
            Assert.AreEqual(100, Hub.sceneChoice.rewards.Single().Field2);
            Assert.AreEqual(100, Hub.sceneChoice.rewardValue);
            Assert.AreEqual(1.5f, Hub.sceneChoice.rewardFactor);
            CollectionAssert.IsEmpty(Hub.guidePopUpManager.copyGuideQueue, "no copy was followed");
            Assert.AreEqual(-1, Hub.gameCopyCatalog.GetLastPassedCopy(), "copy 41 has no row");
        }

        [Test]
        public void TheCopyNoticeListCountsOnlyWithItsFlag()
        {
            var notice = new SocketStruct141 { Field1 = 0 };
            notice.Field2.AddRange(new[] { 5, 6 });
            Dispatch(Frame(20300, notice));
            CollectionAssert.IsEmpty(Hub.gameCopyCatalog.noticeIds);
            notice.Field1 = 2;
            Dispatch(Frame(20300, notice));
            CollectionAssert.AreEqual(new[] { 5, 6 }, Hub.gameCopyCatalog.noticeIds);
            Assert.AreEqual(2, Hub.gameCopyCatalog.noticeFlag);
        }

        [Test]
        public void KeyedCountersMergeByKey()
        {
            Hub.keyedCounters = null;
            var first = new SocketStruct255();
            first.Field1.Add(new StructItemCount { Field1 = 5, Field2 = 1, Field3 = 2 });
            first.Field1.Add(new StructItemCount { Field1 = 0, Field2 = 9, Field3 = 9 });
            CollectionAssert.AreEqual(new[] { "Signal043()", "StageCountsChanged()" }, Dispatch(Frame(10612, first)));
            Assert.AreEqual(1, Hub.keyedCounters.Count);
            var second = new SocketStruct255();
            second.Field1.Add(new StructItemCount { Field1 = 5, Field2 = 7, Field3 = 8 });
            CollectionAssert.AreEqual(new[] { "Signal042()", "StageCountsChanged()" }, Dispatch(Frame(10610, second)));
            StructItemCount entry = Hub.keyedCounters.Single();
            Assert.AreEqual(new[] { 5, 7, 2 }, new[] { entry.Field1, entry.Field2, entry.Field3 });
            // The copy screens' stage records follow them: stage 5 with 7 entries left and 2 bought.
            StageCountRecord stage = Hub.stageCounts.Single();
            Assert.AreEqual(new[] { 5, 7, 2 }, new[] { stage.stageId, stage.remaining, stage.bought });
        }

        static SocketStruct255 QuestStates(params int[] triples)
        {
            var body = new SocketStruct255();
            for (int i = 0; i + 2 < triples.Length; i += 3)
                body.Field1.Add(new StructItemCount { Field1 = triples[i], Field2 = triples[i + 1], Field3 = triples[i + 2] });
            return body;
        }

        [Test]
        public void QuestMessagesMoveTheQuestsThroughTheirSetsAndAnnounceTheBook()
        {
            QuestManager quests = Hub.questManager;
            foreach (int id in new[] { 1, 2 })
                quests.EnsureQuest(id);
            quests.acceptableSet.Add(1);
            quests.pendingSubmit = 1;

            CollectionAssert.AreEqual(new[] { "Signal114(1)" }, Dispatch(Frame(10701, Int(1))));
            Assert.AreEqual(QuestManager.InProgress, quests.FindRecordById(1).GetState());
            CollectionAssert.AreEqual(new[] { 1 }, quests.inProgressSet);
            CollectionAssert.IsEmpty(quests.acceptableSet);

            // An entry of an unknown quest is skipped; the book is still announced.
            CollectionAssert.AreEqual(new[] { "QuestCompleted(1)", "QuestStateChanged(1)", "Signal116()" },
                                      Dispatch(Frame(10706, QuestStates(99, 4, 0, 1, 4, 0))));
            CollectionAssert.AreEqual(new[] { 1 }, quests.completedSet);

            CollectionAssert.AreEqual(new[] { "Signal115(1)" }, Dispatch(Frame(10702, Int(1))));
            CollectionAssert.AreEqual(new[] { 1 }, quests.submittedSet);
            CollectionAssert.IsEmpty(quests.completedSet);
            Assert.AreEqual(-1, quests.pendingSubmit);

            CollectionAssert.AreEqual(new[] { "ListedQuestsChanged()" }, Dispatch(Frame(10704, QuestStates(2, 3, 4, 98, 3, 0))));
            CollectionAssert.AreEqual(new[] { 2 }, quests.GetListedQuests());
            Assert.AreEqual(4, quests.FindRecordById(2).GetProgress());
            CollectionAssert.AreEqual(new[] { "QuestListChanged()", "Signal151()" }, Dispatch(Frame(10703, Int(2))));
            CollectionAssert.IsEmpty(quests.GetListedQuests());
            Assert.AreEqual(QuestManager.Submitted, quests.FindRecordById(2).GetState());

            // Counters: a scalar in its target's low 32 bits, a keyed count, a pair count by sub-key.
            var counters = new SocketStruct197();
            counters.Field1.Add(new SocketStruct100 { Field1 = 100, Field2 = (1L << 32) + 6 });
            counters.Field1.Add(new SocketStruct100 { Field1 = QuestManager.CountType, Field2 = 7, Field3 = 3 });
            counters.Field1.Add(new SocketStruct100 { Field1 = QuestManager.PairType, Field2 = 8, Field3 = 2, Field4 = 5 });
            CollectionAssert.AreEqual(new[] { "Signal113()", "Signal116()", "QuestProgressChanged()" }, Dispatch(Frame(10705, counters)));
            Assert.AreEqual(new[] { 6, 3, 5 }, new[] { quests.GetCounter100(), quests.GetTargetCount(7), quests.GetPairCount(8, 2) });
        }

        static SocketStruct159 Code(int code, params string[] args)
        {
            var result = new SocketStruct159 { Field1 = code };
            result.Field2.AddRange(args);
            return result;
        }

        static readonly object[][] CodeCases =
        {
            new object[] { "a notice code", Code(-21010), new[] { "Signal078(2,full)" } },
            new object[] { "the silent code", Code(-100004), new string[0] },
            new object[] { "the event code", Code(-100002), new[] { "Signal023(-100002)" } },
            new object[] { "two placeholders, two arguments", Code(-500, "a", "[b]"), new[] { "TextMessage(-500,needs a and [\u200Bb],1)", "NoticeFallback(0,needs a and [\u200Bb],1)" } },
            new object[] { "two placeholders, no arguments", Code(-500), new[] { "TextMessage(-500,needs {0} and {1},1)", "NoticeFallback(0,needs {0} and {1},1)" } },
            new object[] { "two placeholders, one argument", Code(-500, "a"), new[] { "TextMessage(-500,needs {0} and {1},1)", "NoticeFallback(0,needs {0} and {1},1)" } },
            new object[] { "a row without text", Code(-501), new[] { "NoticeFallback(0,Result code -501,1)", "TextForTarget(0,Result code -501,2)" } },
            new object[] { "a code without a row", Code(-502), new string[0] },
            new object[] { "the clean-up code", Code(MsgDispatcher.CodeCleanup), new[] { "CleanupRequested()" } },
        };

        [TestCaseSource("CodeCases")]
        public void ResultCodesShowTheirReaction(string name, SocketStruct159 body, string[] expected)
        {
            CollectionAssert.AreEqual(expected, Dispatch(Frame(10106, body)), name);
        }

        [Test]
        public void AMarkerCodeWithoutItsParentAndAMaskCodeWithoutARowShowNothing()
        {
            Assert.IsNull(GameObject.Find(MsgDispatcher.MarkerParentName));
            CollectionAssert.IsEmpty(Dispatch(Frame(10106, Code(-1444))));
            CollectionAssert.IsEmpty(Dispatch(Frame(10106, Code(-1001))));
        }

        [Test]
        public void TheReturnCodeGoesBackToTheSignInScene()
        {
            Hub.currentScene = 5;
            Dispatch(Frame(10106, Code(-100001)));
            Assert.AreEqual(0, Hub.currentScene);
            Assert.IsTrue(GameEventHub.loginReturnPending);
        }

        static readonly int[] BuiltIds =
        {
            10000, 10102, 10103, 10104, 10105, 10106, 10107, 10108, 10109, 10110, 10111, 10112, 10114, 10119, 10124, 10126,
            10201, 10202, 10206, 10207, 10208, 10209, 10210, 10211, 10215, 10216, 10217, 10218, 10221, 10225, 10228, 10233,
            10237, 10238, 10240, 10504, 10610, 10612, 10802, 11503, 11504, 11505, 11909, 12102, 12103, 20400, 20411, 22001,
            10116, 10213, 10214, 10505, 12810, 10203, 10204, 10601, 10602, 20300,
            10220, 10239, 10301, 10307, 10310, 10405, 10408, 10409, 10429, 11508, 11509, 20202, 20401, 22002, 22005,
            10701, 10702, 10703, 10704, 10705, 10706,
            10801, 10803, 10804, 10805,
            10302, 10303, 10304, 10305, 10306,
            12302, 10308, 12401, 12411, 12501, 12210, 12211, 12901, 11004, 10122, 10212, 10222, 10223, 10224, 10226, 10227,
            10236, 10503, 11007, 11008, 11009, 11010, 11701, 11901, 12201, 12203, 12204, 12701, 12702, 12703,
            10115, 10121, 10125, 10230, 10231, 10232, 10234, 10407, 11119, 11205, 11907, 12101,
            1028, 11013, 11014, 11413,
            10219, 10806, 11507, 12004, 12505, 12506, 12811, 20200, 20201, 22000, 22003, 22004,
        };

        [Test]
        public void EveryHandlerHereIsBoundUnderItsId()
        {
            var unbound = BuiltIds.Where(id => dispatcher.GetHandler(id) == null).ToList();
            CollectionAssert.IsEmpty(unbound);
            CollectionAssert.IsSubsetOf(BuiltIds, MsgRegistrations.RegisteredIds());
        }

        [Test]
        public void RelaysPassTheirMessageOnAndKeepTheTriples()
        {
            var triple = new StructItemCount { Field1 = 1, Field2 = 2, Field3 = 3 };
            var rewards = new SocketStruct322 { Field1 = 6 };
            var events = new List<string>();
            events.AddRange(Dispatch(Frame(10213, triple)));
            events.AddRange(Dispatch(Frame(10214, new StructItemCount { Field1 = 4, Field2 = 5, Field3 = 6 })));
            events.AddRange(Dispatch(Frame(10505, rewards)));
            events.AddRange(Dispatch(Frame(10116, new SocketStruct090 { Field1 = "busy" })));
            events.AddRange(Dispatch(new Message_kx(12810, 0, new System.IO.MemoryStream())));
            events.AddRange(Dispatch(Frame(10203, new SocketStruct255())));
            events.AddRange(Dispatch(Frame(10204, triple)));
            CollectionAssert.AreEqual(new[] { "Signal125(StructItemCount,False)", "Signal125(StructItemCount,True)", "Signal015(6,List`1)",
                                              "IdGrantClaimed(6,List`1)", "NoticeRequested(busy)", "UnlockEnded()", "Signal003()",
                                              "Signal130(-1)", "Signal130(1)" }, events);
            Assert.AreEqual(new[] { 4, 5, 6, 1, 2, 3, 1 }, new[] { Hub.twinTripleState.firstA, Hub.twinTripleState.firstB, Hub.twinTripleState.firstC,
                                                                 Hub.twinTripleState.secondA, Hub.twinTripleState.secondB, Hub.twinTripleState.secondC,
                                                                 Hub.twinTripleState.lastSet });
            Assert.AreEqual("busy", Hub.lastNoticeText);
        }

        [Test]
        public void TheRowKeyMessageSelectsTheRowAndKeepsItsSecondValue()
        {
            CollectionAssert.AreEqual(new[] { "Signal124(4)" }, Dispatch(Frame(10228, new SocketStruct112 { Field1 = 4, Field2 = 6 })));
            Assert.AreEqual(6, Hub.remainingCounts.value10228);
        }
    }
}
