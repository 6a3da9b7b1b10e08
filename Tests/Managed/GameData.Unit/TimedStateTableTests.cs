// The server's countdown slots: the texts of three and four fields, short texts, bad numbers
// (the old slots stay) and the frame countdown.
using System.Collections.Generic;
using GameScripts.GameData;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class TimedStateTableTests
    {
        readonly List<string> warnings = new List<string>();

        [SetUp]
        public void CatchWarnings()
        {
            warnings.Clear();
            GameDataLog.sink = warnings.Add;
        }

        static double[] Slot(TimedStateTable table, int slot)
        {
            TimedStateEntry entry = table.Get(slot);
            return new[] { entry.GetRemaining(), entry.state, entry.GetTotal() };
        }

        [Test]
        public void FourFieldsGiveRemainingStateAndTotalAndThreeGiveOneLength()
        {
            var table = new TimedStateTable();
            Assert.IsTrue(table.Init("p0;30,1,99,120;45,1,7"));
            Assert.AreEqual(new double[] { 30, 1, 120 }, Slot(table, TimedStateTable.FirstSlot));
            Assert.AreEqual(new double[] { 45, 1, 45 }, Slot(table, TimedStateTable.SecondSlot));
            Assert.IsTrue(table.Get(2).IsActive());
            Assert.IsNull(table.Get(5), "only slots 1 and 2 are made");
            Assert.IsNull(table.Get(40));
            Assert.IsNull(table.Get(-1));
        }

        [TestCase("p0;30,1,99,120", new double[] { 30, 1, 120 })]
        [TestCase("p0", new double[] { 0, 0, 0 })]
        [TestCase("p0;;30,1;;", new double[] { 0, 0, 0 })]
        public void ShortTextsLeaveFreshSlots(string text, double[] first)
        {
            var table = new TimedStateTable();
            table.Init("p0;5,1,0,5;6,1,0");
            Assert.IsTrue(table.Init(text));
            Assert.AreEqual(first, Slot(table, 1));
            Assert.AreEqual(new double[] { 0, 0, 0 }, Slot(table, 2), "slot 2 is fresh");
            Assert.IsFalse(table.Get(2).IsActive());
        }

        [TestCase("p0;x,1,0,5;6,1,0")]
        [TestCase("p0;5,1,0,5;6,on,0")]
        [TestCase("p0;5,1,0,99999999999999999999;6,1,0")]
        public void ABadNumberKeepsTheOldSlotsAndIsLogged(string text)
        {
            var table = new TimedStateTable();
            table.Init("p0;30,1,99,120;45,1,7");
            TimedStateEntry before = table.Get(1);
            Assert.IsFalse(table.Init(text));
            Assert.AreSame(before, table.Get(1));
            Assert.AreEqual(new double[] { 45, 1, 45 }, Slot(table, 2));
            Assert.AreEqual(1, warnings.Count);
        }

        [Test]
        public void TheCountdownEndsTheStateOnceItsTimeIsUp()
        {
            var entry = new TimedStateEntry();
            entry.SetSimple(1, 1);
            entry.remaining = 0.5;
            entry.Tick(0.6);
            Assert.AreEqual(-0.1, entry.GetRemaining(), 1e-9);
            Assert.AreEqual(0, entry.state);
            entry.state = 1;
            entry.Tick(0.6);
            Assert.AreEqual(-0.1, entry.GetRemaining(), 1e-9, "a finished countdown does not move");
            Assert.AreEqual(1, entry.state);
        }

        [Test]
        public void TickAllCountsEveryFilledSlot()
        {
            var table = new TimedStateTable();
            table.Init("p0;30,1,0,60;2,3,0");
            table.TickAll(2.5);
            Assert.AreEqual(27.5, table.Get(1).GetRemaining());
            Assert.AreEqual(-0.5, table.Get(2).GetRemaining());
            Assert.AreEqual(0, table.Get(2).state, "state 3 runs out like any other");
        }
    }
}
