using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using NUnit.Framework;
using ProtoWire;

namespace ProtoWire.Tests
{
    [TestFixture]
    public class WireReaderTests
    {
        public static readonly object[] Vectors =
        {
            new object[] { "08 96 01", (Func<WireReader, object>)(r => r.DecodeInt32()), 150 },
            new object[] { "08 FF FF FF FF FF FF FF FF FF 01", (Func<WireReader, object>)(r => r.DecodeInt32()), -1 },
            new object[] { "08 FF FF FF FF FF FF FF FF FF 01", (Func<WireReader, object>)(r => r.DecodeInt64()), -1L },
            new object[] { "08 FF FF FF FF 0F", (Func<WireReader, object>)(r => r.DecodeUInt32()), 0xFFFFFFFFu },
            new object[] { "08 FF FF FF FF 0F", (Func<WireReader, object>)(r => r.DecodeInt32()), -1 },
            new object[] { "08 FF FF FF FF FF FF FF FF FF 01", (Func<WireReader, object>)(r => r.DecodeUInt64()), ulong.MaxValue },
            new object[] { "0D FF FF FF FF", (Func<WireReader, object>)(r => r.DecodeInt64()), -1L },
            new object[] { "0D FF FF FF FF", (Func<WireReader, object>)(r => r.DecodeUInt64()), 0xFFFFFFFFUL },
            new object[] { "09 FE FF FF FF FF FF FF FF", (Func<WireReader, object>)(r => r.DecodeInt32()), -2 },
            new object[] { "09 00 00 00 00 00 00 F0 7F", (Func<WireReader, object>)(r => r.DecodeSingle()), float.PositiveInfinity },
            new object[] { "0D 00 00 80 3F", (Func<WireReader, object>)(r => r.DecodeDouble()), 1.0 },
            new object[] { "08 01", (Func<WireReader, object>)(r => { r.RefineWireType(WireType.ZigZagVarint); return r.DecodeInt32(); }), -1 },
            new object[] { "08 FF FF FF FF FF FF FF FF FF 01", (Func<WireReader, object>)(r => { r.RefineWireType(WireType.ZigZagVarint); return r.DecodeInt64(); }), long.MinValue },
            new object[] { "08 7F", (Func<WireReader, object>)(r => r.DecodeSByte()), (sbyte)127 },
            new object[] { "0A 03 68 C3 A9", (Func<WireReader, object>)(r => r.DecodeString()), "h\u00e9" },
            new object[] { "0A 00", (Func<WireReader, object>)(r => r.DecodeString()), "" },
        };

        [TestCaseSource("Vectors")]
        public void DecodesTheStatedBytes(string hex, Func<WireReader, object> decode, object expected)
        {
            Assert.AreEqual(expected, Bytes.ReadField(Bytes.Hex(hex), decode));
            // With more data buffered behind the value (read in place then): the next field follows it exactly.
            Assert.AreEqual(expected, Bytes.Read(Bytes.Hex(hex + TrailingFields), r =>
            {
                r.NextField();
                object value = decode(r);
                Assert.AreEqual(2, r.NextField(), "the value took exactly its bytes");
                return value;
            }));
        }

        // Field 2, five times: enough bytes behind a value for the in-place decoders.
        const string TrailingFields = " 10 00 10 00 10 00 10 00 10 00";

