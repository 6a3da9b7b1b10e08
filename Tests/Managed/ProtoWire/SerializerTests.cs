using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using NUnit.Framework;
using ProtoWire;
using ProtoWire.Meta;

namespace ProtoWire.Tests.Serializers
{
    public enum Small : byte { A = 1 }
    public enum Wide : uint { Big = 4000000000 }
    public enum Letter { A, B }

    public struct Code
    {
        public int Value;
        public static Code Parse(string text) { return new Code { Value = int.Parse(text) }; }
        public override string ToString() { return Value.ToString(); }
    }

    public class WrongParse { public static string Parse(string text) { return text; } }

    public class InstanceTextOnly { public static InstanceTextOnly Parse(string text) { return new InstanceTextOnly(); } }

    [ContractDeclaration]
    public class Inner
    {
        [MemberDeclaration(1)] public int V;
    }

    [ContractDeclaration]
    public class Outer
    {
        [MemberDeclaration(3)] public Inner Child;
    }

    [ContractDeclaration]
    public class Flagged
    {
        [MemberDeclaration(1)] public int Value;
        public bool ValueSpecified { get; set; }
    }

    [ContractDeclaration]
    public class Shadowed
    {
        public int SetterCalls, ShadowCalls;
        int value;
        [MemberDeclaration(1)] public int Value { get { return value; } set { SetterCalls++; this.value = value; } }
        public void SetValue(int v) { ShadowCalls++; value = v; }
    }

    [ContractDeclaration]
    public class ReadOnlyHolder
    {
        readonly Inner child = new Inner();
        [MemberDeclaration(1)] public Inner Child { get { return child; } }
    }

    [ContractDeclaration]
    public class ReadOnlyNumber
    {
        [MemberDeclaration(1)] public int Number { get { return 1; } }
    }

    [ContractDeclaration]
    public class Lists
    {
        [MemberDeclaration(4, Packed = true)] public List<int> Packed = new List<int>();
        [MemberDeclaration(5)] public List<int> Plain = new List<int>();
        [MemberDeclaration(6)] public int[] Array;
        [MemberDeclaration(7, OverwriteList = true)] public int[] Replaced;
        [MemberDeclaration(8)] public List<string> Texts;
        [MemberDeclaration(9)] public Uri Link;
    }

    [ContractDeclaration]
    public class PackedTexts
    {
        [MemberDeclaration(1, Packed = true)] public List<string> Texts = new List<string>();
    }

    public sealed class Person
    {
        public readonly string Name;
        public int Age { get; private set; }
        public Person(string name, int age) { Name = name; Age = age; }
    }

    public class Money { public long Cents; }

    [ContractDeclaration]
    public class MoneySurrogate
    {
        [MemberDeclaration(1)] public long Cents;
        public static implicit operator MoneySurrogate(Money m) { return m == null ? null : new MoneySurrogate { Cents = m.Cents }; }
        public static implicit operator Money(MoneySurrogate s) { return s == null ? null : new Money { Cents = s.Cents }; }
    }

    public class OneWay { }

    [ContractDeclaration]
    public class OneWaySurrogate
    {
        public static implicit operator OneWaySurrogate(OneWay o) { return new OneWaySurrogate(); }
    }

    [TestFixture]
    public class ValueSerializerTests
    {
        static byte[] WriteField(IValueSerializer core, WireType wire, object value)
        {
            return Bytes.Written(w => new FieldTagDecorator(1, wire, false, core).Write(value, w));
        }

        static object ReadField(IValueSerializer core, WireType wire, string hex, object existing = null)
        {
            return Bytes.ReadField(Bytes.Hex(hex), r => new FieldTagDecorator(1, wire, false, core).Read(existing, r));
        }

