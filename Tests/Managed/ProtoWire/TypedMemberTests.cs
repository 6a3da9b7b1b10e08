using System;
using System.Collections.Generic;
using System.ComponentModel;
using System.IO;
using NUnit.Framework;
using ProtoWire;
using ProtoWire.Meta;
using ProtoWire.Tests.Contracts;

namespace ProtoWire.Tests
{
    [ContractDeclaration]
    public struct Spot
    {
        [MemberDeclaration(1)] public int X;
        [MemberDeclaration(2)] public string Label;
    }

    /// <summary>One member of every kind: peer.Kinds.</summary>
    [ContractDeclaration]
    public class Kinds
    {
        [MemberDeclaration(1)] public int I32;
        [MemberDeclaration(2)] public uint U32;
        [MemberDeclaration(3)] public long I64;
        [MemberDeclaration(4)] public ulong U64;
        [MemberDeclaration(5, DataFormat = MemberDataFormat.ZigZag)] public int S32;
        [MemberDeclaration(6, DataFormat = MemberDataFormat.ZigZag)] public long S64;
        [MemberDeclaration(7, DataFormat = MemberDataFormat.FixedSize)] public uint F32;
        [MemberDeclaration(8, DataFormat = MemberDataFormat.FixedSize)] public ulong F64;
        [MemberDeclaration(9, DataFormat = MemberDataFormat.FixedSize)] public int Sf32;
        [MemberDeclaration(10, DataFormat = MemberDataFormat.FixedSize)] public long Sf64;
        [MemberDeclaration(11)] public float Single;
        [MemberDeclaration(12)] public double Real;
        [MemberDeclaration(13)] public bool Flag;
        [MemberDeclaration(14)] public string Text;
        [MemberDeclaration(15)] public byte[] Blob;
        [MemberDeclaration(16)] public Rank Rank;
        [MemberDeclaration(17)] public Item Item;
        [MemberDeclaration(18)] public short Small;
        [MemberDeclaration(19)] public byte Octet;
        [MemberDeclaration(20), DefaultValue(5)] public int Five = 5;
        [MemberDeclaration(21, Packed = true)] public List<int> PackedInts = new List<int>();
        [MemberDeclaration(22, Packed = true, DataFormat = MemberDataFormat.ZigZag)] public List<long> PackedZig = new List<long>();
        [MemberDeclaration(23, Packed = true)] public List<double> PackedReals = new List<double>();
        [MemberDeclaration(24)] public List<int> LooseInts = new List<int>();
        [MemberDeclaration(25)] public List<string> Words = new List<string>();
        [MemberDeclaration(26)] public List<Item> Items = new List<Item>();
        [MemberDeclaration(27, Packed = true)] public List<bool> Flags;
        [MemberDeclaration(28, DataFormat = MemberDataFormat.FixedSize)] public List<uint> Fixeds = new List<uint>();
        [MemberDeclaration(29)] public int ByProperty { get; set; }
        [MemberDeclaration(30, Packed = true)] public List<int> ListProperty { get; } = new List<int>();
        [MemberDeclaration(31)] public char Letter;
        [MemberDeclaration(32)] public sbyte Tiny;
        [MemberDeclaration(33)] public Spot? Spot;
        [MemberDeclaration(34), DefaultValue("none")] public string Label = "none";
        [MemberDeclaration(35), DefaultValue(1.5)] public double Scale = 1.5;
        [MemberDeclaration(36), DefaultValue(-7L)] public long Offset = -7;
        [MemberDeclaration(37), DefaultValue(true)] public bool On = true;
    }

    /// <summary>
    /// The typed member serializers against protoc's bytes and against the reflection path they
    /// replace, on a table of messages with every kind of member.
    /// </summary>
    [TestFixture]
    public class TypedMemberTests
    {
        static object[][] Cases { get { return cases; } }