        public static readonly object[] Failures =
        {
            new object[] { "10-byte -1 as uint32", "08 FF FF FF FF FF FF FF FF FF 01", (Action<WireReader>)(r => r.DecodeUInt32()), typeof(OverflowException) },
            new object[] { "fifth byte 0x10", "08 80 80 80 80 10", (Action<WireReader>)(r => r.DecodeInt32()), typeof(OverflowException) },
            new object[] { "eleven-byte varint", "08 FF FF FF FF FF FF FF FF FF 03", (Action<WireReader>)(r => r.DecodeInt64()), typeof(OverflowException) },
            new object[] { "fifth byte 0x10, more behind", "08 80 80 80 80 10" + TrailingFields, (Action<WireReader>)(r => r.DecodeInt32()), typeof(OverflowException) },
            new object[] { "eleven-byte varint, more behind", "08 FF FF FF FF FF FF FF FF FF 03" + TrailingFields, (Action<WireReader>)(r => r.DecodeInt64()), typeof(OverflowException) },
            new object[] { "10-byte -1 as uint32, more behind", "08 FF FF FF FF FF FF FF FF FF 01" + TrailingFields, (Action<WireReader>)(r => r.DecodeUInt32()), typeof(OverflowException) },
            new object[] { "fixed64 2^32 as int32", "09 00 00 00 00 01 00 00 00", (Action<WireReader>)(r => r.DecodeInt32()), typeof(OverflowException) },
            new object[] { "fixed64 1e300 as single", "09 " + Bytes.ToHex(BitConverter.GetBytes(1e300)), (Action<WireReader>)(r => r.DecodeSingle()), typeof(OverflowException) },
            new object[] { "bool 2", "08 02", (Action<WireReader>)(r => r.DecodeBoolean()), typeof(ContractException) },
            new object[] { "byte 256", "08 80 02", (Action<WireReader>)(r => r.DecodeByte()), typeof(OverflowException) },
            new object[] { "string from varint", "08 01", (Action<WireReader>)(r => r.DecodeString()), typeof(ContractException) },
            new object[] { "double from varint", "08 01", (Action<WireReader>)(r => r.DecodeDouble()), typeof(ContractException) },
            new object[] { "truncated varint", "08 96", (Action<WireReader>)(r => r.DecodeInt32()), typeof(EndOfStreamException) },
            new object[] { "truncated fixed32", "0D 01 02", (Action<WireReader>)(r => r.DecodeInt32()), typeof(EndOfStreamException) },
            new object[] { "truncated string", "0A 05 61 62", (Action<WireReader>)(r => r.DecodeString()), typeof(EndOfStreamException) },
            new object[] { "wire type 7", "0F 00", (Action<WireReader>)(r => r.SkipFieldValue()), typeof(ContractException) },
            new object[] { "group closed by another", "0B 08 01 14", (Action<WireReader>)(r => r.SkipFieldValue()), typeof(ContractException) },
            new object[] { "unended group", "0B 08 01", (Action<WireReader>)(r => r.SkipFieldValue()), typeof(ContractException) },
        };

        [TestCaseSource("Failures")]
        public void RefusesBadValues(string name, string hex, Action<WireReader> decode, Type expected)
        {
            Exception e = Assert.Catch(() => Bytes.ReadField(Bytes.Hex(hex), r => { decode(r); return 0; }), name);
            Assert.AreEqual(expected, e.GetType(), name + ": " + e);
        }

        [Test]
        public void ErrorsCarryTheReaderState()
        {
            var e = Assert.Throws<ContractException>(() => Bytes.ReadField(Bytes.Hex("10 02"), r => r.DecodeBoolean()));
            Assert.AreEqual("field 2, wire type Varint, position 2, depth 0", e.Data[WireReader.ReaderStateKey]);
        }

        [Test]
        public void EmptyStreamHasNoFields()
        {
            Bytes.Read(new byte[0], r =>
            {
                Assert.AreEqual(0, r.NextField());
                Assert.AreEqual(WireType.None, r.CurrentWireType);
                return 0;
            });
        }

        [Test]
        public void NextFieldIsConsumesOnlyAMatchingHeader()
        {
            Bytes.Read(Bytes.Hex("10 01 10 02"), r =>
            {
                Assert.IsFalse(r.NextFieldIs(1));
                Assert.AreEqual(0, r.Position);
                Assert.IsTrue(r.NextFieldIs(2));
                Assert.AreEqual(1, r.DecodeInt32());
                Assert.IsTrue(r.NextFieldIs(2));
                Assert.AreEqual(2, r.DecodeInt32());
                Assert.IsFalse(r.NextFieldIs(2));
                return 0;
            });
        }

        [Test]
        public void EqualStringsReadByOneReaderAreOneInstance()
        {
            // ASCII, UTF-8 and long texts, and enough distinct ones to grow the reader's text table.
            string[] texts = new[] { "hi", "h\u00e9", "h", "\u00e9", new string('x', 300), new string('\u00e9', 200), "hi " }
                .Concat(Enumerable.Range(0, 200).Select(i => "text-" + i)).ToArray();
            byte[] data = Bytes.Written(w =>
            {
                foreach (string text in texts.Concat(texts))
                {
                    WireWriter.BeginField(1, WireType.LengthDelimited, w);
                    WireWriter.EncodeString(text, w);
                }
            });
            Bytes.Read(data, r =>
            {
                var first = new List<string>();
                foreach (string text in texts)
                {
                    r.NextField();
                    string read = r.DecodeString();
                    Assert.AreEqual(text, read);
                    Assert.IsFalse(first.Any(seen => ReferenceEquals(seen, read)), "a new text is a new instance: " + text);
                    first.Add(read);
                }
                foreach (string seen in first)
                {
                    r.NextField();
                    Assert.AreSame(seen, r.DecodeString(), seen);
                }
                return 0;
            });
        }