        [Test]
        public void CodecsTakeExactlyTheirType()
        {
            Assert.Throws<InvalidCastException>(() => WriteField(new Int32Codec(), WireType.Varint, 5L));
            Assert.AreEqual("08 41", Bytes.ToHex(WriteField(new CharCodec(), WireType.Varint, 'A')));
            Assert.AreEqual('A', ReadField(new CharCodec(), WireType.Varint, "08 41"));
            Assert.AreEqual(new byte[] { 1, 2, 3, 4, 5 }, ReadField(new BytesCodec(), WireType.LengthDelimited, "0A 03 03 04 05", new byte[] { 1, 2 }));
            Assert.AreEqual("0D 01 02 03 04", Bytes.ToHex(WriteField(new BytesCodec(), WireType.Fixed32, new byte[] { 1, 2, 3, 4 })));
            Assert.AreEqual(-3, ReadField(new Int32Codec(), WireType.ZigZagVarint, "08 05"));
        }

        [Test]
        public void EnumerationsWithoutAMapConvertArithmetically()
        {
            var wide = new EnumValueSerializer(typeof(Wide), null);
            Assert.Throws<OverflowException>(() => WriteField(wide, WireType.Varint, Wide.Big));
            var small = new EnumValueSerializer(typeof(Small), null);
            Assert.Throws<OverflowException>(() => ReadField(small, WireType.Varint, "08 AC 02"));
            Assert.AreEqual(Small.A, ReadField(small, WireType.Varint, "08 01"));
            Assert.Throws<InvalidCastException>(() => WriteField(small, WireType.Varint, 1));
        }

        [Test]
        public void EnumerationMapsAreCheckedAndEnforced()
        {
            Assert.Throws<ContractException>(() => new EnumValueSerializer(typeof(Letter),
                new[] { new EnumWireMapping(1, Letter.A), new EnumWireMapping(1, Letter.B) }));
            Assert.Throws<ContractException>(() => new EnumValueSerializer(typeof(Letter),
                new[] { new EnumWireMapping(1, Letter.A), new EnumWireMapping(2, Letter.A) }));
            var mapped = new EnumValueSerializer(typeof(Letter), new[] { new EnumWireMapping(7, Letter.A) });
            Assert.AreEqual("08 07", Bytes.ToHex(WriteField(mapped, WireType.Varint, Letter.A)));
            Assert.AreEqual(Letter.A, ReadField(mapped, WireType.Varint, "08 07"));
            Assert.Throws<ContractException>(() => WriteField(mapped, WireType.Varint, Letter.B));
            Assert.Throws<ContractException>(() => ReadField(mapped, WireType.Varint, "08 08"));
        }

        [Test]
        public void ObjectReferencesWithDynamicTypeForgetTheDeclaredType()
        {
            var serializer = new ObjectRefSerializer(typeof(string), 5, ObjectRefOptions.DynamicType);
            Assert.AreEqual(typeof(object), serializer.HandledType);
            Assert.AreEqual(-1, serializer.Key);
        }

        [Test]
        public void TextParseSerializersNeedAFittingParseAndTextForm()
        {
            Assert.IsNull(TextParseSerializer.TryCreate(typeof(WrongParse)));
            Assert.IsNull(TextParseSerializer.TryCreate(typeof(InstanceTextOnly)), "only the usual instance ToString");
            var code = TextParseSerializer.TryCreate(typeof(Code));
            Assert.IsNotNull(code);
            Assert.AreEqual("0A 02 34 32", Bytes.ToHex(WriteField(code, WireType.LengthDelimited, new Code { Value = 42 })));
            Assert.AreEqual(42, ((Code)ReadField(code, WireType.LengthDelimited, "0A 02 34 32")).Value);
        }
    }

    [TestFixture]
    public class DecoratorAndCollectionTests
    {
        readonly RuntimeContractModel model = ContractModel.CreateRuntimeModel();

        byte[] Write(object value)
        {
            var stream = new MemoryStream();
            model.WriteMessage(stream, value);
            return stream.ToArray();
        }

