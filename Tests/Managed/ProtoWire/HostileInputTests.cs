using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using NUnit.Framework;
using ProtoWire;

namespace ProtoWire.Tests
{
    /// <summary>Network input is hostile: truncated, corrupted and crafted data fails cleanly.</summary>
    [TestFixture]
    public class HostileInputTests
    {
        static readonly PointModel model = new PointModel();

        static readonly Type[] CleanFailures =
        {
            typeof(ContractException), typeof(EndOfStreamException), typeof(OverflowException), typeof(InvalidOperationException),
        };

        static Point Read(Stream stream) { return (Point)model.ReadMessage(stream, null, typeof(Point)); }

        static byte[] Nested(int levels, Func<byte[], byte[]> wrap)
        {
            byte[] data = new byte[0];
            for (int i = 0; i < levels; i++)
                data = wrap(data);
            return data;
        }

        static byte[] LengthDelimited(byte[] body)
        {
            return Bytes.Written(w =>
            {
                WireWriter.BeginField(3, WireType.LengthDelimited, w);
                WireWriter.EncodeBytes(body, w);
            });
        }

        [Test]
        public void NestingDeeperThanTheLimitIsAFormatError()
        {
            Assert.DoesNotThrow(() => Read(new MemoryStream(Nested(WireReader.MaxDepth, LengthDelimited))));
            var e = Assert.Throws<ContractException>(() => Read(new MemoryStream(Nested(WireReader.MaxDepth + 1, LengthDelimited))));
            StringAssert.Contains("depth " + WireReader.MaxDepth, (string)e.Data[WireReader.ReaderStateKey]);
        }

        [Test]
        public void SkippedGroupsCannotNestWithoutLimit()
        {
            // A million unterminated group starts on an unknown field: skipping must not recurse without bound.
            byte[] starts = Enumerable.Repeat((byte)0x2B, 1000000).ToArray();
            Assert.Throws<ContractException>(() => Bytes.ReadField(starts, r => { r.SkipFieldValue(); return 0; }));
            byte[] balanced = Enumerable.Repeat((byte)0x2B, 50).Concat(Enumerable.Repeat((byte)0x2C, 50)).ToArray();
            Assert.DoesNotThrow(() => Bytes.ReadField(balanced, r => { r.SkipFieldValue(); return 0; }));
        }

        static long AllocatedWhile(Action action)
        {
            long before = GC.GetTotalMemory(true);
            action();
            return GC.GetTotalMemory(false) - before;
        }

        static Stream NonSeekable(byte[] data) { return new CountingStream(data, int.MaxValue); }

        [Test]
        public void HugeLengthsAreCheckedBeforeAnythingIsAllocated()
        {
            // Field 2 (string) and field 5 (bytes, unknown to the model) claiming almost 2 GB, followed by 4 bytes.
            byte[] hugeString = Bytes.Hex("12 F0 FF FF FF 07 61 62 63 64");
            byte[] hugeBytes = Bytes.Hex("2A F0 FF FF FF 07 61 62 63 64");
            foreach (byte[] data in new[] { hugeString, hugeBytes })
            {
                var streams = new Func<Stream>[] { () => new MemoryStream(data), () => NonSeekable(data) };
                foreach (var makeStream in streams)
                {
                    long allocated = AllocatedWhile(() =>
                        Assert.Throws<EndOfStreamException>(() => Read(makeStream())));
                    Assert.Less(allocated, 16 << 20, "bytes allocated for a length the data does not hold");
                }
                long fixedAllocated = AllocatedWhile(() => Assert.Throws<EndOfStreamException>(() =>
                    model.ReadMessageOfLength(NonSeekable(data), null, typeof(Point), int.MaxValue - 1)));
                Assert.Less(fixedAllocated, 16 << 20);
            }
            Assert.Throws<ContractException>(() => Read(new MemoryStream(Bytes.Hex("12 FF FF FF FF 0F"))), "a negative length");
        }

        [Test]
        public void ManyUndeclaredFieldsCostMemoryLinearInTheirBytes()
        {
            // 20,000 undeclared varint fields (field 99, two header bytes and one value byte): each kept
            // field copying all the earlier ones would allocate about 600 MB.
            const int fields = 20000;
            byte[] data = Enumerable.Range(0, fields).SelectMany(i => new byte[] { 0x98, 0x06, (byte)(i & 0x7F) }).ToArray();
            var readers = new Dictionary<string, Func<byte[]>>
            {
                { "the model's reader", () => Bytes.Written(w => WireWriter.CopyExtensionData(Read(new MemoryStream(data)), w)) },
                { "the generated codec", () =>
                    {
                        var back = new MemoryStream();
                        ProtoApi.Write(back, ProtoApi.Read<codec_cases.Sample>(new MemoryStream(data)));
                        return back.ToArray();
                    } },
            };
            foreach (var reader in readers)
            {
                byte[] written = null;
                long before = GC.GetAllocatedBytesForCurrentThread();
                written = reader.Value();
                long allocated = GC.GetAllocatedBytesForCurrentThread() - before;
                Assert.AreEqual(data, written, reader.Key + ": the kept fields are written back as read");
                Assert.Less(allocated, 64L * data.Length, reader.Key + ": bytes allocated");
            }
        }

