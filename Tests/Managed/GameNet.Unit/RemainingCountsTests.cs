// The remaining counts over a count-limit table built in code: the rows by key, the current row
// following the row-key event, the first keys, the use counts from the game state, and the answers
// without a row.
using System.Collections.Generic;
using System.Linq;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using NUnit.Framework;

namespace GameNetUnitTests
{
    [TestFixture]
    public class RemainingCountsTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        readonly List<string> warnings = new List<string>();
        System.Action<string> previousSink;

        [SetUp]
        public void NameTheColumns()
        {
            for (int k = 1; k <= 28; k++)
                typeof(ExlColumnIndex005).GetField("column" + k).SetValue(null, k - 1);
            Hub.playerCounts.Clear();
            warnings.Clear();
            previousSink = ExlTableLog.sink;
            ExlTableLog.sink = warnings.Add;
        }

        [TearDown]
        public void Restore()
        {
            ExlTableLog.sink = previousSink;
            Singleton<ExlTableSet>.instance.configTable005 = null;
        }

        // One row per id; cells: column (1-based) -> value, the same for every row unless given.
        static void Table(int[] ids, Dictionary<int, int[]> columns = null)
        {
            var names = new Dictionary<string, int>();
            for (int k = 1; k <= 28; k++)
                names["column" + k] = k - 1;
            var rows = new ExlRow_kx[ids.Length];
            for (int r = 0; r < ids.Length; r++)
            {
                var cells = new object[28];
                for (int k = 2; k <= 28; k++)
                    cells[k - 1] = 0;
                cells[0] = ids[r];
                if (columns != null)
                    foreach (KeyValuePair<int, int[]> column in columns)
                        cells[column.Key - 1] = column.Value[r];
                rows[r] = new ExlRow_kx(cells);
            }
            Singleton<ExlTableSet>.instance.configTable005 = new ExlTable(rows, names);
        }

        [Test]
        public void TheCurrentRowFollowsTheRowKeyWithinTheTable()
        {
            Table(new[] { 1, 2, 3, 4, 5 });
            var counts = new RemainingCounts();
            counts.Rebuild();
            Assert.AreEqual(0, counts.CurrentRow.rowKey);
            GameEventHub.RaiseSignal124(4);
            Assert.AreEqual(4, counts.CurrentRow.rowKey);
            foreach (int key in new[] { 5, 6, -1 })
            {
                GameEventHub.RaiseSignal124(key);
                Assert.AreEqual(4, counts.CurrentRow.rowKey, "key " + key);
            }
            counts.Rebuild();
            counts.Reset();
            Assert.IsNull(counts.CurrentRow);
            GameEventHub.RaiseSignal124(2);
            Assert.IsNull(counts.CurrentRow, "a second rebuild subscribes once, the reset leaves none");
        }

        [TestCase(new[] { 0, 1, 1 }, 1, TestName = "TheFirstFlaggedRowAfterKey0")]
        [TestCase(new[] { 1, 0, 1 }, 2, TestName = "AFlaggedKey0IsReplacedByTheNextFlaggedRow")]
        [TestCase(new[] { 1, 0, 0 }, 0, TestName = "OnlyKey0FlaggedEndsAt0")]
        public void TheFirstFlaggedKey(int[] flags, int key)
        {
            Table(new[] { 1, 2, 3 }, new Dictionary<int, int[]> { { 20, flags }, { 23, new[] { 3, 0, 0 } }, { 24, new[] { 0, 5, 0 } } });
            var counts = new RemainingCounts();
            counts.Rebuild();
            Assert.AreEqual(key, counts.FirstFlaggedKey);
            Assert.AreEqual(1, counts.FirstKeyWithoutColumn23);
            Assert.AreEqual(0, counts.FirstKeyWithoutColumn24);
        }

        [Test]
        public void UsesCountFromTheGameStatesCountsAgainstTheCurrentRow()
        {
            Table(new[] { 1, 2 }, new Dictionary<int, int[]> { { 6, new[] { 3, 3 } }, { 8, new[] { 1, 1 } }, { 10, new[] { 2, 0 } } });
            Hub.playerCounts.Add(new KeyedCount { key = 9, value = 2 });
            Hub.playerCounts.Add(new KeyedCount { key = 16, value = 1 });
            var counts = new RemainingCounts();
            counts.Rebuild();
            Assert.IsTrue(counts.CheckRemaining());
            counts.AddUse9();
            Assert.IsFalse(counts.CheckRemaining());
            Assert.IsTrue(counts.HasRemaining10(), "the same column against its own count");
            Assert.AreEqual(0, counts.UsedKind18, "a kind without a count counts no use");
            Assert.IsFalse(counts.HasUsed18());
            Assert.IsTrue(counts.HasRemaining18());
            Assert.IsTrue(counts.HasRemaining16(), "column 10 of the current row: 2 - 1");
            counts.SetUsed18(-3);
            Assert.AreEqual(0, counts.UsedKind18);
        }

        [Test]
        public void WithoutARowEveryTestIsFalse()
        {
            var counts = new RemainingCounts();
            Assert.IsTrue(counts.HasUsed18(), "the count of kind 18 starts at 1");
            bool[] answers =
            {
                counts.HasRemaining18(), counts.HasRemaining15(), counts.HasRemaining16(), counts.CheckRemaining(),
                counts.HasRemaining10(), counts.HasRemaining4(), counts.HasRemainingExtra(), counts.IsBeyondFirstRow(),
                counts.GetCurrentFlag15(),
            };
            CollectionAssert.DoesNotContain(answers, true);
            Assert.AreEqual(0, counts.GetCurrentColumn11());
            counts.Rebuild();
            Assert.IsNull(counts.CurrentRow);
            CollectionAssert.AreEqual(new[] { "Remaining counts: the count-limit table is not loaded" }, warnings);
        }

        [Test]
        public void ARepeatedIdKeepsTheFirstRow()
        {
            Table(new[] { 1, 1, 2 }, new Dictionary<int, int[]> { { 4, new[] { 7, 8, 9 } } });
            var counts = new RemainingCounts();
            counts.Rebuild();
            counts.AddUseExtra(6);
            Assert.IsTrue(counts.HasRemainingExtra(), "column 4 of the first row of id 1: 7 - 6");
            Assert.AreEqual(1, warnings.Count);
        }
    }
}
