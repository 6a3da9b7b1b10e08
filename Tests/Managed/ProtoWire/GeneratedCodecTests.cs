using System;
using System.Collections.Generic;
using System.ComponentModel;
using System.IO;
using System.Linq;
using NUnit.Framework;
using codec_cases;
using Tarnu.Tests.Support;

namespace ProtoWire.Tests
{
    /// <summary>codec_cases.proto's Sample declared by hand, so the runtime's model encodes it.</summary>
    [ContractDeclaration]
    public class SampleTwin
    {
        [MemberDeclaration(1)] public int Small;
        [MemberDeclaration(2)] public long Wide;
        [MemberDeclaration(3)] public bool Flag;
        [MemberDeclaration(4)] public float Single;
        [MemberDeclaration(5)] public double Real;
        [MemberDeclaration(6)] public string Text;
        [MemberDeclaration(7)] public byte[] Blob;
        [MemberDeclaration(8)] public SampleTwin Child;
        [MemberDeclaration(9, Packed = true)] public List<int> Counts = new List<int>();
        [MemberDeclaration(10, Packed = true)] public List<long> Stamps = new List<long>();
        [MemberDeclaration(11, Packed = true)] public List<bool> Marks = new List<bool>();
        [MemberDeclaration(12, Packed = true)] public List<double> Weights = new List<double>();
        [MemberDeclaration(13)] public List<int> Plain = new List<int>();
        [MemberDeclaration(14)] public List<string> Names = new List<string>();
        [MemberDeclaration(15)] public List<SampleTwin> Items = new List<SampleTwin>();
        [MemberDeclaration(20), DefaultValue(-1)] public int Level = -1;
        [MemberDeclaration(3000), DefaultValue("none")] public string Label = "none";
    }

    /// <summary>A contract of the model holding a contract with a generated codec.</summary>
    [ContractDeclaration]
    public class SampleHolder
    {
        [MemberDeclaration(1)] public Sample Inner;
        [MemberDeclaration(2)] public List<Sample> More = new List<Sample>();
        [MemberDeclaration(3)] public int After;
    }

    /// <summary>The codec ContractGen writes per contract, against the runtime's model and hostile input.</summary>
    [TestFixture]
    public class GeneratedCodecTests
    {
        static readonly Type[] CleanFailures = { typeof(ContractException), typeof(EndOfStreamException), typeof(OverflowException) };

        static byte[] Bytes<T>(T value)
        {
            var stream = new MemoryStream();
            ProtoApi.Write(stream, value);
            return stream.ToArray();
        }

        static byte[] Hex(string hex)
        {
            return hex.Split(' ').Select(b => Convert.ToByte(b, 16)).ToArray();
        }

        // Every kind of value, negative and wide numbers, a non-ASCII text, nested items longer than
        // 127 bytes (a two-byte length), lists of every kind.
        static Sample Filled()
        {
            var sample = new Sample
            {
                Small = -7, Wide = long.MinValue + 3, Flag = true, Single = -1.5f, Real = 1e300, Text = "héllo ✓",
                Blob = new byte[] { 0, 255, 128 }, Level = 0, Label = "",
                Child = new Sample { Text = new string('x', 300), Small = int.MaxValue, Child = new Sample { Flag = true } },
            };
            sample.Counts.AddRange(new[] { 0, 1, 127, 128, 16383, 16384, -1, int.MinValue });
            sample.Stamps.AddRange(new[] { 0L, -1L, 1L << 40, long.MaxValue });
            sample.Marks.AddRange(new[] { true, false, true });
            sample.Weights.AddRange(new[] { 0.25, -0.0, double.NaN });
            sample.Plain.AddRange(new[] { 3, -3, 300 });
            sample.Names.AddRange(new[] { "", "a", "ünï" });
            for (int i = 0; i < 3; i++)
                sample.Items.Add(new Sample { Small = i, Names = { "item" + i } });
            return sample;
        }

        static void AssertSame(Sample expected, Sample actual)
        {
            Assert.AreEqual(Bytes(expected), Bytes(actual));
            Assert.AreEqual(expected.Text, actual.Text);
            Assert.AreEqual(expected.Child.Text, actual.Child.Text);
            CollectionAssert.AreEqual(expected.Counts, actual.Counts);
            CollectionAssert.AreEqual(expected.Weights, actual.Weights);
            Assert.AreEqual(expected.Items.Count, actual.Items.Count);
        }

