using System;
using System.IO;
using NUnit.Framework;
using ProtoWire.Tests.Contracts;
using Tarnu.Tests.Support;

namespace ProtoWire.Tests
{
    /// <summary>Mutated messages through the contract reader (plain, derived types, length-prefixed and
    /// the hand-written model): every input is read or refused with one of the reader's clean failures.</summary>
    [TestFixture]
    public class ProtoWireFuzzLoopTests
    {
        const int RandomSeed = 24;
        const int MutatedInputs = 50000;

        static readonly Type[] CleanFailures =
        {
            typeof(ContractException), typeof(EndOfStreamException), typeof(OverflowException), typeof(InvalidOperationException),
        };

        static byte[] Written(Action<Stream> write)
        {
            using (var stream = new MemoryStream())
            {
                write(stream);
                return stream.ToArray();
            }
        }

        static byte[][] Seeds()
        {
            Hero hero = ContractEndToEndTests.SampleHero();
            var point = new Point { X = -3, Name = "p", Child = new Point { X = 1 }, Tags = { "a", "b" } };
            return new[]
            {
                Written(s => ProtoApi.Write(s, hero)),
                Written(s => ProtoApi.WritePrefixed(s, hero, LengthPrefixStyle.Varint)),
                Written(s => ProtoApi.Write<Unit>(s, new Archer { Hp = 30, Arrows = 12 })),
                Written(s => new PointModel().WriteMessage(s, point)),
            };
        }

        // Varint lengths and tags at the edges of their ranges, and group markers.
        static readonly byte[][] Tokens =
        {
            new byte[] { 0xFF, 0xFF, 0xFF, 0xFF, 0x0F }, new byte[] { 0xF0, 0xFF, 0xFF, 0xFF, 0x07 }, new byte[] { 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01 },
            new byte[] { 0x0B }, new byte[] { 0x0C }, new byte[] { 0x52, 0x02 }, new byte[] { 0x22, 0x00 }, new byte[] { 0x2A, 0x7F },
        };

        [Test]
        public void MutatedMessagesAreReadOrRefusedCleanly()
        {
            var loop = new MutationFuzzLoop(Seeds(), Tokens, RandomSeed);
            int accepted = loop.Run(MutatedInputs, CleanFailures,
                input => ProtoApi.Read<Hero>(new MemoryStream(input)),
                input => ProtoApi.Read<Unit>(new MemoryStream(input)),
                input => ProtoApi.ReadPrefixed<Hero>(new MemoryStream(input), LengthPrefixStyle.Varint),
                input => new PointModel().ReadMessage(new MemoryStream(input), null, typeof(Point)));
            Assert.Greater(accepted, 0);
        }
    }
}