        T Read<T>(string hex, T into = null) where T : class
        {
            return (T)model.ReadMessage(new MemoryStream(Bytes.Hex(hex)), into, typeof(T));
        }

        [Test]
        public void DefaultsAreNotWrittenAndMissingFieldsLeaveMembersAlone()
        {
            Assert.AreEqual("", Bytes.ToHex(Write(new Inner())));
            Assert.AreEqual(9, Read("", new Inner { V = 9 }).V);
            Assert.Throws<ArgumentException>(() => new SkipDefaultDecorator(0, new Int64Codec()));
            Assert.Throws<ArgumentNullException>(() => new SkipDefaultDecorator(null, new Int64Codec()));
        }

        [Test]
        public void PresenceMembersDecideAndAreTold()
        {
            Assert.AreEqual("", Bytes.ToHex(Write(new Flagged { Value = 5, ValueSpecified = false })));
            Assert.AreEqual("08 05", Bytes.ToHex(Write(new Flagged { Value = 5, ValueSpecified = true })));
            var read = Read<Flagged>("08 05");
            Assert.IsTrue(read.ValueSpecified);
        }

        [Test]
        public void PropertiesReadThroughShadowSettersAndIntoReadOnlyObjects()
        {
            var shadowed = Read<Shadowed>("08 03");
            Assert.AreEqual(3, shadowed.Value);
            Assert.AreEqual(1, shadowed.ShadowCalls);
            Assert.AreEqual(0, shadowed.SetterCalls, "the shadow setter replaces the property's setter");

            var holder = Read<ReadOnlyHolder>("0A 02 08 04");
            Assert.AreEqual(4, holder.Child.V, "merged into the existing object");
            Assert.Throws(Is.InstanceOf<InvalidOperationException>(), () => Write(new ReadOnlyNumber()),
                "a read-only value-type property cannot be composed");
        }

        [Test]
        public void NestedContractsAreLengthDelimitedItems()
        {
            Assert.AreEqual("1A 02 08 07", Bytes.ToHex(Write(new Outer { Child = new Inner { V = 7 } })));
            Assert.AreEqual("1A 00", Bytes.ToHex(Write(new Outer { Child = new Inner() })));
            Assert.AreEqual("", Bytes.ToHex(Write(new Outer())));
            Assert.IsNull(Read<Outer>("").Child);
        }

        [Test]
        public void PackedAndUnpackedListsReadEitherForm()
        {
            var lists = new Lists { Packed = { 1, 2, 300 }, Plain = { 1, 2, 300 } };
            Assert.AreEqual("22 04 01 02 AC 02 28 01 28 02 28 AC 02", Bytes.ToHex(Write(lists)));
            var crossed = Read<Lists>("22 04 01 02 AC 02 2A 04 01 02 AC 02".Replace("22 04 01 02 AC 02 2A", "20 01 20 02 20 AC 02 2A"));
            Assert.AreEqual(new[] { 1, 2, 300 }, crossed.Packed, "unpacked into a packed member");
            Assert.AreEqual(new[] { 1, 2, 300 }, crossed.Plain, "packed into an unpacked member");
            Assert.AreEqual("22 00", Bytes.ToHex(Write(new Lists())), "an empty packed list, an empty plain list");
            Assert.AreEqual("", Bytes.ToHex(Write(new Lists { Packed = null })));
        }

        [Test]
        public void TextListsCannotBePacked()
        {
            var error = Assert.Catch(() => Write(new PackedTexts { Texts = { "a" } }));
            Assert.IsInstanceOf<InvalidOperationException>(error.GetBaseException());
            Assert.AreEqual(new[] { "a", "b" }, Read<Lists>("42 01 61 42 01 62").Texts);
        }

