using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using GameScripts.GameState;
using NUnit.Framework;
using Tarnu.Tests.Support;

namespace GameStateTests
{
    [TestFixture]
    public class ExlTableStreamTests
    {
        [Test]
        public void AStoredTableLoadsWithItsCellsColumnsAndIdIndex()
        {
            ExlTable table = ExlTableStream.Load(TableFixtures.Stored(TableFixtures.Mixed()));
            Assert.AreEqual(3, table.RowCount);
            Assert.AreEqual(4, table.ColumnCount);
            Assert.AreEqual("ten", table.GetCell(10, 1));
            Assert.AreEqual(1.5f, table.GetCell(10, 2));
            Assert.AreEqual(7, table.GetCell(10, 3));
            Assert.IsNull(table.GetCell(20, 1), "a null cell");
            Assert.AreEqual(-0.25f, table.GetCellByColumnName(20, "rate"));
            Assert.IsNull(table.GetCell(20, 3), "one past the row's last cell");
            Assert.IsNull(table.GetCell(1, 2));
            Assert.AreEqual(new[] { 10, 20, 1 }, table.idIndex.Keys.ToArray());
            Assert.AreEqual("rate", table.GetColumnName(2));
            Assert.IsNull(table.GetColumnName(9));
            Assert.AreEqual(10, table.GetFirstRowInt(0));
        }

        [Test]
        public void LookupsOfAbsentDataGiveNull()
        {
            ExlTable table = ExlTableStream.Load(TableFixtures.Stored(TableFixtures.Mixed()));
            Assert.IsNull(table.GetRow(2), "an id equal to a position is no id");
            Assert.AreSame(table.rows[2], table.GetRow(1));
            Assert.IsNull(table.GetRowAt(-1));
            Assert.IsNull(table.GetRowAt(3));
            Assert.IsNull(table.GetCell(10, -1));
            Assert.IsFalse(table.HasRow(30));
            int position;
            Assert.IsFalse(table.TryGetColumnIndex("missing", out position));
            Assert.AreEqual(0, position);
            Assert.IsNull(table.GetCellByColumnName(10, "missing"), "a missing name never reads the id column");
            Assert.Throws<ArgumentNullException>(() => table.TryGetColumnIndex(null, out position));

            var record = new ExlRecord();
            Assert.IsFalse(record.Load(30, table));
            Assert.IsNull(record.row);
            Assert.IsTrue(record.Load(20, table));
            Assert.AreEqual(20, record.GetCell(0));
        }

        [Test]
        public void AnEmptyTableLoads()
        {
            ExlTable table = ExlTableStream.Load(TableFixtures.Stored(TableFixtures.Table(new[] { "id" })));
            Assert.AreEqual(0, table.RowCount);
            Assert.IsNull(table.GetRow(0));
            Assert.IsFalse(table.HasRow(0));
            Assert.Throws<IndexOutOfRangeException>(() => table.GetFirstRowInt(0));
        }

        [Test]
        public void ARepeatedIdFailsTheLoadAndKeepsTheIdsBeforeIt()
        {
            ExlTable table = TableFixtures.Table(new[] { "id" }, new object[] { 5 }, new object[] { 6 }, new object[] { 7 }, new object[] { 7 });
            Assert.Throws<ArgumentException>(() => ExlTableStream.Load(TableFixtures.Stored(table)));
            Assert.Throws<ArgumentException>(() => table.BuildIdIndex());
            Assert.AreEqual(new[] { 5, 6, 7 }, table.idIndex.Keys.ToArray());

            ExlTable textId = TableFixtures.Table(new[] { "id" }, new object[] { "5" });
            Assert.Throws<InvalidCastException>(() => textId.BuildIdIndex());
        }

        [Test]
        public void ANullRootGivesNullAndOnlyTablesAreStored()
        {
            Assert.IsNull(ExlTableStream.Load(TableFixtures.Stored(null)));
            foreach (object root in new object[] { new ExlRow_kx(new object[] { 1 }), "text", 12 })
            {
                SerializationException refused = Assert.Throws<SerializationException>(() => TableFixtures.Stored(root));
                StringAssert.Contains("holds a table, not a " + root.GetType().FullName, refused.Message);
            }
            Assert.Throws<SerializationException>(() => ExlTableStream.Load(null));
        }

