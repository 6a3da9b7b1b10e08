using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text;
using NUnit.Framework;
using ProtoWire;
using ProtoWire.Meta;
using ProtoWire.Tests.Contracts;

namespace ProtoWire.Tests
{
    /// <summary>peer.MixedPacked / peer.MixedLoose: members declared unpacked, except one, so both declarations are read.</summary>
    [ContractDeclaration]
    public class Mixed
    {
        [MemberDeclaration(1)] public List<int> I32 = new List<int>();
        [MemberDeclaration(2, DataFormat = MemberDataFormat.ZigZag)] public List<long> S64 = new List<long>();
        [MemberDeclaration(3, DataFormat = MemberDataFormat.FixedSize, Packed = true)] public List<uint> F32 = new List<uint>();
        [MemberDeclaration(4)] public List<float> Single = new List<float>();
        [MemberDeclaration(5)] public List<bool> Flag = new List<bool>();
        [MemberDeclaration(6)] public List<Rank> Rank = new List<Rank>();
        [MemberDeclaration(7)] public int[] Array;
    }

    /// <summary>
    /// A repeated field whose items arrive as any mix of packed blocks and single items, read in wire
    /// order through the typed and the reflection paths, against protoc's reading of the same bytes.
    /// </summary>
    [TestFixture]
    public class MixedRepeatedTests
    {
        // Field name, number, and the values its segments take in turn.
        static readonly Tuple<string, int, string[]>[] fields =
        {
            Tuple.Create("i32", 1, new[] { "-1", "300", "0", "2147483647", "-2147483648", "7" }),
            Tuple.Create("s64", 2, new[] { "-9000000000", "1", "-1", "9223372036854775807", "-9223372036854775808", "0" }),
            Tuple.Create("f32", 3, new[] { "4294967295", "0", "7", "65536", "1", "2" }),
            Tuple.Create("single", 4, new[] { "1.5", "-0.25", "0", "3.40282347e+38", "-1", "2" }),
            Tuple.Create("flag", 5, new[] { "true", "false", "true", "true", "false", "true" }),
            Tuple.Create("rank", 6, new[] { "RANK_GOLD", "RANK_NONE", "RANK_LEGEND", "RANK_GOLD", "RANK_LEGEND", "RANK_NONE" }),
            Tuple.Create("array", 7, new[] { "5", "-6", "128", "0", "1", "16384" }),
        };

        // Segments of one field, in wire order: 'u' single items or 'p' a packed block, with the item count.
        static readonly string[] Interleavings =
        {
            "u1 p2", "p2 u1", "p2 u1 p2", "u2 p0 u1", "p0 p3", "u1 p1 u1 p1",
        };

        // One field's bytes: each segment encoded by protoc, an empty packed block written by hand (protoc drops it).
        static byte[] FieldBytes(Tuple<string, int, string[]> field, string interleaving)
        {
            var bytes = new List<byte>();
            int next = 0;
            foreach (string segment in interleaving.Split(' '))
            {
                int count = int.Parse(segment.Substring(1));
                if (count == 0)
                {
                    bytes.Add((byte)(field.Item2 << 3 | 2));
                    bytes.Add(0);
                    continue;
                }
                var text = new StringBuilder();
                for (int i = 0; i < count; i++)
                    text.Append(field.Item1).Append(": ").Append(field.Item3[next++]).Append(' ');
                bytes.AddRange(Protoc.Encode(segment[0] == 'p' ? "peer.MixedPacked" : "peer.MixedLoose", text.ToString()));
            }
            return bytes.ToArray();
        }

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

        static byte[] ReadAndWriteBack(ContractModel model, byte[] data)
        {
            object read = model.ReadMessage(new MemoryStream(data), null, typeof(Mixed));
            using (var stream = new MemoryStream())
            {
                model.WriteMessage(stream, read);
                return stream.ToArray();
            }
        }

        [Test, TestCaseSource("Interleavings")]
        public void PackedBlocksAndSingleItemsOfOneFieldConcatenateInWireOrder(string interleaving)
        {
            byte[] data = fields.SelectMany(field => FieldBytes(field, interleaving)).ToArray();
            string expected = Protoc.Decode("peer.MixedLoose", data);
            byte[] typed = Through(true, model => ReadAndWriteBack(model, data));
            byte[] reflected = Through(false, model => ReadAndWriteBack(model, data));
            Assert.AreEqual(Bytes.ToHex(reflected), Bytes.ToHex(typed), interleaving + ": typed path against the reflection path");
            Assert.AreEqual(expected, Protoc.Decode("peer.MixedLoose", typed), interleaving + ": against protoc");
        }
    }
}
