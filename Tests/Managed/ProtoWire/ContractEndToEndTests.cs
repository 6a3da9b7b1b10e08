using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using NUnit.Framework;
using ProtoWire;
using ProtoWire.Meta;

namespace ProtoWire.Tests.Contracts
{
    public enum Rank { None = 0, Gold = 2, Legend = 5 }

    [ContractDeclaration]
    public class Item
    {
        [MemberDeclaration(1)] public int Id;
        [MemberDeclaration(2)] public string Name;
        [MemberDeclaration(3, Packed = true)] public List<int> Counts = new List<int>();
    }

    /// <summary>Declared the way the game's network messages are: fields, lists, an enum and unknown fields kept.</summary>
    [ContractDeclaration]
    public class Hero : IExtensibleMessage
    {
        [MemberDeclaration(2)] public string Name { get; set; }
        [MemberDeclaration(1)] public int Id { get; set; }
        [MemberDeclaration(3)] public Rank Rank { get; set; }
        [MemberDeclaration(4)] public List<Item> Items { get; } = new List<Item>();
        [MemberDeclaration(5, Packed = true)] public List<int> Scores { get; } = new List<int>();
        [MemberDeclaration(6)] public Item Best { get; set; }
        [MemberDeclaration(7, DataFormat = MemberDataFormat.ZigZag)] public long Gold { get; set; }
        [MemberDeclaration(8)] public double Ratio { get; set; }
        [MemberDeclaration(9)] public bool Online { get; set; }
        [MemberDeclaration(10)] public string[] Titles { get; set; }

        IExtensionData extensionData;

        IExtensionData IExtensibleMessage.GetExtensionObject(bool createIfMissing)
        {
            return ProtoExtensionHelper.GetOrCreateExtension(ref extensionData, createIfMissing);
        }
    }

    [ContractDeclaration, DerivedTypeDeclaration(10, typeof(Archer))]
    public class Unit
    {
        [MemberDeclaration(1)] public int Hp;
    }

    [ContractDeclaration]
    public class Archer : Unit
    {
        [MemberDeclaration(1)] public int Arrows;
    }

    [TestFixture]
    public class ContractEndToEndTests
    {
        const string HeroText = @"id: 7
name: ""Ayla""
rank: RANK_LEGEND
items { id: 1 name: ""bow"" counts: [3, 300] }
items { id: 2 counts: 4 }
scores: [1, 2, 300]
best { name: ""crown"" counts: 1 }
gold: -5000000000
ratio: 0.75
online: true
titles: ""first""
titles: ""second""
";

        internal static Hero SampleHero()
        {
            var hero = new Hero
            {
                Id = 7, Name = "Ayla", Rank = Rank.Legend, Best = new Item { Name = "crown", Counts = { 1 } }, Gold = -5000000000L,
                Ratio = 0.75, Online = true, Titles = new[] { "first", "second" },
            };
            hero.Items.Add(new Item { Id = 1, Name = "bow", Counts = { 3, 300 } });
            hero.Items.Add(new Item { Id = 2, Counts = { 4 } });
            hero.Scores.AddRange(new[] { 1, 2, 300 });
            return hero;
        }

        static byte[] Write<T>(T value)
        {
            using (var stream = new MemoryStream())
            {
                ProtoApi.Write(stream, value);
                return stream.ToArray();
            }
        }

        static T Read<T>(byte[] data) { return ProtoApi.Read<T>(new MemoryStream(data)); }

        [Test]
        public void MessagesEncodeExactlyAsProtocDoes()
        {
            byte[] ours = Write(SampleHero());
            byte[] theirs = Protoc.Encode("peer.Hero", HeroText);
            Assert.AreEqual(Bytes.ToHex(theirs), Bytes.ToHex(ours));
        }

        [Test]
        public void ProtocBytesReadBackIntoTheContract()
        {
            Hero hero = Read<Hero>(Protoc.Encode("peer.Hero", HeroText));
            Assert.AreEqual(7, hero.Id);
            Assert.AreEqual("Ayla", hero.Name);
            Assert.AreEqual(Rank.Legend, hero.Rank);
            Assert.AreEqual(new[] { 3, 300 }, hero.Items[0].Counts);
            Assert.AreEqual(2, hero.Items[1].Id);
            Assert.AreEqual(new[] { 4 }, hero.Items[1].Counts);
            Assert.AreEqual(new[] { 1, 2, 300 }, hero.Scores);
            Assert.AreEqual("crown", hero.Best.Name);
            Assert.AreEqual(-5000000000L, hero.Gold);
            Assert.AreEqual(0.75, hero.Ratio);
            Assert.IsTrue(hero.Online);
            Assert.AreEqual(new[] { "first", "second" }, hero.Titles);
        }

        [Test]
        public void UnknownFieldsOfANewerPeerAreWrittenBackByteExact()
        {
            byte[] newer = Protoc.Encode("peer.HeroV2",
                "id: 3 name: \"Bo\" rank: RANK_GOLD scores: 9 motto: \"onward\" marks: 1 marks: 2 Extra { code: -1 }");
            Hero hero = Read<Hero>(newer);
            Assert.AreEqual("Bo", hero.Name);
            Assert.AreEqual(Bytes.ToHex(newer), Bytes.ToHex(Write(hero)));
            StringAssert.Contains("20: \"onward\"", Protoc.DecodeRaw(Write(hero)));
        }

        [Test]
        public void CorruptedContractMessagesFailCleanly()
        {
            byte[] full = Write(SampleHero());
            var clean = new[] { typeof(ContractException), typeof(EndOfStreamException), typeof(OverflowException) };
            var random = new Random(99);
            for (int round = 0; round < 3000; round++)
            {
                byte[] data = round < full.Length ? full.Take(round).ToArray() : (byte[])full.Clone();
                if (round >= full.Length)
                    for (int i = 0; i < 1 + random.Next(3); i++)
                        data[random.Next(data.Length)] = (byte)random.Next(256);
                try
                {
                    Read<Hero>(data);
                }
                catch (Exception e)
                {
                    if (!clean.Contains(e.GetType()))
                        Assert.Fail(Bytes.ToHex(data) + ": " + e);
                }
            }
        }

        [Test]
        public void DecodeRawSeesTheDerivedPartFirst()
        {
            byte[] data = Write<Unit>(new Archer { Hp = 1, Arrows = 2 });
            Assert.AreEqual("52 02 08 02 08 01", Bytes.ToHex(data));
            Assert.AreEqual("10 {\n  1: 2\n}\n1: 1\n", Protoc.DecodeRaw(data));
            Unit read = Read<Unit>(data);
            Assert.IsInstanceOf<Archer>(read);
            Assert.AreEqual(2, ((Archer)read).Arrows);
            Assert.AreEqual(1, read.Hp);
            Assert.IsNotInstanceOf<Archer>(Read<Unit>(Bytes.Hex("08 01")));
            // The derived part after a base field, which already made a plain Unit, is refused.
            Assert.Throws<ContractException>(() => Read<Unit>(Bytes.Hex("08 01 52 02 08 02")));
        }
    }
}