        [Test]
        public void TheCodecWritesWhatTheModelWritesAndReadsItBack()
        {
            Sample sample = Filled();
            byte[] generated = Bytes(sample);
            SampleTwin twin = ProtoApi.Read<SampleTwin>(new MemoryStream(generated));
            // The model writes an empty packed list as an empty block, the codec (as protoc) writes nothing:
            // byte for byte the same where no packed list is empty, the same values everywhere.
            AssertSame(sample, ProtoApi.Read<Sample>(new MemoryStream(Bytes(twin))));
            Sample flat = Filled();
            flat.Child = null;
            flat.Items.Clear();
            Assert.AreEqual(Bytes(flat), Bytes(ProtoApi.Read<SampleTwin>(new MemoryStream(Bytes(flat)))), "the model's encoding of the same values");
            Assert.AreEqual(sample.Text, twin.Text);
            Assert.AreEqual(sample.Wide, twin.Wide);
            Assert.AreEqual(0, twin.Level, "a value equal to the zero, not the declared default, is written");
            CollectionAssert.AreEqual(sample.Stamps, twin.Stamps);
            Assert.AreEqual(sample.Child.Child.Flag, twin.Child.Child.Flag);

            Sample back = ProtoApi.Read<Sample>(new MemoryStream(generated));
            AssertSame(sample, back);
            Assert.AreEqual("", back.Label);
            Assert.AreEqual(0, Bytes(new Sample()).Length, "defaults and empty lists are not written");
        }

        [Test]
        public void RepeatedNumbersAreReadPackedOrNot()
        {
            // counts (9) one value at a time; plain (13) as a packed block; marks (11) one at a time.
            Sample read = ProtoApi.Read<Sample>(new MemoryStream(Hex("48 05 48 96 01 6A 03 01 AC 02 58 01")));
            CollectionAssert.AreEqual(new[] { 5, 150 }, read.Counts);
            CollectionAssert.AreEqual(new[] { 1, 300 }, read.Plain);
            CollectionAssert.AreEqual(new[] { true }, read.Marks);
        }

        [Test]
        public void UnknownFieldsAndUnexpectedWireTypesAreKeptAndWrittenBack()
        {
            // Field 99 varint, 100 bytes, 101 a group holding field 1, 102 fixed32, 103 fixed64, and
            // the declared field 6 (a text) sent as a varint.
            byte[] unknown = Hex("98 06 2A A2 06 02 01 02 AB 06 08 01 AC 06 B5 06 01 02 03 04 B9 06 01 02 03 04 05 06 07 08 30 07");
            Sample read = ProtoApi.Read<Sample>(new MemoryStream(unknown));
            Assert.IsNull(read.Text);
            Assert.AreEqual(unknown, Bytes(read));

            read.Small = 2;
            byte[] again = Bytes(read);
            Assert.AreEqual(new byte[] { 0x08, 0x02 }.Concat(unknown).ToArray(), again, "declared fields first, then the kept ones");
        }

        [Test]
        public void MergeFillsAnExistingContract()
        {
            var existing = new Sample { Small = 1, Child = new Sample { Small = 5 } };
            existing.Counts.Add(9);
            Sample merged = ProtoApi.Merge(new MemoryStream(Hex("10 03 42 02 10 04 48 07")), existing);
            Assert.AreSame(existing, merged);
            Assert.AreEqual(1, merged.Small);
            Assert.AreEqual(3, merged.Wide);
            Assert.AreEqual(5, merged.Child.Small, "the nested contract is merged into");
            Assert.AreEqual(4, merged.Child.Wide);
            CollectionAssert.AreEqual(new[] { 9, 7 }, merged.Counts);
        }

        [Test]
        public void TheModelsOtherPathsUseTheCodec()
        {
            Sample sample = Filled();
            var prefixed = new MemoryStream();
            ProtoApi.WritePrefixed(prefixed, sample, LengthPrefixStyle.Varint, 5);
            prefixed.Position = 0;
            AssertSame(sample, ProtoApi.ReadPrefixed<Sample>(prefixed, LengthPrefixStyle.Varint, 5));
            AssertSame(sample, ProtoApi.CopyGraph(sample));

            var holder = new SampleHolder { Inner = sample, After = 4 };
            holder.More.Add(new Sample { Text = "more" });
            SampleHolder back = ProtoApi.Read<SampleHolder>(new MemoryStream(Bytes(holder)));
            AssertSame(sample, back.Inner);
            Assert.AreEqual("more", back.More.Single().Text);
            Assert.AreEqual(4, back.After);
        }

