using System;
using System.IO;
using System.Linq;
using NUnit.Framework;
using ProtoWire;

namespace ProtoWire.Tests
{
    [TestFixture]
    public class WireWriterTests
    {
        static byte[] Field1(WireType type, Action<WireWriter> value)
        {
            return Bytes.Written(w => { WireWriter.BeginField(1, type, w); value(w); });
        }

        public static readonly object[] Vectors =
        {
            new object[] { "int32 150", WireType.Varint, (Action<WireWriter>)(w => WireWriter.EncodeInt32(150, w)), "08 96 01" },
            new object[] { "int32 -1", WireType.Varint, (Action<WireWriter>)(w => WireWriter.EncodeInt32(-1, w)), "08 FF FF FF FF FF FF FF FF FF 01" },
            new object[] { "int64 -2", WireType.Varint, (Action<WireWriter>)(w => WireWriter.EncodeInt64(-2, w)), "08 FE FF FF FF FF FF FF FF FF 01" },
            new object[] { "int32 min", WireType.Varint, (Action<WireWriter>)(w => WireWriter.EncodeInt32(int.MinValue, w)), "08 80 80 80 80 F8 FF FF FF FF 01" },
            new object[] { "uint64 max", WireType.Varint, (Action<WireWriter>)(w => WireWriter.EncodeUInt64(ulong.MaxValue, w)), "08 FF FF FF FF FF FF FF FF FF 01" },
            new object[] { "zigzag -1", WireType.ZigZagVarint, (Action<WireWriter>)(w => WireWriter.EncodeInt32(-1, w)), "08 01" },
            new object[] { "zigzag 1", WireType.ZigZagVarint, (Action<WireWriter>)(w => WireWriter.EncodeInt32(1, w)), "08 02" },
            new object[] { "zigzag64 min", WireType.ZigZagVarint, (Action<WireWriter>)(w => WireWriter.EncodeInt64(long.MinValue, w)), "08 FF FF FF FF FF FF FF FF FF 01" },
            new object[] { "fixed64 -2", WireType.Fixed64, (Action<WireWriter>)(w => WireWriter.EncodeInt32(-2, w)), "09 FE FF FF FF FF FF FF FF" },
            new object[] { "fixed64 uint max", WireType.Fixed64, (Action<WireWriter>)(w => WireWriter.EncodeUInt32(0xFFFFFFFF, w)), "09 FF FF FF FF 00 00 00 00" },
            new object[] { "fixed32 int -1", WireType.Fixed32, (Action<WireWriter>)(w => WireWriter.EncodeInt32(-1, w)), "0D FF FF FF FF" },
            new object[] { "float 1", WireType.Fixed32, (Action<WireWriter>)(w => WireWriter.EncodeSingle(1f, w)), "0D 00 00 80 3F" },
            new object[] { "double 1", WireType.Fixed64, (Action<WireWriter>)(w => WireWriter.EncodeDouble(1.0, w)), "09 00 00 00 00 00 00 F0 3F" },
            new object[] { "double +inf as single", WireType.Fixed32, (Action<WireWriter>)(w => WireWriter.EncodeDouble(double.PositiveInfinity, w)), "0D 00 00 80 7F" },
            new object[] { "bool", WireType.Varint, (Action<WireWriter>)(w => WireWriter.EncodeBoolean(true, w)), "08 01" },
            new object[] { "sbyte -1", WireType.Varint, (Action<WireWriter>)(w => WireWriter.EncodeSByte(-1, w)), "08 FF FF FF FF FF FF FF FF FF 01" },
            new object[] { "empty string", WireType.LengthDelimited, (Action<WireWriter>)(w => WireWriter.EncodeString("", w)), "0A 00" },
            new object[] { "utf-8 string", WireType.LengthDelimited, (Action<WireWriter>)(w => WireWriter.EncodeString("h\u00e9", w)), "0A 03 68 C3 A9" },
            new object[] { "fixed bytes", WireType.Fixed32, (Action<WireWriter>)(w => WireWriter.EncodeBytes(new byte[] { 1, 2, 3, 4 }, w)), "0D 01 02 03 04" },
        };

        [TestCaseSource("Vectors")]
        public void EncodesTheStatedBytes(string name, WireType type, Action<WireWriter> value, string expected)
        {
            Assert.AreEqual(expected, Bytes.ToHex(Field1(type, value)), name);
        }

        // Plain ASCII takes a copying path, any other text the counted UTF-8 one: both must give
        // the length prefix and the bytes of the UTF-8 encoding, also when many strings in a row
        // make the writer flush or grow its buffer between and inside them.
        public static readonly object[] Texts =
        {
            new object[] { "one letter", "a" },
            new object[] { "127 letters", new string('a', 127) },
            new object[] { "128 letters", new string('a', 128) },
            new object[] { "20000 letters", new string('x', 20000) },
            new object[] { "accent at the end", "knight of the order\u00e9" },
            new object[] { "accent first", "\u00e9" + new string('b', 200) },
            new object[] { "surrogate pair", "pair \ud83d\ude00 end" },
            new object[] { "last ASCII, first other", "\u007f\u0080" },
        };

