using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization;
using GameScripts.GameState;
using NUnit.Framework;
using Tarnu.Tests.Support;

namespace GameStateTests
{
    [Serializable]
    public class BuiltOnRead : ISerializable
    {
        public static int built;

        public BuiltOnRead() {}

        protected BuiltOnRead(SerializationInfo info, StreamingContext context) { built++; }

        public void GetObjectData(SerializationInfo info, StreamingContext context) {}
    }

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
        public void ARootOfAnotherAdmittedTypeGivesNull()
        {
            Assert.IsNull(ExlTableStream.Load(TableFixtures.Stored(new ExlRow_kx(new object[] { 1 }))));
            Assert.IsNull(ExlTableStream.Load(TableFixtures.Stored("text")));
            Assert.IsNull(ExlTableStream.Load(TableFixtures.Stored(12)));
        }

        [Test]
        public void AStreamNamingAnotherTypeIsRefusedBeforeItIsBuilt()
        {
            BuiltOnRead.built = 0;
            byte[] own = TableFixtures.Stored(new BuiltOnRead());
            Assert.Throws<SerializationException>(() => ExlTableStream.Load(own));
            Assert.AreEqual(0, BuiltOnRead.built);

            Action handler = () => Console.WriteLine("never");
            ExlTable withDelegate = TableFixtures.Mixed();
            withDelegate.tableExtra = handler;
            ExlTable withFile = TableFixtures.Mixed();
            withFile.rows[0].cells[1] = new FileInfo("/etc/hostname");
            foreach (ExlTable table in new[] { withDelegate, withFile })
            {
                SerializationException refused = Assert.Throws<SerializationException>(() => ExlTableStream.Load(TableFixtures.Stored(table)));
                StringAssert.Contains("may not hold the type", refused.Message);
            }
            Assert.Throws<SerializationException>(() => ExlTableStream.Load(null));
        }

        // The formatter sizes its tables of classes and libraries by the ids it reads: an id far beyond
        // the stream made it reserve 17 GB.
        [TestCase(0x7FFFFFF0)]
        [TestCase(-0x7FFFFFF0)]
        public void AnIdBeyondTheStreamIsRefusedBeforeTheFormatterReadsIt(int id)
        {
            byte[] stored = TableFixtures.Stored(TableFixtures.Mixed());
            Assert.AreEqual(0x0C, stored[17], "the library record follows the 17-byte header");
            BitConverter.GetBytes(id).CopyTo(stored, 18);
            long before = GC.GetTotalMemory(false);
            SerializationException refused = Assert.Throws<SerializationException>(() => ExlTableStream.Load(stored));
            StringAssert.Contains("an id of " + id, refused.Message);
            Assert.Less(GC.GetTotalMemory(false) - before, 100000000L);
        }

        // The fixture table and every sample table, stored as the table tool stores them.
        static IEnumerable<byte[]> Samples()
        {
            yield return TableFixtures.Stored(TableFixtures.Mixed());
            string tables = Path.Combine(Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR"), "Data", "Sample", "Tables");
            foreach (string file in Directory.GetFiles(tables, "*.txt").OrderBy(name => name, StringComparer.Ordinal))
                yield return TableFixtures.Stored(TableTool.TextTable.Read(file));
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

        // A rectangular array of eight dimensions of 256: each length fits the stream, their product
        // wraps to 0 in 64 bits.
        [Test]
        public void AnArrayWhoseDimensionsMultiplyPastTheStreamIsRefused()
        {
            var stream = new System.IO.MemoryStream();
            var writer = new System.IO.BinaryWriter(stream);
            writer.Write((byte)0);
            writer.Write(1); writer.Write(-1); writer.Write(1); writer.Write(0);
            writer.Write((byte)7);
            writer.Write(1);
            writer.Write((byte)2);
            writer.Write(8);
            for (int i = 0; i < 8; i++)
                writer.Write(256);
            writer.Write((byte)0);
            writer.Write((byte)8);
            writer.Write((byte)11);
            writer.Write(new byte[300]);
            var refused = Assert.Throws<SerializationException>(() => ExlTableStream.Load(stream.ToArray()));
            StringAssert.Contains("exceeds the stream", refused.Message);
        }

        [Test]
        public void MutatedStreamsFailCleanly()
        {
            var loop = new MutationFuzzLoop(Samples(), new[] { MutationFuzzLoop.Utf8("System.IO.FileInfo"), new byte[] { 0xFF, 0xFF, 0xFF, 0x7F }, new byte[] { 0xFF, 0xFF, 0xFF, 0xFF, 0x07 } }, 79);
            loop.Run(2000, CleanFailures, bytes => ExlTableStream.Load(bytes));
        }
    }
}