        [Test]
        public void LengthsPastTheEnclosingItemAreFormatErrors()
        {
            // Point.Child of 3 bytes holding a string that claims 10.
            byte[] data = Bytes.Hex("1A 03 12 0A 61 61 61 61 61 61 61 61 61 61");
            Assert.Throws<ContractException>(() => Read(new MemoryStream(data)));
            Assert.Throws<ContractException>(() => Read(new MemoryStream(Bytes.Hex("1A 05 1A 09 08 01"))), "a child longer than its parent");
        }

        [Test]
        public void NegativeFourBytePrefixesAreFormatErrorsNotTheEnd()
        {
            int field;
            foreach (var style in new[] { LengthPrefixStyle.Int32BigEndian, LengthPrefixStyle.Int32LittleEndian })
            {
                byte[] prefix = style == LengthPrefixStyle.Int32BigEndian ? Bytes.Hex("80 00 00 01") : Bytes.Hex("01 00 00 80");
                Assert.Throws<ContractException>(() => WireReader.DecodeLengthPrefix(new MemoryStream(prefix), false, style, out field));
                var items = model.ReadPrefixedMessages(new MemoryStream(prefix.Concat(new byte[8]).ToArray()), typeof(Point), style, 0, null);
                Assert.Throws<ContractException>(() => items.MoveNext());
            }
            Assert.Throws<ContractException>(() => WireReader.DecodeLengthPrefix(new MemoryStream(Bytes.Hex("FF FF FF FF 0F")), false,
                LengthPrefixStyle.Varint, out field));
        }

        [Test]
        public void StrayHeadersAreRefused()
        {
            Assert.Throws<ContractException>(() => Read(new MemoryStream(Bytes.Hex("08 01 00 00"))), "field number 0");
            Assert.Throws<ContractException>(() => Read(new MemoryStream(Bytes.Hex("08 01 0C 08 02"))), "a group end outside any group");
            Assert.Throws<ContractException>(() => Read(new MemoryStream(Bytes.Hex("1A 02 0C 00"))), "a group end inside a child");
        }

        static byte[] RichMessage()
        {
            var point = new Point { X = -7, Name = "outer", Child = new Point { X = 3, Name = "inner", Tags = { "a", "bb" } } };
            point.Tags.Add("tag");
            using (var stream = new MemoryStream())
            {
                model.WriteMessage(stream, point);
                byte[] known = stream.ToArray();
                // Unknown fields of every wire type, kept as extension data.
                byte[] unknown = Bytes.Hex("28 96 01 31 01 02 03 04 05 06 07 08 3A 02 68 69 43 08 01 44 4D 01 02 03 04");
                return known.Concat(unknown).ToArray();
            }
        }

        static void ExpectCleanResult(byte[] data, string what)
        {
            foreach (var stream in new[] { new MemoryStream(data), NonSeekable(data) })
            {
                try
                {
                    Read(stream);
                }
                catch (Exception e)
                {
                    if (!CleanFailures.Contains(e.GetType()))
                        Assert.Fail(what + ": " + e);
                    if (e is ContractException || e is EndOfStreamException)
                        Assert.IsTrue(e.Data.Contains(WireReader.ReaderStateKey), what + ": no reader state on " + e);
                }
            }
        }

        [Test]
        public void EveryTruncationFailsCleanlyOrReadsAShorterMessage()
        {
            byte[] full = RichMessage();
            Assert.AreEqual("outer", Read(new MemoryStream(full)).Name);
            for (int length = 0; length < full.Length; length++)
                ExpectCleanResult(full.Take(length).ToArray(), "truncated to " + length);
        }

        [Test]
        public void CorruptedBytesFailCleanly()
        {
            byte[] full = RichMessage();
            var random = new Random(1234);
            for (int round = 0; round < 3000; round++)
            {
                byte[] data = (byte[])full.Clone();
                int flips = 1 + random.Next(3);
                for (int i = 0; i < flips; i++)
                    data[random.Next(data.Length)] = (byte)random.Next(256);
                ExpectCleanResult(data, "round " + round + ": " + Bytes.ToHex(data));
            }
        }
    }
}