        [TestCaseSource("Texts")]
        public void StringsAreTheirUtf8BytesAfterTheirLength(string name, string text)
        {
            var expected = new MemoryStream();
            for (int repeat = 0; repeat < 300; repeat++)
            {
                expected.WriteByte(0x0A);
                byte[] utf8 = System.Text.Encoding.UTF8.GetBytes(text);
                for (uint length = (uint)utf8.Length; ; length >>= 7)
                {
                    expected.WriteByte((byte)(length > 0x7F ? (length & 0x7F) | 0x80 : length));
                    if (length <= 0x7F)
                        break;
                }
                expected.Write(utf8, 0, utf8.Length);
            }
            byte[] written = Bytes.Written(w =>
            {
                for (int repeat = 0; repeat < 300; repeat++)
                {
                    WireWriter.BeginField(1, WireType.LengthDelimited, w);
                    WireWriter.EncodeString(text, w);
                }
            });
            CollectionAssert.AreEqual(expected.ToArray(), written, name);
        }

        [Test]
        public void NarrowingToFixed32Overflows()
        {
            Assert.Throws<OverflowException>(() => Field1(WireType.Fixed32, w => WireWriter.EncodeInt64(2147483648L, w)));
            Assert.Throws<OverflowException>(() => Field1(WireType.Fixed32, w => WireWriter.EncodeUInt64(1UL << 32, w)));
            Assert.Throws<OverflowException>(() => Field1(WireType.Fixed32, w => WireWriter.EncodeDouble(1e300, w)));
        }

        [Test]
        public void FieldOrderingErrors()
        {
            Assert.Throws<InvalidOperationException>(() => Bytes.Written(w =>
            {
                WireWriter.BeginField(1, WireType.Varint, w);
                WireWriter.BeginField(2, WireType.Varint, w);
            }), "two headers in a row");
            Assert.Throws<ArgumentOutOfRangeException>(() => Bytes.Written(w => WireWriter.BeginField(-1, WireType.Varint, w)));
            Assert.Throws<ArgumentNullException>(() => Field1(WireType.LengthDelimited, w => WireWriter.EncodeString(null, w)));
            Assert.Throws<ContractException>(() => Field1(WireType.Varint, w => WireWriter.EncodeString("x", w)));
        }

        [Test]
        public void PackedBlockAcceptsOnlyItsFieldAndScalarTypes()
        {
            byte[] packed = Bytes.Written(w =>
            {
                WireWriter.BeginField(4, WireType.LengthDelimited, w);
                var token = WireWriter.EnterNested(null, w);
                WireWriter.BeginPacked(4, w);
                foreach (int v in new[] { 3, 270, 86942 })
                {
                    WireWriter.BeginField(4, WireType.Varint, w);
                    WireWriter.EncodeInt32(v, w);
                }
                WireWriter.LeaveNested(token, w);
            });
            Assert.AreEqual("22 06 03 8E 02 9E A7 05", Bytes.ToHex(packed));

            foreach (var wrong in new[] { Tuple.Create(5, WireType.Varint), Tuple.Create(4, WireType.LengthDelimited) })
            {
                Assert.Throws<InvalidOperationException>(() => Bytes.Written(w =>
                {
                    WireWriter.BeginField(4, WireType.LengthDelimited, w);
                    WireWriter.EnterNested(null, w);
                    WireWriter.BeginPacked(4, w);
                    WireWriter.BeginField(wrong.Item1, wrong.Item2, w);
                }), wrong.ToString());
            }
            Assert.Throws<ArgumentOutOfRangeException>(() => Bytes.Written(w => WireWriter.BeginPacked(0, w)));
        }

        static byte[] NestedOf(int bodyLength, LengthPrefixStyle style = LengthPrefixStyle.Varint)
        {
            return Bytes.Written(w =>
            {
                WireWriter.BeginField(1, style == LengthPrefixStyle.Varint ? WireType.LengthDelimited : WireType.Fixed32, w);
                var token = WireWriter.EnterNested(null, w, true);
                WireWriter.BeginField(2, WireType.LengthDelimited, w);
                WireWriter.EncodeBytes(new byte[bodyLength - 2 - (bodyLength - 2 >= 128 ? 1 : 0)], w);
                WireWriter.LeaveNested(token, w, style);
            });
        }

        [Test]
        public void NestedPrefixIsWidenedWhenTheItemCloses()
        {
            byte[] small = NestedOf(127);
            Assert.AreEqual(1 + 1 + 127, small.Length);
            Assert.AreEqual(127, small[1]);
            Assert.AreEqual(0x12, small[2], "the body starts right after a one-byte prefix");

            byte[] widened = NestedOf(128);
            Assert.AreEqual(1 + 2 + 128, widened.Length);
            Assert.AreEqual(new byte[] { 0x80, 0x01 }, widened.Skip(1).Take(2).ToArray());
            Assert.AreEqual(0x12, widened[3], "the body moved right by one byte");

            byte[] large = NestedOf(10000);
            Assert.AreEqual(new byte[] { 0x90, 0x4E }, large.Skip(1).Take(2).ToArray(), "beyond the pooled buffer size");
            Assert.AreEqual(1 + 2 + 10000, large.Length);
        }

