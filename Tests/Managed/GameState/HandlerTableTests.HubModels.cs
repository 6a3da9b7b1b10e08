// The messages that the hub's models keep and the messages handed to one hub operation: one case
// per message, the body as encoded, then the member that keeps it (compared by its encoding) and
// the events raised in order.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens;
using GameScripts.Tables;
using NUnit.Framework;
using ProtoWire;
using socket_struct;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        static object[] Kept<T>(int id, T body, Func<object> member, params string[] events)
        {
            return new object[] { Frame(id, body), body, member, events };
        }

        static IEnumerable<object[]> KeptCases()
        {
            var keyed = new List<StructKeyValue> { new StructKeyValue { Field1 = 1L << 40, Field2 = 3 } };
            var mails = new SocketStruct146();
            mails.Field1.AddRange(keyed);
            var land = new SocketStruct143 { Field1 = 4, Field2 = "north", Field9 = 1L << 33 };
            var copies = new SocketStruct240();
            copies.Field1.AddRange(keyed);
            var rewards = new SocketStruct210();
            rewards.Field1.Add(new StructActivityRewards { Field1 = 6 });
            var picks = new SocketStruct099 { Field1 = 2, Field2 = 8, Field3 = 9 };
            var tally = new SocketStruct248 { Field1 = 5, Field2 = new SocketStruct133(), Field4 = 6 };
            tally.Field2.Field1.AddRange(keyed);
            tally.Field3.Add(new StructReward { Field1 = 1 });

            yield return Kept(12302, mails, () => Hub.listG.lastReceived, "Signal076()");
            yield return Kept(10308, new SocketStruct092 { Field1 = 68 }, () => Hub.modelX.lastReceived, "Signal142()");
            yield return Kept(12401, new SocketStruct056 { Field1 = "notice" }, () => Hub.modelN.lastReceived);
            yield return Kept(12411, new SocketStruct055 { Field1 = 123 }, () => Hub.modelG.lastReceived);
            yield return Kept(10402, new SocketStruct092 { Field1 = 6 }, () => Hub.modelD.lastReceived, "Signal098()", "Signal099(6)");
            yield return Kept(12501, land, () => Hub.modelH.lastReceived, "Signal169()");
            yield return Kept(12210, land, () => Hub.modelH.lastReceived);
            yield return Kept(12211, new SocketStruct153 { Field1 = 1, Field2 = -2 }, () => Hub.modelH.lastReceived, "Signal170()");
            yield return Kept(12901, new SocketStruct160 { Field1 = 7, Field2 = 8 }, () => Hub.modelH.lastReceived);
            yield return Kept(10122, new SocketStruct263 { Field1 = "role", Field2 = 3 }, () => Hub.modelT.lastReceived);
            yield return Kept(10212, new SocketStruct084 { Field1 = (5L << 32) + 9 }, () => Hub.modelD.lastReceived, "Signal098()");
            yield return Kept(10222, new SocketStruct244 { Field1 = -3 }, () => Hub.refE, "Signal157()");
            yield return Kept(10223, copies, () => Hub.gameCopyCatalog.lastReceived, "Signal041(SocketStruct240)");
            yield return Kept(10224, new SocketStruct092 { Field1 = 24 }, () => Hub.gameCopyCatalog.lastReceived);
            yield return Kept(10226, new SocketStruct078 { Field1 = 11, Field2 = 2 }, () => Hub.entryListModel.lastReceived, "Signal130(11)");
            yield return Kept(10227, new SocketStruct078 { Field1 = 12, Field2 = 3 }, () => Hub.entryListModel.lastReceived, "Signal046(12)");
            yield return Kept(10503, tally, () => Hub.modelG.lastReceived, "Signal070(5,List`1,List`1,6)", "PendingListChanged(List`1)",
                "BonusListReceived(5,List`1,List`1,6)");
            yield return Kept(11007, new SocketStruct183 { Field1 = 1, Field2 = 1L << 35 }, () => Hub.modelM.lastReceived);
            yield return Kept(11008, new SocketStruct212 { Field1 = 2, Field2 = 3 }, () => Hub.modelM.lastReceived);
            yield return Kept(11009, new SocketStruct057 { Field1 = 4 }, () => Hub.modelM.lastReceived);
            yield return Kept(11010, new SocketStruct086 { Field1 = 5 }, () => Hub.modelM.lastReceived);
            yield return Kept(11701, picks, () => Hub.modelA.lastReceived, "StageWalkChanged()", "ActionCountChanged()");
            yield return Kept(11901, new SocketStruct258 { Field1 = 1L << 34, Field2 = 2 }, () => Hub.modelI.lastReceived, "Signal158()");
            yield return Kept(12201, rewards, () => Hub.modelG.lastReceived, "ActivityRewardsListReceived(List`1)");
            yield return Kept(12203, new SocketStruct126 { Field1 = 3, Field2 = 4 }, () => Hub.modelG.lastReceived, "Signal074()");
            yield return Kept(12204, new SocketStruct092 { Field1 = 204 }, () => Hub.modelG.lastReceived);
            yield return Kept(12701, new SocketStruct117 { Field1 = 1, Field2 = 2, Field3 = 3, Field4 = -4 }, () => Hub.modelL.lastReceived, "Signal153(1,2,3,-4)");
            yield return Kept(12702, new SocketStruct092 { Field1 = 72 }, () => Hub.modelL.lastReceived, "Signal156(72)");
            yield return Kept(12703, new SocketStruct092 { Field1 = 73 }, () => Hub.modelL.lastReceived, "Signal154(73)");
        }

        static byte[] Encoded(object contract)
        {
            var stream = new MemoryStream();
            ProtoApi.Write(stream, contract);
            return stream.ToArray();
        }

        [TestCaseSource("KeptCases")]
        public void MessagesPassedToAModelAreKeptThereThenAnnounced(Message_kx frame, object body, Func<object> member, string[] events)
        {
            CollectionAssert.AreEqual(events, Dispatch(frame));
            object kept = member();
            Assert.IsNotNull(kept);
            Assert.AreEqual(body.GetType(), kept.GetType());
            CollectionAssert.AreEqual(Encoded(body), Encoded(kept));
        }

        [Test]
        public void ATellingOfALevelledEntryReplacesItsLevelAndAddsANewOne()
        {
            Hub.entryListModel.entries.Clear();
            Dispatch(Frame(10226, new SocketStruct078 { Field1 = 101, Field2 = 1 }));
            Dispatch(Frame(10227, new SocketStruct078 { Field1 = 25200, Field2 = 4 }));
            Dispatch(Frame(10226, new SocketStruct078 { Field1 = 101, Field2 = 3 }));
            CollectionAssert.AreEqual(new[] { "101:3", "25200:4" },
                                      Hub.entryListModel.entries.Select(e => e.id + ":" + e.level).ToArray());
        }

        [Test]
        public void TheFieldRecordKeepsItsAnswerAsTheModelOfItsRefAndBothAreTheSameMessage()
        {
            Dispatch(Frame(11901, new SocketStruct258 { Field1 = 5, Field2 = 6 }));
            Assert.AreSame(Hub.refF, Hub.modelI.lastReceived);
        }

        static IEnumerable<object[]> OperationCases()
        {
            var text = new SocketStruct253 { Field1 = "Ann", Field2 = 5 };
            text.Field3.Add("3");
            var flagged = new SocketStruct130 { Field2 = new SocketStruct055 { Field1 = 1 } };
            flagged.Field3.Add(new SocketStruct103 { Field1 = 4, Field2 = 40 });
            yield return new object[] { Frame(10115, text), new[] { "NoticeFallback(0,Ann 3,1)" } };
            yield return new object[] { Frame(10121, new SocketStruct061 { Field1 = 1 }), new string[0] };
            yield return new object[] { Frame(10230, new SocketStruct103 { Field1 = 2, Field2 = 20 }), new[] { "PlayerDayCountChanged(2)" } };
            yield return new object[] { Frame(10231, flagged), new[] { "Signal081()", "Signal065()" } };
            yield return new object[] { Frame(10231, new SocketStruct130 { Field2 = new SocketStruct055 { Field1 = 2 } }), new[] { "Signal065()" } };
            yield return new object[] { Frame(10231, new SocketStruct130()), new[] { "Signal065()" } };
            yield return new object[] { Frame(10232, new SocketStruct107 { Field1 = 3, Field2 = 30 }), new[] { "PlayerCountChanged(3)" } };
            yield return new object[] { Frame(10234, new SocketStruct084 { Field1 = 1 }), new[] { "Signal128()" } };
            yield return new object[] { Frame(11004, new SocketStruct092 { Field1 = 14 }), new[] { "Signal168(14)", "DayRewardClaimed(14)" } };
            yield return new object[] { Frame(11907, new SocketStruct095 { Field1 = 1, Field2 = 2, Field3 = 3 }), new[] { "Signal164(1,SocketStruct095,3)" } };
            yield return new object[] { Frame(12101, new SocketStruct247()), new[] { "Signal071(List`1)", "GiftCodeRedeemed(List`1)" } };
            yield return new object[] { Frame(11013, new StructRewardList()), new[] { "Signal028(List`1)" } };
            yield return new object[] { Frame(11413, new SocketStruct085 { Field1 = 3 }), new string[0] };
        }

        [TestCaseSource("OperationCases")]
        public void MessagesHandedToAHubOperationRaiseWhatItRaises(Message_kx frame, string[] events)
        {
            CollectionAssert.AreEqual(events, Dispatch(frame));
        }

        [Test]
        public void TheCountersAndTheAddedIdsChangeAsTheirMessagesSay()
        {
            Hub.dayCounts = new List<KeyedCount> { new KeyedCount { key = 2, value = 1 } };
            Hub.playerCounts = new List<KeyedCount> { new KeyedCount { key = 3, value = 1 } };
            Dispatch(Frame(10230, new SocketStruct103 { Field1 = 2, Field2 = 20 }));
            Dispatch(Frame(10232, new SocketStruct107 { Field1 = 3, Field2 = 30 }));
            Assert.AreEqual(new[] { 20, 30 }, new[] { GameEventHub.GetDayCount(2), Hub.GetPlayerCount(3) });

            var counts = new SocketStruct130();
            counts.Field3.Add(new SocketStruct103 { Field1 = 8, Field2 = 80 });
            counts.Field3.Add(new SocketStruct103 { Field1 = 9, Field2 = 90 });
            Dispatch(Frame(10231, counts));
            Assert.AreEqual(new[] { -1, 80, 90 }, new[] { GameEventHub.GetDayCount(2), GameEventHub.GetDayCount(8), GameEventHub.GetDayCount(9) });

            Hub.modelS.values.Clear();
            var ids = new SocketStruct082();
            ids.Field1.AddRange(new[] { 4, 5 });
            Dispatch(Frame(10236, ids));
            Dispatch(Frame(10236, ids));
            CollectionAssert.AreEqual(new[] { 4, 5, 4, 5 }, Hub.modelS.values);

            Hub.modelH.mark = 0;
            Dispatch(Frame(11004, new SocketStruct092 { Field1 = 14 }));
            Assert.AreEqual(1, Hub.modelH.mark);
        }

        [Test]
        public void ThePlayerVersusAiPairAndCountReachItsModel()
        {
            var pairs = new List<SocketStruct112>();
            PvaiModel.PairChangedHandler onPair = pairs.Add;
            Hub.pvaiModel.PairChanged += onPair;
            try
            {
                Dispatch(Frame(11119, new SocketStruct112 { Field1 = 3, Field2 = 4 }));
                Dispatch(Frame(11205, new SocketStruct084 { Field1 = (2L << 32) + 7 }));
            }
            finally
            {
                Hub.pvaiModel.PairChanged -= onPair;
            }
            Assert.AreEqual(new[] { 3, 4, 7 }, new[] { Hub.pvaiModel.PairFirst, Hub.pvaiModel.PairSecond, Hub.pvaiModel.SecondCount });
            Assert.AreEqual(1, pairs.Count);
        }

        [Test]
        public void TheServersReminderListIsScheduledEntryByEntry()
        {
            var calls = new List<string>();
            Action<int, double, string> savedPush = PluginMgr.pushMsg;
            Action<int> savedCancel = PluginMgr.cancelMsg;
            PluginMgr.pushMsg = (id, time, text) => calls.Add("push " + id + " " + text);
            PluginMgr.cancelMsg = id => calls.Add("cancel " + id);
            GameEventHub.scheduledNoticeCount = 0;
            try
            {
                var list = new SocketStruct208();
                list.Field1.Add(new SocketStruct175 { Field1 = GameEventHub.DelayedNotice, Field2 = "1:30", Field3 = 1, Field4 = "come back" });
                list.Field1.Add(new SocketStruct175 { Field1 = GameEventHub.DailyNotice, Field2 = "8:00", Field3 = 0, Field4 = "gone" });
                Dispatch(Frame(10125, list));
            }
            finally
            {
                PluginMgr.pushMsg = savedPush;
                PluginMgr.cancelMsg = savedCancel;
            }
            CollectionAssert.AreEqual(new[] { "push 1 come back", "cancel 2" }, calls);
            Assert.AreEqual(2, GameEventHub.scheduledNoticeCount);
        }

        [Test]
        public void TheBoardKeepsItsListAndTellsItsViewers()
        {
            var shown = new List<int>();
            Action<System.Collections.IList> viewer = list => shown.Add(list.Count);
            Hub.listBoard.Refreshed += viewer;
            try
            {
                var board = new SocketStruct163();
                board.Field1.Add(new StructKeyValue { Field1 = 1, Field2 = 2 });
                board.Field1.Add(new StructKeyValue { Field1 = 3, Field2 = 4 });
                Dispatch(Frame(11014, board));
            }
            finally
            {
                Hub.listBoard.Refreshed -= viewer;
            }
            CollectionAssert.AreEqual(new[] { 2 }, shown);
            CollectionAssert.AreEqual(new long[] { 1, 3 }, Hub.listBoard.list.Cast<StructKeyValue>().Select(e => e.Field1).ToArray());
        }

        // The hub makes these models on their first use: a message is a first use like any other, and
        // a reset leaves them fresh whether or not anything had made them.
        [Test]
        public void AModelMadeOnFirstUseTakesItsMessageAndAResetLeavesItFresh()
        {
            Hub.ResetState();
            Hub.ResetState();
            Assert.AreEqual(0, Hub.countdownRecord.eventId, "a reset of a model nothing made");
            GameEventHub.SetLevelProgress(40, 3);
            Hub.ResetState();
            Assert.AreEqual(0, Hub.levelRecord.points + Hub.levelRecord.level, "a model the reset dropped");

            var sale = new SocketStruct151 { Field1 = 8, Field2 = "Spring sale", Field3 = "2026-04-01 10:00", Field4 = "2026-04-03 10:00", Field5 = 100, Field6 = 200 };
            Dispatch(Frame(12220, sale));
            Assert.AreEqual(8, Hub.countdownRecord.eventId);
            Assert.AreEqual("Spring sale", Hub.countdownRecord.titleText);
            Assert.AreEqual(200L, Hub.countdownRecord.endTimeMs);

            Hub.ResetState();
            Assert.AreEqual(0, Hub.countdownRecord.eventId);
            Assert.AreEqual(string.Empty, Hub.countdownRecord.titleText);
        }

        [Test]
        public void ThePlayerValueEventCarriesTheValueThatTable077GivesItsKey()
        {
            ExlTableSet tables = GameScripts.Singleton<ExlTableSet>.instance;
            ExlTable saved = tables.configTable077;
            tables.configTable077 = new ExlTable(new[] { new ExlRow_kx(new object[] { 1, 5, 50 }) },
                                                 new Dictionary<string, int> { { "id", 0 }, { "column1", 1 }, { "column2", 2 } });
            ExlColumnIndexes.Resolve(77);
            try
            {
                CollectionAssert.AreEqual(new[] { "Signal095(68719476736,7,50)" }, Dispatch(Frame(10407, new SocketStruct257 { Field1 = 1L << 36, Field2 = 7, Field3 = 5 })));
                CollectionAssert.AreEqual(new[] { "Signal095(3,7,0)" }, Dispatch(Frame(10407, new SocketStruct257 { Field1 = 3, Field2 = 7, Field3 = 6 })), "no row: 0");
            }
            finally
            {
                tables.configTable077 = saved;
                ExlColumnIndexes.Resolve(77);
            }
        }
    }
}