        [Test]
        public void ArraysAppendUnlessOverwritten()
        {
            var existing = new Lists { Array = new[] { 1, 2 }, Replaced = new[] { 1, 2 } };
            var read = Read("30 03 30 04 30 05 38 03 38 04 38 05", existing);
            Assert.AreEqual(new[] { 1, 2, 3, 4, 5 }, read.Array);
            Assert.AreEqual(new[] { 3, 4, 5 }, read.Replaced);
            Assert.AreEqual(new[] { 6, 7 }, Read<Lists>("30 06 08 00 30 07").Array, "two runs of one field");
        }

        [Test]
        public void ListsAreFilledInPlaceOrCreated()
        {
            var list = new List<int> { 9 };
            var holder = new Lists { Plain = list };
            Read("28 01", holder);
            Assert.AreSame(list, holder.Plain);
            Assert.AreEqual(new[] { 9, 1 }, list);
            Assert.AreEqual(new[] { "x" }, Read<Lists>("42 01 78").Texts, "a member holding none gets a new list");
            Assert.Throws<NullReferenceException>(() => Write(new Lists { Texts = new List<string> { "a", null } }));
        }

        [Test]
        public void NullItemsTravelAsEmptyGroups()
        {
            var nullable = ContractModel.CreateRuntimeModel();
            nullable[typeof(Lists)][8].NullItems = true;
            var stream = new MemoryStream();
            nullable.WriteMessage(stream, new Lists { Packed = null, Plain = null, Texts = new List<string> { null, "e" } });
            Assert.AreEqual("43 44 43 0A 01 65 44", Bytes.ToHex(stream.ToArray()));
            stream.Position = 0;
            var read = (Lists)nullable.ReadMessage(stream, null, typeof(Lists));
            Assert.AreEqual(new[] { null, "e" }, read.Texts);
        }

        [Test]
        public void StrictTagsRejectOtherWireTypes()
        {
            var strict = ContractModel.CreateRuntimeModel();
            strict[typeof(Inner)][1].StrictTag = true;
            Assert.Throws<ContractException>(() => strict.ReadMessage(new MemoryStream(Bytes.Hex("0D 05 00 00 00")), null, typeof(Inner)));
            Assert.AreEqual(5, Read<Inner>("0D 05 00 00 00").V, "without strict the fixed form is accepted");
        }

        [Test]
        public void AddressesTravelAsAbsoluteText()
        {
            var uri = new Uri("http://example.org/a b");
            byte[] data = Write(new Lists { Packed = null, Plain = null, Link = uri });
            byte[] text = System.Text.Encoding.UTF8.GetBytes("http://example.org/a%20b");
            Assert.AreEqual("4A " + text.Length.ToString("X2") + " " + Bytes.ToHex(text), Bytes.ToHex(data));
            Assert.AreEqual(uri, Read<Lists>(Bytes.ToHex(data)).Link);
            Assert.IsNull(Read<Lists>("4A 00").Link);
        }

        [Test]
        public void TuplesAreBuiltThroughTheirConstructor()
        {
            Assert.AreEqual("0A 03 41 6E 6E 10 07", Bytes.ToHex(Write(new Person("Ann", 7))));
            var fromAge = Read<Person>("10 07 18 01");
            Assert.IsNull(fromAge.Name);
            Assert.AreEqual(7, fromAge.Age, "field 3 is beyond the constructor and skipped");
            var given = new Person("G", 1);
            Assert.AreSame(given, Read("", given));
            Assert.AreEqual(0, Read<Person>("").Age);
        }

        [Test]
        public void SurrogatesConvertBothWays()
        {
            model[typeof(Money)].AssignSurrogate(typeof(MoneySurrogate));
            Assert.AreEqual("08 2A", Bytes.ToHex(Write(new Money { Cents = 42 })));
            Assert.AreEqual(42, Read<Money>("08 2A").Cents);
            var oneWay = ContractModel.CreateRuntimeModel();
            oneWay[typeof(OneWay)].AssignSurrogate(typeof(OneWaySurrogate));
            Assert.Throws(Is.InstanceOf<InvalidOperationException>(), () => oneWay.WriteMessage(new MemoryStream(), new OneWay()));
        }
    }
}