        static readonly object[][] cases =
        {
            new object[] { "empty", new Func<Kinds>(() => new Kinds()), "" },
            new object[]
            {
                "typical", new Func<Kinds>(() =>
                {
                    var k = new Kinds
                    {
                        I32 = 150, U32 = 300, I64 = 1L << 40, U64 = 1UL << 63, S32 = -3, S64 = -9000000000L, F32 = 7, F64 = 8,
                        Sf32 = -9, Sf64 = -10, Single = 1.5f, Real = -0.25, Flag = true, Text = "h\u00e9llo", Blob = new byte[] { 1, 2, 255 },
                        Rank = Rank.Gold, Item = new Item { Id = 5, Name = "x", Counts = { 1, 300 } }, Small = -2, Octet = 200,
                        Five = 6, ByProperty = 77, Letter = 'A', Tiny = -5, Spot = new Spot { X = 3, Label = "here" },
                        Flags = new List<bool> { true, false, true },
                    };
                    k.PackedInts.AddRange(new[] { -1, 0, 1, 1 << 20 });
                    k.PackedZig.AddRange(new[] { -1L, long.MinValue, long.MaxValue });
                    k.PackedReals.AddRange(new[] { 0.5, -2.0 });
                    k.LooseInts.AddRange(new[] { 3, -4 });
                    k.Words.AddRange(new[] { "a", "", "\u4e16\u754c" });
                    k.Items.Add(new Item { Id = 1 });
                    k.Items.Add(new Item { Name = "long", Counts = { 2, 3 } });
                    k.Fixeds.AddRange(new[] { 1u, uint.MaxValue });
                    k.ListProperty.AddRange(new[] { 9, 8 });
                    return k;
                }),
                @"i32: 150 u32: 300 i64: 1099511627776 u64: 9223372036854775808 s32: -3 s64: -9000000000 f32: 7 f64: 8
                  sf32: -9 sf64: -10 single: 1.5 real: -0.25 flag: true text: ""h\303\251llo"" blob: ""\001\002\377""
                  rank: RANK_GOLD item { id: 5 name: ""x"" counts: [1, 300] } small: -2 octet: 200 five: 6
                  packed_ints: [-1, 0, 1, 1048576] packed_zig: [-1, -9223372036854775808, 9223372036854775807]
                  packed_reals: [0.5, -2] loose_ints: 3 loose_ints: -4 words: ""a"" words: """" words: ""\344\270\226\347\225\214""
                  items { id: 1 } items { name: ""long"" counts: [2, 3] } flags: [true, false, true] fixeds: 1 fixeds: 4294967295
                  by_property: 77 list_property: [9, 8] letter: 65 tiny: -5 spot { x: 3 label: ""here"" }",
            },
            new object[]
            {
                "extremes", new Func<Kinds>(() =>
                {
                    var k = new Kinds
                    {
                        I32 = int.MinValue, U32 = uint.MaxValue, I64 = long.MinValue, U64 = ulong.MaxValue, S32 = int.MinValue,
                        S64 = long.MaxValue, Sf32 = int.MinValue, Sf64 = long.MinValue, Single = float.MaxValue, Real = double.Epsilon,
                        Small = short.MinValue, Octet = 255, Five = 0, Letter = '\uffff', Tiny = sbyte.MinValue,
                        Text = new string('z', 300), Spot = new Spot(),
                    };
                    k.PackedInts.Add(int.MinValue);
                    return k;
                }),
                @"i32: -2147483648 u32: 4294967295 i64: -9223372036854775808 u64: 18446744073709551615 s32: -2147483648
                  s64: 9223372036854775807 sf32: -2147483648 sf64: -9223372036854775808 single: 3.40282347e+38 real: 4.9406564584124654e-324
                  text: """ + new string('z', 300) + @""" small: -32768 octet: 255 five: 0 packed_ints: [-2147483648]
                  letter: 65535 tiny: -128 spot { }",
            },
            LongBlockCase(),
            // Defaults other than zero: a member equal to its default is left out, any other value written.
            new object[]
            {
                "defaults other than zero", new Func<Kinds>(() => new Kinds { Label = "x", Scale = 0, Offset = -7, On = false, Five = 6 }),
                @"five: 6 label: ""x"" scale: 0 on: false",
            },
        };

        // Values of every varint length, negatives among them: a packed block longer than the reader's
        // buffer and the writer's chunk, so both take it in parts.
        static int[] LongBlock()
        {
            var values = new int[700];
            for (int i = 0; i < values.Length; i++)
                values[i] = (i % 7 == 0 ? -1 : 1) * (int)((i * 2654435761L) >> (i % 32));
            return values;
        }

        static object[] LongBlockCase()
        {
            int[] values = LongBlock();
            return new object[]
            {
                "long packed block", new Func<Kinds>(() =>
                {
                    var k = new Kinds();
                    k.PackedInts.AddRange(values);
                    return k;
                }),
                "packed_ints: [" + string.Join(", ", Array.ConvertAll(values, v => v.ToString())) + "]",
            };
        }

        static byte[] Write(ContractModel model, object value)
        {
            using (var stream = new MemoryStream())
            {
                model.WriteMessage(stream, value);
                return stream.ToArray();
            }
        }

        // A fresh model composes its serializers on first use: with compiled access off, the reflection path.
        static T Through<T>(bool compiled, Func<ContractModel, T> use)
        {
            CompiledAccess.Enabled = compiled;
            try
            {
                return use(ContractModel.CreateRuntimeModel());
            }
            finally
            {
                CompiledAccess.Enabled = true;
            }
        }

        static Kinds Read(ContractModel model, byte[] data, Kinds into)
        {
            return (Kinds)model.ReadMessage(new MemoryStream(data), into, typeof(Kinds));
        }

        // protoc's reading of the bytes: contracts also write empty packed lists, as empty blocks, which protoc drops.
        static string AsProtocReadsIt(byte[] message) { return Protoc.Decode("peer.Kinds", message); }

        [Test, TestCaseSource("Cases")]
        public void TypedPathWritesTheReflectionPathsBytesWhichProtocReadsAsTheMessage(string name, Func<Kinds> build, string text)
        {
            byte[] typed = Through(true, model => Write(model, build()));
            byte[] reflected = Through(false, model => Write(model, build()));
            Assert.AreEqual(Bytes.ToHex(reflected), Bytes.ToHex(typed), name + ": typed path against the reflection path");
            Assert.AreEqual(AsProtocReadsIt(Protoc.Encode("peer.Kinds", text)), AsProtocReadsIt(typed), name + ": against protoc");
        }

        [Test, TestCaseSource("Cases")]
        public void ProtocBytesReadBackAlikeThroughBothPaths(string name, Func<Kinds> build, string text)
        {
            byte[] theirs = Protoc.Encode("peer.Kinds", text);
            byte[] typed = Through(true, model => Write(model, Read(model, theirs, null)));
            byte[] reflected = Through(false, model => Write(model, Read(model, theirs, null)));
            Assert.AreEqual(Bytes.ToHex(reflected), Bytes.ToHex(typed), name);
            Assert.AreEqual(AsProtocReadsIt(theirs), AsProtocReadsIt(typed), name);
        }

        [Test]
        public void ReadingMergesIntoExistingListsAndKeepsUnsentMembers()
        {
            byte[] data = Protoc.Encode("peer.Kinds", "packed_ints: [4, 5] list_property: 6 words: \"w\"");
            foreach (bool compiled in new[] { true, false })
            {
                var target = new Kinds { I32 = 9, Text = "kept" };
                target.PackedInts.Add(1);
                target.ListProperty.Add(2);
                Kinds read = Through(compiled, model => Read(model, data, target));
                Assert.AreSame(target, read);
                Assert.AreEqual(new[] { 1, 4, 5 }, read.PackedInts);
                Assert.AreEqual(new[] { 2, 6 }, read.ListProperty);
                Assert.AreEqual(new[] { "w" }, read.Words);
                Assert.AreEqual(9, read.I32);
                Assert.AreEqual("kept", read.Text);
                Assert.AreEqual(5, read.Five);
            }
        }

        [Test]
        public void MalformedInputFailsAlikeThroughBothPaths()
        {
            string[] malformed =
            {
                "0A 01 00", // field 1 (a varint member) sent length-delimited
                "70 05", // field 14 (text) sent as a varint
                "AA 01 02 05 85 01", // the last varint of a packed block runs past the block
                "AA 01 03 05 80 80", // the data ends inside a packed block's varint
            };
            foreach (string hex in malformed)
            {
                string[] errors = new string[2];
                for (int i = 0; i < 2; i++)
                {
                    try
                    {
                        Through(i == 0, model => Read(model, Bytes.Hex(hex), null));
                    }
                    catch (Exception e)
                    {
                        errors[i] = e.GetType().Name + ": " + e.Message;
                    }
                }
                Assert.IsNotNull(errors[0], hex);
                Assert.AreEqual(errors[1], errors[0], hex);
            }
        }
    }
}