        [Test]
        public void ACellOfAnotherKindIsNotStored()
        {
            Action handler = () => Console.WriteLine("never");
            ExlTable withDelegate = TableFixtures.Mixed();
            withDelegate.tableExtra = handler;
            ExlTable withFile = TableFixtures.Mixed();
            withFile.rows[0].cells[1] = new FileInfo("/etc/hostname");
            ExlTable withDouble = TableFixtures.Mixed();
            withDouble.rows[2].cells[0] = 1.0;
            foreach (ExlTable table in new[] { withDelegate, withFile, withDouble })
            {
                SerializationException refused = Assert.Throws<SerializationException>(() => TableFixtures.Stored(table));
                StringAssert.Contains("holds an int, a float, a text or nothing", refused.Message);
            }
        }

        // What the formatter keeps of a table's graph, the new form keeps: missing maps and arrays, a
        // null row, a row without cells, the extra member, float bits and texts beyond ASCII.
        [Test]
        public void TheGraphsEdgesComeBackAsStored()
        {
            ExlTable bare = ExlTableStream.Read(TableFixtures.Stored(new ExlTable()));
            Assert.IsNull(bare.rows);
            Assert.IsNull(bare.columns);
            Assert.IsNull(bare.idIndex);

            ExlTable table = TableFixtures.Mixed();
            table.rows = new[] { table.rows[0], null, new ExlRow_kx(), new ExlRow_kx(new object[] { -7, float.NaN, "\u00e9t\u00e9 \u4e2d", int.MinValue, -0.0f, "" }) };
            table.tableExtra = "extra";
            ExlTable read = ExlTableStream.Read(TableFixtures.Stored(table));
            AssertSameTable(table, read);
            Assert.IsNull(read.idIndex, "Read builds no index");
        }

        // Every sample table read back from its stored form is the table the class library's formatter
        // gives back of the same table: column names in their map's order, cells of the same kinds and
        // bits.
        [Test]
        public void EverySampleTableLoadsAsTheFormatterGivesItBack()
        {
            foreach (ExlTable table in SampleTables())
            {
                ExlTable byFormatter;
                using (var stream = new MemoryStream())
                {
                    new BinaryFormatter().Serialize(stream, table);
                    stream.Position = 0;
                    byFormatter = (ExlTable)new BinaryFormatter().Deserialize(stream);
                }
                byFormatter.BuildIdIndex();
                ExlTable loaded = ExlTableStream.Load(TableFixtures.Stored(table));
                AssertSameTable(byFormatter, loaded);
                Assert.AreEqual(byFormatter.idIndex.ToArray(), loaded.idIndex.ToArray());
            }
        }

        static void AssertSameTable(ExlTable expected, ExlTable actual)
        {
            Assert.AreEqual(expected.columns.ToArray(), actual.columns.ToArray(), "columns in their order");
            Assert.AreEqual(expected.rows.Length, actual.rows.Length);
            for (int r = 0; r < expected.rows.Length; r++)
            {
                ExlRow_kx want = expected.rows[r], got = actual.rows[r];
                Assert.AreEqual(want == null, got == null, "row {0}", r);
                if (want == null)
                    continue;
                Assert.AreEqual(want.cells == null, got.cells == null, "row {0}'s cells", r);
                if (want.cells == null)
                    continue;
                Assert.AreEqual(want.cells.Length, got.cells.Length, "row {0}", r);
                for (int c = 0; c < want.cells.Length; c++)
                    AssertSameCell(want.cells[c], got.cells[c], r, c);
            }
            AssertSameCell(expected.tableExtra, actual.tableExtra, -1, -1);
        }

        static void AssertSameCell(object want, object got, int row, int column)
        {
            Assert.AreEqual(want == null ? null : want.GetType(), got == null ? null : got.GetType(), "cell {0}:{1}", row, column);
            if (want is float)
                Assert.AreEqual(BitConverter.ToInt32(BitConverter.GetBytes((float)want), 0), BitConverter.ToInt32(BitConverter.GetBytes((float)got), 0), "cell {0}:{1}", row, column);
            else
                Assert.AreEqual(want, got, "cell {0}:{1}", row, column);
        }

        // A declared count or length far beyond the stream is refused before anything of its size is
        // made: the row count, a row's cell count, a text's length and the column count.
        [TestCase(new byte[] { 1, 0xF0, 0xFF, 0xFF, 0xFF, 0x07 }, "a count of")]
        [TestCase(new byte[] { 1, 1, 2, 0xF0, 0xFF, 0xFF, 0xFF, 0x07 }, "a row of")]
        [TestCase(new byte[] { 1, 1, 2, 3, 3, 0xF0, 0xFF, 0xFF, 0xFF, 0x07 }, "a text of")]
        [TestCase(new byte[] { 1, 0xF0, 0xFF, 0xFF, 0x7F }, "a count of")]
        [TestCase(new byte[] { 1, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F }, "exceeds 32 bits")]
        public void ACountBeyondTheStreamIsRefusedBeforeItIsMade(byte[] body, string reason)
        {
            byte[] stored = WithHeader(body);
            long before = GC.GetTotalMemory(false);
            SerializationException refused = Assert.Throws<SerializationException>(() => ExlTableStream.Load(stored));
            StringAssert.Contains(reason, refused.Message);
            Assert.Less(GC.GetTotalMemory(false) - before, 100000000L);
        }

