using System;
using System.IO;
using System.Text;
using NUnit.Framework;
using ProtoWire;

namespace ProtoWire.Tests
{
    /// <summary>Cross-checks with protoc, an independent implementation of the encoding.</summary>
    [TestFixture]
    public class ProtocPeerTests
    {
        const string PeerText = @"small: 150
negative: -2
zig: -3
zig64: -9000000000
f32: 7
f64: 8
ratio: 1.5
precise: -0.25
text: ""h\303\251llo""
blob: ""\001\002\377""
item { id: 5 name: ""x"" counts: 1 counts: 300 }
items { id: 1 }
items { name: ""long"" counts: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128] }
flag: true
big: 18446744073709551615
Legacy { code: 1 }
packed: [-1, 0, 1]
";

        static void Varint(WireWriter w, int field, long value)
        {
            WireWriter.BeginField(field, WireType.Varint, w);
            WireWriter.EncodeInt64(value, w);
        }

        static void Text(WireWriter w, int field, string value)
        {
            WireWriter.BeginField(field, WireType.LengthDelimited, w);
            WireWriter.EncodeString(value, w);
        }

        static void Packed(WireWriter w, int field, params int[] values)
        {
            WireWriter.BeginField(field, WireType.LengthDelimited, w);
            var token = WireWriter.EnterNested(null, w);
            WireWriter.BeginPacked(field, w);
            foreach (int v in values)
            {
                WireWriter.BeginField(field, WireType.Varint, w);
                WireWriter.EncodeInt32(v, w);
            }
            WireWriter.LeaveNested(token, w);
        }

        static void Item(WireWriter w, int field, int id, string name, params int[] counts)
        {
            WireWriter.BeginField(field, WireType.LengthDelimited, w);
            var token = WireWriter.EnterNested(null, w);
            if (id != 0)
                Varint(w, 1, id);
            if (name != null)
                Text(w, 2, name);
            if (counts.Length > 0)
                Packed(w, 3, counts);
            WireWriter.LeaveNested(token, w);
        }

        /// <summary>The message of PeerText, written field by field with our writer.</summary>
        static byte[] WritePeer()
        {
            var counts = new int[128];
            for (int i = 0; i < counts.Length; i++)
                counts[i] = i + 1;
            return Bytes.Written(w =>
            {
                Varint(w, 1, 150);
                WireWriter.BeginField(2, WireType.Varint, w); WireWriter.EncodeInt32(-2, w);
                WireWriter.BeginField(3, WireType.ZigZagVarint, w); WireWriter.EncodeInt32(-3, w);
                WireWriter.BeginField(4, WireType.ZigZagVarint, w); WireWriter.EncodeInt64(-9000000000L, w);
                WireWriter.BeginField(5, WireType.Fixed32, w); WireWriter.EncodeUInt32(7, w);
                WireWriter.BeginField(6, WireType.Fixed64, w); WireWriter.EncodeUInt64(8, w);
                WireWriter.BeginField(7, WireType.Fixed32, w); WireWriter.EncodeSingle(1.5f, w);
                WireWriter.BeginField(8, WireType.Fixed64, w); WireWriter.EncodeDouble(-0.25, w);
                Text(w, 9, "h\u00e9llo");
                WireWriter.BeginField(10, WireType.LengthDelimited, w); WireWriter.EncodeBytes(new byte[] { 1, 2, 255 }, w);
                Item(w, 11, 5, "x", 1, 300);
                Item(w, 12, 1, null);
                Item(w, 12, 0, "long", counts);
                WireWriter.BeginField(13, WireType.Varint, w); WireWriter.EncodeBoolean(true, w);
                WireWriter.BeginField(14, WireType.Varint, w); WireWriter.EncodeUInt64(ulong.MaxValue, w);
                WireWriter.BeginField(15, WireType.GroupStart, w);
                var group = WireWriter.EnterNested(null, w);
                Varint(w, 16, 1);
                WireWriter.LeaveNested(group, w);
                Packed(w, 17, -1, 0, 1);
            });
        }

        [Test]
        public void OurBytesEqualProtocEncodingOfTheSameMessage()
        {
            byte[] theirs = Protoc.Encode("peer.Peer", PeerText);
            byte[] ours = WritePeer();
            Assert.AreEqual(Bytes.ToHex(theirs), Bytes.ToHex(ours));
        }