        [Test]
        public void FourBytePrefixesInBothByteOrders()
        {
            Assert.AreEqual("00 00 01 00", Bytes.ToHex(NestedOf(256, LengthPrefixStyle.Int32BigEndian).Skip(1).Take(4).ToArray()));
            Assert.AreEqual("00 01 00 00", Bytes.ToHex(NestedOf(256, LengthPrefixStyle.Int32LittleEndian).Skip(1).Take(4).ToArray()));
            Assert.Throws<ContractException>(() => Bytes.Written(w =>
            {
                WireWriter.BeginField(1, WireType.Fixed32, w);
                WireWriter.EnterNested(null, w);
            }), "a four-byte prefix only where allowed");
        }

        [Test]
        public void GroupsWriteStartAndEndMarkers()
        {
            byte[] group = Bytes.Written(w =>
            {
                WireWriter.BeginField(3, WireType.GroupStart, w);
                var token = WireWriter.EnterNested(null, w);
                WireWriter.BeginField(1, WireType.Varint, w);
                WireWriter.EncodeInt32(1, w);
                WireWriter.LeaveNested(token, w);
            });
            Assert.AreEqual("1B 08 01 1C", Bytes.ToHex(group));
        }

        [Test]
        public void CloseRequiresEveryItemClosedAndThenDeliversEverything()
        {
            var stream = new MemoryStream();
            var writer = new WireWriter(stream, null, null);
            WireWriter.BeginField(1, WireType.LengthDelimited, writer);
            var token = WireWriter.EnterNested(null, writer);
            for (int i = 0; i < 600; i++)
            {
                WireWriter.BeginField(2, WireType.Fixed32, writer);
                WireWriter.EncodeInt32(i, writer);
            }
            Assert.Throws<InvalidOperationException>(() => writer.Close());
            Assert.AreEqual(0, stream.Length, "nothing is flushed while a prefix is open");
            WireWriter.LeaveNested(token, writer);
            writer.Close();
            Assert.AreEqual(1 + 2 + 600 * 5, stream.Length);
            Assert.AreEqual(writer.Position, stream.Length);
            writer.Dispose();
        }

        [Test]
        public void LargeByteBlocksBypassTheBufferOnlyOutsideNestedItems()
        {
            var direct = new RecordingStream();
            using (var writer = new WireWriter(direct, null, null))
            {
                WireWriter.BeginField(1, WireType.LengthDelimited, writer);
                WireWriter.EncodeBytes(new byte[5000], writer);
                Assert.AreEqual(5000, direct.LargestWrite, "the block went straight to the stream");
                writer.Close();
            }
            var nested = new RecordingStream();
            using (var writer = new WireWriter(nested, null, null))
            {
                WireWriter.BeginField(1, WireType.LengthDelimited, writer);
                var token = WireWriter.EnterNested(null, writer);
                WireWriter.BeginField(1, WireType.LengthDelimited, writer);
                WireWriter.EncodeBytes(new byte[5000], writer);
                Assert.AreEqual(0, nested.Length);
                WireWriter.LeaveNested(token, writer);
                writer.Close();
            }
            Assert.AreEqual(1 + 2 + 1 + 2 + 5000, nested.Length);
        }

        sealed class RecordingStream : MemoryStream
        {
            public int LargestWrite;

            public override void Write(byte[] buffer, int offset, int count)
            {
                LargestWrite = Math.Max(LargestWrite, count);
                base.Write(buffer, offset, count);
            }
        }

        sealed class Node
        {
            public Node Next;
        }

        static void WriteChain(Node node, WireWriter writer, int levels)
        {
            for (int i = 0; i < levels; i++)
            {
                WireWriter.BeginField(1, WireType.LengthDelimited, writer);
                WireWriter.EnterNested(node, writer);
                node = node.Next;
            }
        }

        [Test]
        public void RecursionIsDetectedOnlyBeyondTwentyFiveLevels()
        {
            var self = new Node();
            self.Next = self;
            using (var writer = new WireWriter(new MemoryStream(), null, null))
                Assert.DoesNotThrow(() => WriteChain(self, writer, 26));
            using (var writer = new WireWriter(new MemoryStream(), null, null))
                Assert.Throws<ContractException>(() => WriteChain(self, writer, 27));

            var head = new Node();
            var tail = head;
            for (int i = 0; i < 60; i++)
                tail = tail.Next = new Node();
            using (var writer = new WireWriter(new MemoryStream(), null, null))
                Assert.DoesNotThrow(() => WriteChain(head, writer, 60), "distinct objects nest at any depth");
        }

        [Test]
        public void ConstructionChecksTheStream()
        {
            Assert.Throws<ArgumentNullException>(() => new WireWriter(null, null, null));
            Assert.Throws<ArgumentException>(() => new WireWriter(new MemoryStream(new byte[1], false), null, null));
        }
    }
}