        [Test]
        public void RepeatedByteFieldsConcatenate()
        {
            byte[] data = Bytes.Written(w =>
            {
                WireWriter.BeginField(1, WireType.LengthDelimited, w);
                WireWriter.EncodeBytes(new byte[] { 1, 2 }, w);
                WireWriter.BeginField(1, WireType.LengthDelimited, w);
                WireWriter.EncodeBytes(Enumerable.Range(0, 3000).Select(i => (byte)i).ToArray(), w);
            });
            byte[] joined = Bytes.Read(data, r =>
            {
                byte[] value = null;
                while (r.NextField() > 0)
                    value = WireReader.AppendBytesTo(value, r);
                return value;
            });
            Assert.AreEqual(3002, joined.Length);
            Assert.AreEqual(new byte[] { 1, 2, 0, 1 }, joined.Take(4).ToArray());
            Assert.AreEqual((byte)(2999 & 0xFF), joined[3001]);
        }

        static void ReadNested(byte[] data, Action<WireReader> inside)
        {
            Bytes.Read(data, r =>
            {
                r.NextField();
                var token = WireReader.EnterNested(r);
                inside(r);
                WireReader.LeaveNested(token, r);
                Assert.AreEqual(0, r.NextField());
                return 0;
            });
        }

        [Test]
        public void NestedItemsMustBeReadExactly()
        {
            ReadNested(Bytes.Hex("0A 02 08 05"), r =>
            {
                Assert.AreEqual(1, r.NextField());
                Assert.AreEqual(5, r.DecodeInt32());
                Assert.AreEqual(0, r.NextField(), "end of the item");
            });
            Assert.Throws<ContractException>(() => ReadNested(Bytes.Hex("0A 02 08 05"), r => r.NextField()),
                "an item not read to its end");
            Assert.Throws<ContractException>(() => ReadNested(Bytes.Hex("0A 02 08 96 01"), r =>
            {
                r.NextField();
                r.DecodeInt32();
            }), "the declared length ends inside a field");
            ReadNested(Bytes.Hex("0B 08 05 0C"), r =>
            {
                Assert.AreEqual(1, r.NextField());
                r.DecodeInt32();
                Assert.AreEqual(0, r.NextField(), "group end");
            });
            Assert.Throws<ContractException>(() => ReadNested(Bytes.Hex("0B 08 05 14"), r =>
            {
                r.NextField();
                r.DecodeInt32();
                r.NextField();
            }), "closed by another group's end marker");
        }

        [Test]
        public void FixedLengthReadsNeverAskBeyondTheirLength()
        {
            byte[] message = Bytes.Hex("08 96 01 12 03 61 62 63 1A 04 01 02 03 04");
            byte[] withTrailer = message.Concat(new byte[100]).ToArray();
            var stream = new CountingStream(withTrailer, message.Length);
            using (var reader = new WireReader(stream, null, null, message.Length))
            {
                while (reader.NextField() > 0)
                    reader.SkipFieldValue();
                Assert.AreEqual(message.Length, reader.Position);
            }
            Assert.AreEqual(message.Length, stream.Requested);

            foreach (bool seekable in new[] { false, true })
            {
                var longSkip = new CountingStream(Bytes.Hex("0A 7F").Concat(new byte[200]).ToArray(), 10, seekable);
                using (var reader = new WireReader(longSkip, null, null, 10))
                {
                    reader.NextField();
                    Assert.Throws<EndOfStreamException>(() => reader.SkipFieldValue(), "skipping past the fixed length");
                }
            }
        }

        [Test]
        public void SkipsEveryWireTypeIncludingLongBlocksAndGroups()
        {
            byte[] data = Bytes.Written(w =>
            {
                WireWriter.BeginField(1, WireType.Varint, w); WireWriter.EncodeInt64(-5, w);
                WireWriter.BeginField(2, WireType.Fixed32, w); WireWriter.EncodeInt32(7, w);
                WireWriter.BeginField(3, WireType.Fixed64, w); WireWriter.EncodeInt64(7, w);
                WireWriter.BeginField(4, WireType.LengthDelimited, w); WireWriter.EncodeBytes(new byte[3000], w);
                WireWriter.BeginField(5, WireType.GroupStart, w);
                var g = WireWriter.EnterNested(null, w);
                WireWriter.BeginField(6, WireType.GroupStart, w);
                var inner = WireWriter.EnterNested(null, w);
                WireWriter.LeaveNested(inner, w);
                WireWriter.LeaveNested(g, w);
                WireWriter.BeginField(9, WireType.Varint, w); WireWriter.EncodeInt32(42, w);
            });
            foreach (bool seekable in new[] { false, true })
            {
                var stream = new CountingStream(data, int.MaxValue, seekable);
                using (var reader = new WireReader(stream, null, null))
                {
                    while (reader.NextField() != 9)
                        reader.SkipFieldValue();
                    Assert.AreEqual(42, reader.DecodeInt32());
                    Assert.AreEqual(0, reader.NextField());
                    Assert.AreEqual(data.Length, reader.Position);
                }
            }
        }