        [Test]
        public void ForeignBytesAreRefused()
        {
            ExlTable table = TableFixtures.Mixed();
            byte[] byFormatter;
            using (var stream = new MemoryStream())
            {
                new BinaryFormatter().Serialize(stream, table);
                byFormatter = stream.ToArray();
            }
            var cases = new Dictionary<string, byte[]>
            {
                { "does not start with the table stream's header", byFormatter },
                { "bytes follow the table", TableFixtures.Stored(table).Concat(new byte[] { 0 }).ToArray() },
                { "unknown root 2", WithHeader(new byte[] { 2 }) },
                { "unknown cell kind 4", WithHeader(new byte[] { 1, 0, 0, 4 }) },
                { "a text is no UTF-8", WithHeader(new byte[] { 1, 0, 0, 3, 3, 0xC3, 0x28 }) },
                { "a column has no name", WithHeader(new byte[] { 1, 2, 0, 0, 0, 0 }) },
                { "the column name 'a' is repeated", WithHeader(new byte[] { 1, 3, 2, (byte)'a', 0, 2, (byte)'a', 2, 0, 0 }) },
                { "a text cell holds no text", WithHeader(new byte[] { 1, 0, 0, 3, 0 }) },
            };
            foreach (KeyValuePair<string, byte[]> refusal in cases)
            {
                SerializationException refused = Assert.Throws<SerializationException>(() => ExlTableStream.Load(refusal.Value), refusal.Key);
                StringAssert.Contains(refusal.Key, refused.Message);
            }
        }

        static byte[] WithHeader(byte[] body) { return TableFixtures.Stored(null).Take(5).Concat(body).ToArray(); }

        static IEnumerable<ExlTable> SampleTables()
        {
            string tables = Path.Combine(Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR"), "Data", "Sample", "Tables");
            foreach (string file in Directory.GetFiles(tables, "*.txt").OrderBy(name => name, StringComparer.Ordinal))
                yield return TableTool.TextTable.Read(file);
        }

        // The fixture table and every sample table, stored as the table tool stores them.
        static IEnumerable<byte[]> Samples()
        {
            yield return TableFixtures.Stored(TableFixtures.Mixed());
            foreach (ExlTable table in SampleTables())
                yield return TableFixtures.Stored(table);
        }

        // Clean failures: unreadable or refused bytes, and the id index's own errors on changed cells.
        static readonly Type[] CleanFailures = { typeof(SerializationException), typeof(ArgumentException), typeof(InvalidCastException), typeof(NullReferenceException) };

        static void LoadCleanly(byte[] bytes)
        {
            try
            {
                ExlTable table = ExlTableStream.Load(bytes);
                if (table != null)
                    Assert.IsInstanceOf<ExlTable>(table);
            }
            catch (Exception e)
            {
                if (!CleanFailures.Any(type => type.IsInstanceOfType(e)))
                    Assert.Fail("{0} bytes raised {1}", bytes.Length, e);
            }
        }

        [Test]
        public void EveryTruncationAndFlippedBytesFailCleanly()
        {
            foreach (byte[] sample in Samples())
            {
                for (int length = 0; length < sample.Length; length++)
                {
                    byte[] cut = sample.Take(length).ToArray();
                    Assert.Throws<SerializationException>(() => ExlTableStream.Load(cut), "cut at {0}", length);
                }
                // About 400 flipped positions per stream, spread over all of it.
                for (int at = 0; at < sample.Length; at += 1 + sample.Length / 400)
                {
                    byte[] flipped = (byte[])sample.Clone();
                    flipped[at] ^= 0xFF;
                    LoadCleanly(flipped);
                }
            }
        }

        [Test]
        public void MutatedStreamsFailCleanly()
        {
            var loop = new MutationFuzzLoop(Samples(), new[] { MutationFuzzLoop.Utf8("EXLT\u0001"), new byte[] { 0xFF, 0xFF, 0xFF, 0x7F }, new byte[] { 0xFF, 0xFF, 0xFF, 0xFF, 0x07 }, new byte[] { 3, 0xC3, 0x28 }, new byte[] { 2, 0, 0, 0xC0, 0x7F } }, 79);
            loop.Run(2000, CleanFailures, bytes => ExlTableStream.Load(bytes));
        }
    }
}