        [Test]
        public void DecodeRawSeesOurFieldNumbersAndValues()
        {
            string raw = Protoc.DecodeRaw(Bytes.Written(w =>
            {
                Varint(w, 1, 150);
                WireWriter.BeginField(2, WireType.Varint, w); WireWriter.EncodeInt32(-1, w);
                WireWriter.BeginField(3, WireType.ZigZagVarint, w); WireWriter.EncodeInt32(-3, w);
                WireWriter.BeginField(5, WireType.Fixed32, w); WireWriter.EncodeUInt32(7, w);
                WireWriter.BeginField(6, WireType.Fixed64, w); WireWriter.EncodeUInt64(8, w);
                Text(w, 9, "hello world");
                Item(w, 11, 5, "x");
                WireWriter.BeginField(15, WireType.GroupStart, w);
                var group = WireWriter.EnterNested(null, w);
                Varint(w, 16, 1);
                WireWriter.LeaveNested(group, w);
            }));
            Assert.AreEqual(@"1: 150
2: 18446744073709551615
3: 5
5: 0x00000007
6: 0x0000000000000008
9: ""hello world""
11 {
  1: 5
  2: ""x""
}
15 {
  16: 1
}
", raw);
        }

        [Test]
        public void ProtocEncodedBytesReadBackThroughOurReader()
        {
            byte[] theirs = Protoc.Encode("peer.Peer", PeerText);
            var seen = new StringBuilder();
            using (var reader = new WireReader(new MemoryStream(theirs), null, null))
            {
                int field;
                while ((field = reader.NextField()) > 0)
                {
                    seen.Append(field).Append('=');
                    switch (field)
                    {
                        case 1: case 2: seen.Append(reader.DecodeInt32()); break;
                        case 3: reader.RefineWireType(WireType.ZigZagVarint); seen.Append(reader.DecodeInt32()); break;
                        case 4: reader.RefineWireType(WireType.ZigZagVarint); seen.Append(reader.DecodeInt64()); break;
                        case 5: seen.Append(reader.DecodeUInt32()); break;
                        case 6: seen.Append(reader.DecodeUInt64()); break;
                        case 7: seen.Append(reader.DecodeSingle().ToString(System.Globalization.CultureInfo.InvariantCulture)); break;
                        case 8: seen.Append(reader.DecodeDouble().ToString(System.Globalization.CultureInfo.InvariantCulture)); break;
                        case 9: seen.Append(reader.DecodeString()); break;
                        case 10: seen.Append(Bytes.ToHex(WireReader.AppendBytesTo(null, reader))); break;
                        case 11: case 12: seen.Append(ReadItem(reader)); break;
                        case 13: seen.Append(reader.DecodeBoolean()); break;
                        case 14: seen.Append(reader.DecodeUInt64()); break;
                        case 15:
                            var group = WireReader.EnterNested(reader);
                            Assert.AreEqual(16, reader.NextField());
                            seen.Append(reader.DecodeInt32());
                            Assert.AreEqual(0, reader.NextField());
                            WireReader.LeaveNested(group, reader);
                            break;
                        case 17: seen.Append(ReadPacked(reader)); break;
                        default: Assert.Fail("unexpected field " + field); break;
                    }
                    seen.Append(';');
                }
            }
            Assert.AreEqual("1=150;2=-2;3=-3;4=-9000000000;5=7;6=8;7=1.5;8=-0.25;9=h\u00e9llo;10=01 02 FF;"
                + "11=(5,x,1+300);12=(1,,);12=(0,long,128 counts);13=True;14=18446744073709551615;15=1;17=-1+0+1;",
                seen.ToString());
        }

        static string ReadItem(WireReader reader)
        {
            var token = WireReader.EnterNested(reader);
            int id = 0;
            string name = "", counts = "";
            int field;
            while ((field = reader.NextField()) > 0)
            {
                switch (field)
                {
                    case 1: id = reader.DecodeInt32(); break;
                    case 2: name = reader.DecodeString(); break;
                    case 3: counts = ReadPacked(reader); break;
                    default: reader.SkipFieldValue(); break;
                }
            }
            WireReader.LeaveNested(token, reader);
            if (counts.Split('+').Length > 10)
                counts = counts.Split('+').Length + " counts";
            return "(" + id + "," + name + "," + counts + ")";
        }

        static string ReadPacked(WireReader reader)
        {
            var values = new System.Collections.Generic.List<string>();
            var token = WireReader.EnterNested(reader);
            while (WireReader.HasNestedValue(WireType.Varint, reader))
                values.Add(reader.DecodeInt32().ToString());
            WireReader.LeaveNested(token, reader);
            return string.Join("+", values.ToArray());
        }
    }
}
