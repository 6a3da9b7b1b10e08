using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using GameScripts.Tables;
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

        // A root of another class is no table: the formatter stores it and LoadTable gives null,
        // also for a table class of another library.
        [Test]
        public void ARootOfAnotherClassLoadsAsNoTable()
        {
            foreach (object root in new object[] { new ExlRow_kx(new object[] { 1 }), "text", 12, new Dictionary<string, int>() })
                Assert.IsNull(ExlTableStream.Load(TableFixtures.Stored(root)), root.GetType().Name);
            byte[] elsewhere = Patched(TableFixtures.Stored(TableFixtures.Mixed()), "GameScripts, Version", "GameScriptz, Version");
            Assert.IsNull(ExlTableStream.Load(elsewhere));
            Assert.Throws<ArgumentNullException>(() => TableFixtures.Stored(null), "the formatter stores no null root");
            SerializationException refused = Assert.Throws<SerializationException>(() => ExlTableStream.Load(null, "tables/none"));
            Assert.AreEqual("The table 'tables/none' holds no bytes", refused.Message);
        }

        // The formatter stores any serialisable cell; the reader builds none but the table's own kinds,
        // so a stored delegate, file or double is refused, naming the table and the place.
        [Test]
        public void ACellOfAnotherKindIsRefusedOnLoad()
        {
            Action handler = () => Console.WriteLine("never");
            ExlTable withDelegate = TableFixtures.Mixed();
            withDelegate.tableExtra = handler;
            ExlTable withFile = TableFixtures.Mixed();
            withFile.rows[0].cells[1] = new FileInfo("/etc/hostname");
            ExlTable withDouble = TableFixtures.Mixed();
            withDouble.rows[2].cells[0] = 1.0;
            var cases = new Dictionary<string, ExlTable>
            {
                { "the table's extra member holds a cell of another kind than an int, a float or a text (an object of System.DelegateSerializationHolder)", withDelegate },
                { "the row at 0 holds a cell of another kind than an int, a float or a text (an object of System.IO.FileInfo)", withFile },
                { "the row at 2 holds a cell of another kind than an int, a float or a text (a Double)", withDouble },
            };
            foreach (KeyValuePair<string, ExlTable> refusal in cases)
            {
                byte[] stored = TableFixtures.Stored(refusal.Value);
                SerializationException refused = Assert.Throws<SerializationException>(() => ExlTableStream.Load(stored, "tables/fixture"));
                Assert.AreEqual("The table 'tables/fixture' is unreadable: " + refusal.Key, refused.Message);
            }
        }

        // What the formatter keeps of a table's graph, the reader keeps: missing maps and arrays, a
        // null row, a row without cells, the extra member, float bits, texts beyond ASCII, runs of
        // nulls, a stored id index and shared references.
        [Test]
        public void TheGraphsEdgesComeBackAsStored()
        {
            ExlTable bare = ExlTableStream.Read(TableFixtures.Stored(new ExlTable()));
            Assert.IsNull(bare.rows);
            Assert.IsNull(bare.columns);
            Assert.IsNull(bare.idIndex);

            ExlTable table = TableFixtures.Mixed();
            string shared = "shared";
            var sharedRow = new ExlRow_kx(new object[] { 30, shared, shared });
            table.rows = new[] { table.rows[0], null, new ExlRow_kx(), sharedRow, sharedRow,
                                 new ExlRow_kx(new object[] { -7, float.NaN, "\u00e9t\u00e9 \u4e2d", int.MinValue, -0.0f, "", null, null, null }),
                                 new ExlRow_kx(new object[] { 8 }.Concat(new object[300]).ToArray()) };
            table.tableExtra = "extra";
            ExlTable read = ExlTableStream.Read(TableFixtures.Stored(table));
            AssertSameTable(table, read);
            Assert.IsNull(read.idIndex, "Read builds no index");
            Assert.AreSame(read.rows[3], read.rows[4], "one row stored twice");
            Assert.AreSame(read.rows[3].cells[1], read.rows[3].cells[2], "one text stored twice");

            ExlTable indexed = TableFixtures.Indexed(TableFixtures.Mixed());
            indexed.idIndex[99] = 0;
            ExlTable loaded = ExlTableStream.Load(TableFixtures.Stored(indexed));
            Assert.AreEqual(indexed.idIndex.ToArray(), loaded.idIndex.ToArray(), "a stored index is kept as stored");
        }

        // Every sample table, the shapes the game ships: the class library's formatter's stream of
        // it loads as the table, and the stored form is the formatter's own (it reads it back).
        [Test]
        public void EverySampleTableRoundTripsThroughTheFormatterBothWays()
        {
            foreach (ExlTable table in SampleTables())
            {
                byte[] byFormatter;
                using (var stream = new MemoryStream())
                {
                    new BinaryFormatter().Serialize(stream, table);
                    byFormatter = stream.ToArray();
                }
                ExlTable loaded = ExlTableStream.Load(byFormatter);
                AssertSameTable(table, loaded);
                TableFixtures.Indexed(table);
                Assert.AreEqual(table.idIndex.ToArray(), loaded.idIndex.ToArray());
                table.idIndex = null;

                ExlTable readBack;
                using (var stream = new MemoryStream(TableFixtures.Stored(table), false))
                    readBack = (ExlTable)new BinaryFormatter().Deserialize(stream);
                AssertSameTable(table, readBack);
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

        static byte[] Bytes(params int[] values) { return values.Select(v => (byte)v).ToArray(); }

        // The stream with the first occurrence of the bytes replaced.
        static byte[] Patched(byte[] stream, byte[] find, byte[] replacement)
        {
            for (int at = 0; at + find.Length <= stream.Length; at++)
                if (stream.Skip(at).Take(find.Length).SequenceEqual(find))
                    return stream.Take(at).Concat(replacement).Concat(stream.Skip(at + find.Length)).ToArray();
            throw new ArgumentException("the stream holds no " + BitConverter.ToString(find));
        }

        static byte[] Patched(byte[] stream, string find, string replacement)
        {
            return Patched(stream, MutationFuzzLoop.Utf8(find), MutationFuzzLoop.Utf8(replacement));
        }

        // A stream header (root 1, version 1.0) and the records.
        static byte[] WithHeader(params int[] records) { return Bytes(0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0).Concat(Bytes(records)).ToArray(); }

        static readonly byte[] Huge = Bytes(0xF0, 0xFF, 0xFF, 0x7F);

        // A declared count or length far beyond the stream is refused before anything of its size is
        // made: the row array's length, a cell array's, a text's, a class's member count, a run of
        // nulls, a primitive array's and a multi-dimensional array's.
        [Test]
        public void ACountBeyondTheStreamIsRefusedBeforeItIsMade()
        {
            byte[] mixed = TableFixtures.Stored(TableFixtures.Mixed());
            byte[] withNulls = TableFixtures.Stored(TableFixtures.Table(new[] { "id" }, new object[] { 5, null, null, null }));
            var cases = new[]
            {
                Tuple.Create(Patched(mixed, Bytes(7, 3, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0), Bytes(7, 3, 0, 0, 0, 0, 1, 0, 0, 0).Concat(Huge).ToArray()), "an array of 2147483632 elements exceeds what the stream can hold"),
                Tuple.Create(Patched(mixed, Bytes(0x10, 10, 0, 0, 0, 4, 0, 0, 0), Bytes(0x10, 10, 0, 0, 0).Concat(Huge).ToArray()), "an array of 2147483632 elements exceeds what the stream can hold"),
                Tuple.Create(Patched(mixed, Bytes(3, 't', 'e', 'n'), Bytes(0xF0, 0xFF, 0xFF, 0xFF, 0x07, 't', 'e', 'n')), "a string of 2147483632 bytes exceeds the stream"),
                Tuple.Create(Patched(mixed, MutationFuzzLoop.Utf8("ExlTable\u0004\u0000\u0000\u0000"), MutationFuzzLoop.Utf8("ExlTable").Concat(Huge).ToArray()), "a count of 2147483632 exceeds the stream"),
                Tuple.Create(Patched(withNulls, Bytes(13, 3), Bytes(14).Concat(Huge).ToArray()), "a run of 2147483632 nulls overfills an array"),
                Tuple.Create(WithHeader(15, 1, 0, 0, 0, 0xF0, 0xFF, 0xFF, 0x7F, 8), "a count of 2147483632 exceeds the stream"),
                Tuple.Create(WithHeader(7, 1, 0, 0, 0, 2, 2, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 2), "an array's length of 4294836225 is out of range"),
            };
            foreach (Tuple<byte[], string> refusal in cases)
            {
                long before = GC.GetTotalMemory(false);
                SerializationException refused = Assert.Throws<SerializationException>(() => ExlTableStream.Load(refusal.Item1), refusal.Item2);
                StringAssert.Contains(refusal.Item2, refused.Message);
                Assert.Less(GC.GetTotalMemory(false) - before, 100000000L);
            }
        }

        // The check before the class library's formatter reads a stream (the animation graphs) refuses
        // a map's forged bucket count, which the formatter would allocate, as well as what the reader
        // refuses.
        [Test]
        public void TheFormattersCheckRefusesAForgedBucketCount()
        {
            byte[] map = TableFixtures.Stored(new Dictionary<string, int> { { "a", 1 } });
            ObjectStreamCheck.Check(map, "map stream");
            byte[] forged = Patched(map, Bytes(9, 2, 0, 0, 0, 3, 0, 0, 0, 9, 3, 0, 0, 0), Bytes(9, 2, 0, 0, 0).Concat(Huge).Concat(Bytes(9, 3, 0, 0, 0)).ToArray());
            SerializationException refused = Assert.Throws<SerializationException>(() => ObjectStreamCheck.Check(forged, "map stream"));
            Assert.AreEqual("The map stream is unreadable: a map declares 2147483632 buckets", refused.Message);
            refused = Assert.Throws<SerializationException>(() => ObjectStreamCheck.Check(map.Take(map.Length - 1).ToArray(), "map stream"));
            Assert.AreEqual("The map stream is unreadable: it ends inside a record", refused.Message);
        }

        // Corrupted streams are refused with their reason, naming the table.
        [Test]
        public void CorruptedStreamsAreRefusedWithTheirReason()
        {
            byte[] mixed = TableFixtures.Stored(TableFixtures.Mixed());
            ExlTable ignoringCase = TableFixtures.Mixed();
            ignoringCase.columns = new Dictionary<string, int>(ignoringCase.columns, StringComparer.OrdinalIgnoreCase);
            var deep = new List<int>();
            for (int i = 0; i < 70; i++)
                deep.AddRange(new[] { 12, i + 2, 0, 0, 0, 1, 'a' });
            var cases = new Dictionary<string, byte[]>
            {
                { "it does not start with a stream header", new byte[] { 1 }.Concat(mixed.Skip(1)).ToArray() },
                { "its version is 2.0, not 1.0", Patched(mixed, Bytes(0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0), Bytes(0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0)) },
                { "1 bytes follow its end", mixed.Concat(new byte[] { 0 }).ToArray() },
                { "it ends inside a record", mixed.Take(mixed.Length - 1).ToArray() },
                { "unknown record 21", mixed.Take(mixed.Length - 1).Concat(new byte[] { 21 }).ToArray() },
                { "its root object 77 is not in it", Patched(mixed, Bytes(0, 1, 0, 0, 0), Bytes(0, 77, 0, 0, 0)) },
                { "a reference names the object 99, which it does not hold", Patched(mixed, Bytes(9, 3, 0, 0, 0), Bytes(9, 99, 0, 0, 0)) },
                { "the object id 3 is given twice", Patched(mixed, Bytes(4, 4, 0, 0, 0, 0xE1, 1), Bytes(4, 3, 0, 0, 0, 0xE1, 1)) },
                { "the table's rows are no array of rows", Patched(mixed, "ExlRow_kx\u0002", "ExlRow_ky\u0002") },
                { "the row at 0 is no row", Patched(mixed, "ExlRow_kx\u0001", "ExlRow_ky\u0001") },
                { "the row at 0 has no member 'cells'", Patched(mixed, "cells", "cellz") },
                { "the table has no member 'rows'", Patched(mixed, "rows", "rowz") },
                { "the column map holds the key 'name' twice", Patched(mixed, "rate", "name") },
                { "the column map has a comparer of its own", TableFixtures.Stored(ignoringCase) },
                { "a class names the library 9, which it has not described", Patched(mixed, Bytes(2, 0, 0, 0, 10, 9, 3, 0, 0, 0), Bytes(9, 0, 0, 0, 10, 9, 3, 0, 0, 0)) },
                { "a string's length is malformed", Patched(mixed, Bytes(3, 't', 'e', 'n'), Bytes(0x80, 0x80, 0x80, 0x80, 0x80, 1)) },
                { "its records nest too deeply", WithHeader(deep.ToArray()) },
                { "a run of nulls stands outside an array", WithHeader(13, 1) },
                { "unknown primitive type 4", WithHeader(8, 4) },
            };
            foreach (KeyValuePair<string, byte[]> refusal in cases)
            {
                SerializationException refused = Assert.Throws<SerializationException>(() => ExlTableStream.Load(refusal.Value, "tables/fixture"), refusal.Key);
                Assert.AreEqual("The table 'tables/fixture' is unreadable: " + refusal.Key, refused.Message);
            }
        }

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
        public void TruncationsAndFlippedBytesFailCleanly()
        {
            bool first = true;
            foreach (byte[] sample in Samples())
            {
                // Every cut of the fixture, whose records are of every kind a table holds (the
                // sample tables repeat its class descriptions), and about 400 cuts of each sample table.
                for (int length = 0; length < sample.Length; length += first ? 1 : 1 + sample.Length / 400)
                {
                    var cut = new byte[length];
                    Array.Copy(sample, cut, length);
                    Assert.Throws<SerializationException>(() => ExlTableStream.Load(cut), "cut at {0}", length);
                }
                // About 400 flipped positions per stream, spread over all of it.
                for (int at = 0; at < sample.Length; at += 1 + sample.Length / 400)
                {
                    byte[] flipped = (byte[])sample.Clone();
                    flipped[at] ^= 0xFF;
                    LoadCleanly(flipped);
                }
                first = false;
            }
        }

        [Test]
        public void MutatedStreamsFailCleanly()
        {
            var loop = new MutationFuzzLoop(Samples(), new[] { Huge, Bytes(0xFF, 0xFF, 0xFF, 0xFF, 0x07), Bytes(9, 1, 0, 0, 0), Bytes(13, 0xFF), Bytes(14, 0xFF, 0xFF, 0, 0), Bytes(1, 1, 0, 0, 0, 5, 0, 0, 0), Bytes(8, 11, 0, 0, 0xC0, 0x7F), Bytes(12, 2, 0, 0, 0, 1, 'x'), Bytes(11) }, 79);
            loop.Run(2000, CleanFailures, bytes => ExlTableStream.Load(bytes));
        }
    }
}
