using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using NUnit.Framework;
using ProtoWire;

namespace ProtoWire.Tests
{
    /// <summary>Seeded random field sequences written by the writer and read back by the reader.</summary>
    [TestFixture]
    public class RoundTripTests
    {
        enum Kind { Int32, Int64, UInt64, ZigZag32, ZigZag64, Fixed32, Fixed64, Single, Double, Text, Blob, Group, Nested }

        sealed class Field
        {
            public int Number;
            public Kind Kind;
            public object Value;
            public List<Field> Children;
        }

        static List<Field> RandomFields(Random random, int depth)
        {
            var fields = new List<Field>();
            int count = random.Next(depth == 0 ? 12 : 5);
            for (int i = 0; i < count; i++)
            {
                var kind = (Kind)random.Next(depth < 4 ? 13 : 11);
                var field = new Field { Number = 1 + random.Next(depth == 0 ? 536870911 : 40), Kind = kind };
                long wide = ((long)random.Next() << 33) ^ ((long)random.Next() << 2) ^ random.Next(4);
                switch (kind)
                {
                    case Kind.Int32: case Kind.ZigZag32: field.Value = (int)wide; break;
                    case Kind.Fixed32: field.Value = random.Next(2) == 0 ? (int)wide : -1; break;
                    case Kind.Int64: case Kind.ZigZag64: case Kind.Fixed64: field.Value = random.Next(5) == 0 ? long.MinValue : wide; break;
                    case Kind.UInt64: field.Value = (ulong)wide * 3; break;
                    case Kind.Single: field.Value = (float)(random.NextDouble() * 1e6 - 5e5); break;
                    case Kind.Double: field.Value = random.NextDouble() * 1e300; break;
                    case Kind.Text:
                        field.Value = new string(Enumerable.Range(0, random.Next(300)).Select(_ => (char)random.Next(32, 0x3000)).ToArray());
                        break;
                    case Kind.Blob:
                        var blob = new byte[random.Next(4) == 0 ? random.Next(5000) : random.Next(40)];
                        random.NextBytes(blob);
                        field.Value = blob;
                        break;
                    default:
                        field.Children = RandomFields(random, depth + 1);
                        break;
                }
                fields.Add(field);
            }
            return fields;
        }

        static void Write(List<Field> fields, WireWriter w)
        {
            foreach (var f in fields)
            {
                switch (f.Kind)
                {
                    case Kind.Int32: Begin(f, WireType.Varint, w); WireWriter.EncodeInt32((int)f.Value, w); break;
                    case Kind.Int64: Begin(f, WireType.Varint, w); WireWriter.EncodeInt64((long)f.Value, w); break;
                    case Kind.UInt64: Begin(f, WireType.Varint, w); WireWriter.EncodeUInt64((ulong)f.Value, w); break;
                    case Kind.ZigZag32: Begin(f, WireType.ZigZagVarint, w); WireWriter.EncodeInt32((int)f.Value, w); break;
                    case Kind.ZigZag64: Begin(f, WireType.ZigZagVarint, w); WireWriter.EncodeInt64((long)f.Value, w); break;
                    case Kind.Fixed32: Begin(f, WireType.Fixed32, w); WireWriter.EncodeInt32((int)f.Value, w); break;
                    case Kind.Fixed64: Begin(f, WireType.Fixed64, w); WireWriter.EncodeInt64((long)f.Value, w); break;
                    case Kind.Single: Begin(f, WireType.Fixed32, w); WireWriter.EncodeSingle((float)f.Value, w); break;
                    case Kind.Double: Begin(f, WireType.Fixed64, w); WireWriter.EncodeDouble((double)f.Value, w); break;
                    case Kind.Text: Begin(f, WireType.LengthDelimited, w); WireWriter.EncodeString((string)f.Value, w); break;
                    case Kind.Blob: Begin(f, WireType.LengthDelimited, w); WireWriter.EncodeBytes((byte[])f.Value, w); break;
                    default:
                        Begin(f, f.Kind == Kind.Group ? WireType.GroupStart : WireType.LengthDelimited, w);
                        var token = WireWriter.EnterNested(f, w);
                        Write(f.Children, w);
                        WireWriter.LeaveNested(token, w);
                        break;
                }
            }
        }

        static void Begin(Field f, WireType type, WireWriter w) { WireWriter.BeginField(f.Number, type, w); }

        static void Verify(List<Field> fields, WireReader r, string where)
        {
            foreach (var f in fields)
            {
                Assert.AreEqual(f.Number, r.NextField(), where);
                object value;
                switch (f.Kind)
                {
                    case Kind.Int32: value = r.DecodeInt32(); break;
                    case Kind.Int64: value = r.DecodeInt64(); break;
                    case Kind.UInt64: value = r.DecodeUInt64(); break;
                    case Kind.ZigZag32: r.RefineWireType(WireType.ZigZagVarint); value = r.DecodeInt32(); break;
                    case Kind.ZigZag64: r.RefineWireType(WireType.ZigZagVarint); value = r.DecodeInt64(); break;
                    case Kind.Fixed32: value = r.DecodeInt32(); break;
                    case Kind.Fixed64: value = r.DecodeInt64(); break;
                    case Kind.Single: value = r.DecodeSingle(); break;
                    case Kind.Double: value = r.DecodeDouble(); break;
                    case Kind.Text: value = r.DecodeString(); break;
                    case Kind.Blob: value = WireReader.AppendBytesTo(null, r); break;
                    default:
                        var token = WireReader.EnterNested(r);
                        Verify(f.Children, r, where + "/" + f.Number);
                        Assert.AreEqual(0, r.NextField(), where);
                        WireReader.LeaveNested(token, r);
                        continue;
                }
                Assert.AreEqual(f.Value, value, where + ": field " + f.Number + " " + f.Kind);
            }
        }

        [Test]
        public void RandomFieldSequencesRoundTrip()
        {
            for (int seed = 0; seed < 200; seed++)
            {
                var random = new Random(seed);
                var fields = RandomFields(random, 0);
                byte[] data = Bytes.Written(w => Write(fields, w));
                foreach (bool seekable in new[] { true, false })
                {
                    using (var reader = new WireReader(new CountingStream(data, int.MaxValue, seekable), null, null))
                    {
                        Verify(fields, reader, "seed " + seed);
                        Assert.AreEqual(0, reader.NextField());
                        Assert.AreEqual(data.Length, reader.Position);
                    }
                }
                using (var reader = new WireReader(new CountingStream(data, data.Length), null, null, data.Length))
                    Verify(fields, reader, "fixed length, seed " + seed);
            }
        }
    }
}