        [Test]
        public void ANullListItemIsRefused()
        {
            var sample = new Sample();
            sample.Names.Add(null);
            var e = Assert.Throws<ContractException>(() => Bytes(sample));
            StringAssert.Contains("Sample.names", e.Message);
        }

        [TestCase("08 80", typeof(EndOfStreamException), TestName = "a varint cut short")]
        [TestCase("42 05 08 01", typeof(EndOfStreamException), TestName = "a nested item cut short")]
        [TestCase("42 01 10 05", typeof(ContractException), TestName = "a value past its item's end")]
        [TestCase("32 FF FF FF 07", typeof(EndOfStreamException), TestName = "a length past the data")]
        [TestCase("32 FF FF FF FF 0F", typeof(ContractException), TestName = "a negative length")]
        [TestCase("08 FF FF FF FF 1F", typeof(OverflowException), TestName = "a 32-bit number of 35 bits")]
        [TestCase("10 FF FF FF FF FF FF FF FF FF 7F", typeof(OverflowException), TestName = "a varint of 70 bits")]
        [TestCase("18 02", typeof(ContractException), TestName = "a boolean of 2")]
        [TestCase("00", typeof(ContractException), TestName = "field number 0")]
        [TestCase("0F", typeof(ContractException), TestName = "wire type 7")]
        [TestCase("0C", typeof(ContractException), TestName = "an end-group marker alone")]
        [TestCase("AB 06 08 01", typeof(EndOfStreamException), TestName = "a group never closed")]
        [TestCase("AB 06 B4 06", typeof(ContractException), TestName = "a group closed by another")]
        [TestCase("4A 03 01 02", typeof(EndOfStreamException), TestName = "a packed block cut short")]
        [TestCase("4A 01 80 08", typeof(ContractException), TestName = "a packed value past its block")]
        public void HostileInputFailsCleanly(string hex, Type expected)
        {
            Exception e = Assert.Catch(() => ProtoApi.Read<Sample>(new MemoryStream(Hex(hex))));
            Assert.IsInstanceOf(expected, e);
            Assert.IsTrue(e.Data.Contains(WireReader.ReaderStateKey), "the reader's state: " + e);
        }

        static byte[] Nested(int levels)
        {
            byte[] inner = new byte[0];
            for (int i = 0; i < levels; i++)
                inner = new byte[] { 0x42, (byte)inner.Length }.Concat(inner).ToArray();
            return inner;
        }

        [Test]
        public void NestingIsLimited()
        {
            // Lengths below 128 keep every level's length one byte.
            Sample deep = ProtoApi.Read<Sample>(new MemoryStream(Nested(60)));
            Assert.IsNotNull(deep.Child.Child);
            byte[] tooDeep = new byte[0];
            for (int i = 0; i <= WireReader.MaxDepth; i++)
                tooDeep = new byte[] { 0x42 }.Concat(Varint(tooDeep.Length)).Concat(tooDeep).ToArray();
            var e = Assert.Throws<ContractException>(() => ProtoApi.Read<Sample>(new MemoryStream(tooDeep)));
            StringAssert.Contains("deeper", e.Message);
        }

        static byte[] Varint(int value)
        {
            var bytes = new List<byte>();
            for (; value >= 0x80; value >>= 7)
                bytes.Add((byte)(value | 0x80));
            bytes.Add((byte)value);
            return bytes.ToArray();
        }

        [Test]
        public void MutatedMessagesAreReadOrRefusedCleanly()
        {
            byte[][] seeds = { Bytes(Filled()), Bytes(new Sample { Child = new Sample { Items = { new Sample { Wide = 1 } } } }), Nested(30) };
            byte[][] tokens = { Hex("FF FF FF FF 0F"), Hex("80 80 80 80 80 80 80 80 80 01"), Hex("AB 06"), Hex("AC 06"), Hex("42 7F"), Hex("4A 7F"), Hex("0C") };
            int accepted = new MutationFuzzLoop(seeds, tokens, 147).Run(MutationFuzzLoop.Inputs(30000), CleanFailures,
                input => ProtoApi.Read<Sample>(new MemoryStream(input)));
            Assert.Greater(accepted, 0);
            // Through the model's reader, which hands the codec the fields it copied (its own refusals included).
            accepted = new MutationFuzzLoop(seeds, tokens, 148).Run(MutationFuzzLoop.Inputs(10000),
                CleanFailures.Concat(new[] { typeof(InvalidOperationException) }).ToArray(),
                input => ProtoApi.ReadPrefixed<Sample>(new MemoryStream(input), LengthPrefixStyle.None));
            Assert.Greater(accepted, 0);
        }
    }
}
