// The player-versus-AI model: its log list (newest four, newest first), the battle results added
// to it, the enter-game snapshot, and the order of store and raise.
using System.Collections.Generic;
using System.Linq;
using GameScripts.Net;
using NUnit.Framework;
using socket_struct;

namespace GameNetUnitTests
{
    [TestFixture]
    public class PvaiModelTests
    {
        static List<StructPvaiLog> Logs(params int[] ids) { return ids.Select(id => new StructPvaiLog { Field1 = id }).ToList(); }
        static int[] Ids(PvaiModel model) { return model.Logs.Select(log => log.Field1).ToArray(); }

        [TestCase(new[] { 1, 2, 3, 4, 5, 6 }, new[] { 6, 5, 4, 3 }, TestName = "SixLogsKeepTheNewestFourNewestFirst")]
        [TestCase(new[] { 1, 2 }, new[] { 2, 1 }, TestName = "TwoLogsAreReversed")]
        [TestCase(new int[0], new int[0], TestName = "AnEmptyListIsKeptAndRaised")]
        public void SetLogs(int[] sent, int[] kept)
        {
            var model = new PvaiModel();
            List<StructPvaiLog> raised = null;
            model.LogsChanged += logs => raised = logs;
            List<StructPvaiLog> list = Logs(sent);
            model.SetLogs(list);
            CollectionAssert.AreEqual(kept, Ids(model));
            Assert.AreSame(list, model.Logs, "the list itself, not a copy");
            Assert.AreSame(list, raised);
        }

        [Test]
        public void ANullLogListCountsAsEmpty()
        {
            var model = new PvaiModel();
            model.SetLogs(null);
            CollectionAssert.IsEmpty(model.Logs);
        }

        [Test]
        public void AResultBeforeTheFirstLogListChangesNothing()
        {
            var model = new PvaiModel();
            int raised = 0;
            model.LogAdded += end => ++raised;
            model.AddResult(new S2CStructPvaiEnd { Field1 = 9 });
            Assert.IsNull(model.Logs);
            Assert.IsNull(model.lastEndList);
            Assert.AreEqual(0, raised);
        }

        [Test]
        public void AResultBecomesTheNewestLogAndDropsTheOldest()
        {
            var model = new PvaiModel();
            model.SetLogs(Logs(1, 2, 3, 4));
            var end = new S2CStructPvaiEnd { Field1 = 9, Field2 = "rival", Field3 = 3, Field5 = 5 };
            end.Field4.Add(new StructReward());
            S2CStructPvaiEnd raised = null;
            model.LogAdded += e => raised = e;
            model.AddResult(end);
            CollectionAssert.AreEqual(new[] { 9, 4, 3, 2 }, Ids(model));
            StructPvaiLog log = model.Logs[0];
            Assert.AreEqual(new object[] { 9, 0, "rival", 3, 5 }, new object[] { log.Field1, log.Field2, log.Field3, log.Field4, log.Field5 });
            Assert.AreSame(end.Field4, model.lastEndList);
            Assert.AreSame(end, raised);
            model.AddResult(null);
            Assert.AreEqual(4, model.Logs.Count);
        }

        [Test]
        public void TheSnapshotSetsCountsAndPairAndResetsOnlyFlagsAndSlots()
        {
            var model = new PvaiModel { selectedIndex = 2, heldObject = "held", firstFlag = true, secondFlag = true };
            model.SetLogs(Logs(1));
            List<GameScripts.Net.PvaiSlotWidget> slots = model.slots;
            var snapshot = new SocketStruct204 { Field10 = 3, Field11 = 4, Field12 = new SocketStruct112 { Field1 = 5, Field2 = 6 } };
            model.LoadSnapshot(snapshot);
            Assert.AreEqual(new[] { 3, 4, 5, 6 }, new[] { model.FirstCount, model.SecondCount, model.PairFirst, model.PairSecond });
            Assert.IsFalse(model.firstFlag || model.secondFlag);
            Assert.AreNotSame(slots, model.slots);
            Assert.AreEqual(2, model.selectedIndex);
            Assert.AreEqual("held", model.heldObject);
            Assert.AreEqual(1, model.Logs.Count);
            model.LoadSnapshot(new SocketStruct204 { Field10 = 7 });
            Assert.AreEqual(new[] { 7, 0, 0, 0 }, new[] { model.FirstCount, model.SecondCount, model.PairFirst, model.PairSecond }, "no pair: zeros");
            model.LoadSnapshot(null);
            Assert.AreEqual(0, model.FirstCount);
        }

        [Test]
        public void SettersStoreBeforeTheyRaise()
        {
            var model = new PvaiModel();
            var seen = new List<int>();
            model.FirstCountChanged += n => seen.Add(model.FirstCount);
            model.SecondCountChanged += n => seen.Add(model.SecondCount);
            model.PairChanged += pair => seen.Add(model.PairFirst * 10 + model.PairSecond);
            model.SetFirstCount(1);
            model.SetSecondCount(2);
            model.SetPair(new SocketStruct112 { Field1 = 3, Field2 = 4 });
            CollectionAssert.AreEqual(new[] { 1, 2, 34 }, seen);
        }

        [Test]
        public void TheRelaysRaiseTheirEventWithTheArguments()
        {
            var model = new PvaiModel();
            model.Raise11108(true, 1);
            var seen = new List<string>();
            model.On11108 += (flag, id) => seen.Add(flag + ":" + id);
            model.On11103 += (a, b) => seen.Add(a + "," + b);
            model.Raise11108(false, 7);
            model.Raise11103(1, 2);
            CollectionAssert.AreEqual(new[] { "False:7", "1,2" }, seen);
        }
    }
}