        [Test]
        public void StreamLengthPrefixes()
        {
            int field, read;
            Assert.AreEqual(256, WireReader.DecodeLengthPrefix(new MemoryStream(Bytes.Hex("00 00 01 00")), false,
                LengthPrefixStyle.Int32BigEndian, out field, out read));
            Assert.AreEqual(4, read);
            Assert.AreEqual(256, WireReader.DecodeLengthPrefix(new MemoryStream(Bytes.Hex("00 01 00 00")), false,
                LengthPrefixStyle.Int32LittleEndian, out field, out read));
            Assert.AreEqual(-1, WireReader.DecodeLengthPrefix(new MemoryStream(), false,
                LengthPrefixStyle.Int32BigEndian, out field, out read));
            Assert.AreEqual(0, read);
            Assert.AreEqual(3, WireReader.DecodeLengthPrefix(new MemoryStream(Bytes.Hex("2A 03")), true,
                LengthPrefixStyle.Varint, out field, out read));
            Assert.AreEqual(5, field);
            Assert.AreEqual(2, read);
            Assert.AreEqual(int.MaxValue, WireReader.DecodeLengthPrefix(new MemoryStream(), false,
                LengthPrefixStyle.None, out field, out read));

            Assert.Throws<EndOfStreamException>(() => WireReader.DecodeLengthPrefix(new MemoryStream(Bytes.Hex("00 01")),
                false, LengthPrefixStyle.Int32BigEndian, out field));
            Assert.Throws<InvalidOperationException>(() => WireReader.DecodeLengthPrefix(new MemoryStream(Bytes.Hex("28 03")),
                true, LengthPrefixStyle.Varint, out field), "header not length-delimited");
            Assert.Throws<EndOfStreamException>(() => WireReader.DecodeLengthPrefix(new MemoryStream(Bytes.Hex("2A")),
                true, LengthPrefixStyle.Varint, out field), "header without a length");
            Assert.Throws<ArgumentOutOfRangeException>(() => WireReader.DecodeLengthPrefix(new MemoryStream(),
                false, (LengthPrefixStyle)9, out field));
        }

        [Test]
        public void StreamFunctions()
        {
            Assert.AreEqual(new byte[] { 1, 2, 3 }, WireReader.ReadExactBytes(new CountingStream(new byte[] { 1, 2, 3, 4 }, 3), 3));
            Assert.Throws<EndOfStreamException>(() => WireReader.ReadExactBytes(new MemoryStream(new byte[2]), 3));
            Assert.Throws<ArgumentOutOfRangeException>(() => WireReader.ReadExactBytes(new MemoryStream(), -1));
            Assert.Throws<ArgumentNullException>(() => WireReader.ReadExactBytes(null, 1));
            Assert.AreEqual("hi", WireReader.ReadStreamString(new MemoryStream(Bytes.Hex("68 69")), 2));
            uint value;
            Assert.AreEqual(0, WireReader.TryReadStreamVarint32(new MemoryStream(), out value));
            Assert.AreEqual(2, WireReader.TryReadStreamVarint32(new MemoryStream(Bytes.Hex("96 01")), out value));
            Assert.AreEqual(150u, value);
            Assert.Throws<EndOfStreamException>(() => WireReader.TryReadStreamVarint32(new MemoryStream(Bytes.Hex("96")), out value));
            Assert.Throws<OverflowException>(() => WireReader.TryReadStreamVarint32(new MemoryStream(Bytes.Hex("80 80 80 80 10")), out value));
            Assert.AreEqual(-2, WireReader.ReadStreamInt32LittleEndian(new MemoryStream(Bytes.Hex("FE FF FF FF"))));
            Assert.AreEqual(258, WireReader.ReadStreamInt32BigEndian(new MemoryStream(Bytes.Hex("00 00 01 02"))));
            Assert.Throws<EndOfStreamException>(() => WireReader.SkipStreamBytes(new CountingStream(new byte[3], 100), 4, null));
            Assert.Throws<EndOfStreamException>(() => WireReader.SkipStreamBytes(new MemoryStream(new byte[3]), 4, null),
                "a seekable stream is not moved past its end");
        }

        [Test]
        public void ConstructionChecksTheStreamAndFreezesTheContext()
        {
            Assert.Throws<ArgumentNullException>(() => new WireReader(null, null, null));
            var context = new CallerContext { UserObject = "mine" };
            using (var reader = new WireReader(new MemoryStream(), null, context))
                Assert.AreSame(context, reader.Context);
            Assert.Throws<InvalidOperationException>(() => context.UserObject = "other");
            context.UserObject = "mine";
            Assert.Throws<InvalidOperationException>(() => CallerContext.Default.UserObject = 1);
            using (var reader = new WireReader(new MemoryStream(), null, null))
                Assert.AreSame(CallerContext.Default, reader.Context);
        }
    }
}
