using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using NUnit.Framework;
using ProtoWire;
using ProtoWire.Meta;

namespace ProtoWire.Tests.Contracts
{
    [ContractDeclaration]
    public class Unordered
    {
        [MemberDeclaration(3)] public int C = 3;
        [MemberDeclaration(1)] public int A = 1;
        [MemberDeclaration(2)] public int B = 2;
    }

    [ContractDeclaration]
    public class Duplicated
    {
        [MemberDeclaration(5)] public int A;
        [MemberDeclaration(5)] public int B;
    }

    [ContractDeclaration]
    public class WithCallbacks
    {
        public static int FactoryCalls;
        public readonly List<string> Log = new List<string>();
        [MemberDeclaration(1)] public int Value;

        public static WithCallbacks Create() { FactoryCalls++; return new WithCallbacks(); }
        [BeforeDeserializeMarker] void Before(CallerContext context) { Log.Add("before:" + context.UserObject); }
        [AfterDeserializeMarker] void After() { Log.Add("after:" + Value); }
        [BeforeSerializeMarker] void Writing() { Log.Add("writing"); }
    }

    [ContractDeclaration]
    public class BadCallback
    {
        [AfterDeserializeMarker] void After(int a, int b) { }
    }

    [ContractDeclaration]
    public class TwoBefore
    {
        [BeforeSerializeMarker] void One() { }
        [BeforeSerializeMarker] void Two() { }
    }

    [ContractDeclaration]
    public class NoConstructor
    {
        [MemberDeclaration(1)] public int Value;
    }

    public class NotRegistered : Unit { }

    [ContractDeclaration(InferFieldNumbersFromNames = true), System.Runtime.Serialization.DataContract]
    public class Inferred
    {
        [MemberDeclaration(5)] public int b;
        [System.Runtime.Serialization.DataMember] public int a;
        [IgnoreMarker, System.Runtime.Serialization.DataMember] public int ignored;
    }

    [ContractDeclaration(DataMemberOffset = 10), System.Runtime.Serialization.DataContract]
    public class Offset
    {
        [System.Runtime.Serialization.DataMember(Order = 0)] public int zero;
        [System.Runtime.Serialization.DataMember(Order = 1)] public int one;
    }

    [ContractDeclaration(ImplicitMembers = ImplicitMemberMode.AllFields, ImplicitFirstFieldNumber = 3)]
    public class AllFields
    {
        public int First;
        int second = 0;
        public int Second { get { return second; } }
    }

    [ContractDeclaration, PartialMemberDeclaration(2, "Items", OverwriteList = true)]
    public class Partial
    {
        public List<int> Items = new List<int> { 9 };
    }

    [ContractDeclaration]
    public class NestedLists
    {
        [MemberDeclaration(1)] public List<List<int>> Grid;
    }

    public enum Mode { Off = 0, [EnumValueDeclaration(Value = 10)] On = 1, [IgnoreMarker] Hidden = 2 }

    [ContractDeclaration]
    public class ModeHolder
    {
        [MemberDeclaration(1)] public Mode Mode;
    }

    public class PairOfCtors
    {
        public readonly int X;
        public readonly long Y;
        public PairOfCtors(int x, long y) { X = x; Y = y; }
        public PairOfCtors(long y, int x) : this(x, y) { }
    }

    public class CallbackA { public List<string> Log = new List<string>(); void Before() { Log.Add("A"); } }
    public class CallbackB : CallbackA { void Before() { Log.Add("B"); } }
    public class CallbackC : CallbackB { void Before() { Log.Add("C"); } [MemberDeclaration(1)] public int V; }

    public class Formats
    {
        public int I; public long L; public DateTime D; public double X; public char Ch; public List<int> Ints;
    }

    [TestFixture]
    public class WholeTypeSerializerTests
    {
        readonly RuntimeContractModel model = ContractModel.CreateRuntimeModel();

        byte[] Write(object value, CallerContext context = null)
        {
            var stream = new MemoryStream();
            model.WriteMessage(stream, value, context);
            return stream.ToArray();
        }

        object Read(Type type, string hex, object into = null, CallerContext context = null)
        {
            return model.ReadMessage(new MemoryStream(Bytes.Hex(hex)), into, type, context);
        }

        [Test]
        public void FieldsGoOutInAscendingOrderAndAreReadInAnyOrder()
        {
            Assert.AreEqual("08 01 10 02 18 03", Bytes.ToHex(Write(new Unordered())));
            var read = (Unordered)Read(typeof(Unordered), "18 07 10 06 08 05");
            Assert.AreEqual(new[] { 5, 6, 7 }, new[] { read.A, read.B, read.C });
            Assert.Throws(Is.InstanceOf<InvalidOperationException>(), () => Write(new Duplicated()));
        }

        [Test]
        public void UnknownFieldsOfOtherTypesAreSkipped()
        {
            var read = (Unordered)Read(typeof(Unordered), "2A 02 01 02 33 08 01 34 08 09");
            Assert.AreEqual(9, read.A);
        }

        [Test]
        public void CallbacksAndFactoryRunAroundTheMessage()
        {
            model[typeof(WithCallbacks)].AssignFactory("Create");
            WithCallbacks.FactoryCalls = 0;
            var context = new CallerContext { UserObject = "ctx" };
            var created = (WithCallbacks)Read(typeof(WithCallbacks), "", null, context);
            Assert.AreEqual(1, WithCallbacks.FactoryCalls);
            Assert.AreEqual(new[] { "before:ctx", "after:0" }, created.Log);
            var merged = (WithCallbacks)Read(typeof(WithCallbacks), "08 04", new WithCallbacks());
            Assert.AreEqual(new[] { "before:", "after:4" }, merged.Log, "an existing root sees its own before-callback once");
            var written = new WithCallbacks();
            Write(written);
            Assert.AreEqual(new[] { "writing" }, written.Log);
            Assert.Throws<InvalidOperationException>(() => Write(new BadCallback()), "an invalid callback signature");
        }

        [Test]
        public void InstancesNeedAWayToBeCreated()
        {
            model[typeof(NoConstructor)].UseConstructor = false;
            Assert.Throws<NotSupportedException>(() => Read(typeof(NoConstructor), "08 01"));
        }

        [Test]
        public void DerivedTypesMustBeDeclared()
        {
            Assert.Throws<InvalidOperationException>(() => Write(new NotRegistered()));
        }
    }

    [TestFixture]
    public class ContractMemberAndTypeTests
    {
        static ContractMember Member(RuntimeContractModel model, string name, MemberDataFormat format = MemberDataFormat.Default)
        {
            FieldInfo field = typeof(Formats).GetField(name);
            Type item = null, container = null;
            ContractType.ResolveRepeatedTypes(field.FieldType, ref item, ref container);
            return new ContractMember(model, typeof(Formats), 1, field, field.FieldType, item, container, format, null);
        }

        static WireType WireOf(ContractMember member)
        {
            var chain = member.ComposedSerializer;
            while (!(chain is FieldTagDecorator))
                chain = ((SerializerDecorator)chain).Inner;
            return ((FieldTagDecorator)chain).WireType;
        }

        [Test]
        public void DataFormatsChooseTheWireType()
        {
            var model = ContractModel.CreateRuntimeModel();
            Assert.AreEqual(WireType.ZigZagVarint, WireOf(Member(model, "I", MemberDataFormat.ZigZag)));
            Assert.AreEqual(WireType.Fixed32, WireOf(Member(model, "I", MemberDataFormat.FixedSize)));
            Assert.AreEqual(WireType.Fixed64, WireOf(Member(model, "L", MemberDataFormat.FixedSize)));
            Assert.AreEqual(WireType.GroupStart, WireOf(Member(model, "D", MemberDataFormat.Group)));
            Assert.Throws<InvalidOperationException>(() => WireOf(Member(model, "D", MemberDataFormat.ZigZag)));
            var packedNulls = Member(model, "Ints");
            packedNulls.Packed = true;
            packedNulls.NullItems = true;
            Assert.Throws<NotSupportedException>(() => WireOf(packedNulls));
        }

        [Test]
        public void ConstructionChecksAndDefaults()
        {
            var model = ContractModel.CreateRuntimeModel();
            FieldInfo field = typeof(Formats).GetField("X");
            Assert.Throws<ArgumentOutOfRangeException>(() =>
                new ContractMember(model, typeof(Formats), 0, field, typeof(double), null, null, MemberDataFormat.Default, null));
            Assert.DoesNotThrow(() => new ContractMember(model, typeof(Mode), 0, typeof(Mode).GetField("Off"), typeof(Mode),
                null, null, MemberDataFormat.Default, null));
            var culture = System.Threading.Thread.CurrentThread.CurrentCulture;
            System.Threading.Thread.CurrentThread.CurrentCulture = new System.Globalization.CultureInfo("de-DE");
            try
            {
                Assert.AreEqual(1.5, new ContractMember(model, typeof(Formats), 1, field, typeof(double), null, null,
                    MemberDataFormat.Default, "1.5").ImplicitDefault);
            }
            finally
            {
                System.Threading.Thread.CurrentThread.CurrentCulture = culture;
            }
            Assert.Throws<FormatException>(() => new ContractMember(model, typeof(Formats), 1, typeof(Formats).GetField("Ch"),
                typeof(char), null, null, MemberDataFormat.Default, "ab"));
            var member = Member(model, "I");
            Assert.AreEqual("I", member.Label);
            member.Packed = false;
            var unused = member.ComposedSerializer;
            member.Packed = false;
            Assert.Throws<InvalidOperationException>(() => member.Packed = true, "frozen once composed");
            Assert.Throws<InvalidOperationException>(() => member.Label = "x");
        }

        [Test]
        public void TypesFreezeWhenTheirSerializerIsComposed()
        {
            var model = ContractModel.CreateRuntimeModel();
            ContractType contract = model[typeof(Unordered)];
            Assert.AreEqual(4, contract.NextFreeFieldNumber);
            Assert.AreSame(contract.Serializer, contract.Serializer);
            Assert.Throws<InvalidOperationException>(() => contract.AddMemberByName(9, "A"));
            Assert.Throws<InvalidOperationException>(() => contract.AssignCallbacks((MethodInfo)null, null, null, null));
            Assert.Throws<InvalidOperationException>(() => contract.AssignFactory((MethodInfo)null));
            Assert.Throws<InvalidOperationException>(() => contract.UseConstructor = false);
            contract.UseConstructor = true;

            ContractType unit = ContractModel.CreateRuntimeModel()[typeof(Unit)];
            Assert.Throws<ArgumentOutOfRangeException>(() => unit.AddDerivedType(0, typeof(NotRegistered)));
            Assert.AreEqual(11, unit.NextFreeFieldNumber, "members 1 and the derived type 10");
            Assert.Throws<InvalidOperationException>(() => model[typeof(Archer)].AddDerivedType(11, typeof(Unit)), "a cycle");
            Assert.AreSame(unit, unit.AssignSurrogate(typeof(Unit)));
        }

        [Test]
        public void BaseBeforeDeserializeCallbacksRunMostDistantFirst()
        {
            var model = ContractModel.CreateRuntimeModel();
            model[typeof(CallbackA)].AddDerivedType(2, typeof(CallbackB)).AssignCallbacks(null, null, "Before", null);
            model[typeof(CallbackB)].AddDerivedType(3, typeof(CallbackC)).AssignCallbacks(null, null, "Before", null);
            model[typeof(CallbackC)].AssignCallbacks(null, null, "Before", null).AddMemberByName(1, "V");
            var stream = new MemoryStream();
            model.WriteMessage(stream, new CallbackC { V = 5 });
            Assert.AreEqual("12 04 1A 02 08 05", Bytes.ToHex(stream.ToArray()), "a derived type travels inside its root");
            stream.Position = 0;
            var read = (CallbackC)model.ReadMessage(stream, null, typeof(CallbackC));
            Assert.AreEqual(new[] { "A", "B", "C" }, read.Log);
            Assert.AreEqual(5, read.V);
        }

        [Test]
        public void EnumerationsAreOneVarintField()
        {
            var model = ContractModel.CreateRuntimeModel();
            var stream = new MemoryStream();
            model.WriteMessage(stream, new ModeHolder { Mode = Mode.On });
            Assert.AreEqual("08 0A", Bytes.ToHex(stream.ToArray()), "the declared value replaces the number");
            Assert.AreEqual(new[] { 0, 10 }, model[typeof(Mode)].EnumValueMap.Select(m => m.WireValue).ToArray(), "ignored value left out");
            stream = new MemoryStream();
            model.WriteMessage(stream, Mode.On);
            Assert.AreEqual("08 0A", Bytes.ToHex(stream.ToArray()));
        }
    }

    [TestFixture]
    public class DiscoveryTests
    {
        [Test]
        public void FieldNumbersInferredFromNamesKeepPinnedOnes()
        {
            var model = ContractModel.CreateRuntimeModel();
            var members = model[typeof(Inferred)].Members;
            Assert.AreEqual(new[] { "a:1", "b:5" }, members.Select(m => m.Label + ":" + m.FieldNumber).OrderBy(s => s).ToArray());
            Assert.AreEqual(new[] { "one:11" }, model[typeof(Offset)].Members.Select(m => m.Label + ":" + m.FieldNumber).ToArray(),
                "order 0 is not accepted; the offset is added to order 1");
        }

        [Test]
        public void ImplicitFieldsAndPartialDeclarations()
        {
            var model = ContractModel.CreateRuntimeModel();
            var fields = model[typeof(AllFields)].Members;
            Assert.AreEqual(new[] { "First:3", "second:4" }, fields.Select(m => m.Label + ":" + m.FieldNumber).ToArray());
            ContractMember partial = model[typeof(Partial)][2];
            Assert.IsTrue(partial.ReplaceList);
            var read = (Partial)model.ReadMessage(new MemoryStream(Bytes.Hex("10 01")), new Partial(), null);
            Assert.AreEqual(new[] { 1 }, read.Items, "overwrite list replaces the existing items");
        }

        [Test]
        public void BadDeclarationsFailRegistration()
        {
            var model = ContractModel.CreateRuntimeModel();
            Assert.Catch<NotSupportedException>(() => model.RegisterType(typeof(NestedLists), true));
            Assert.Throws<ContractException>(() => model.RegisterType(typeof(TwoBefore), true));
        }

        [Test]
        public void TupleConstructorsMustBeUnique()
        {
            MemberInfo[] mapped;
            Assert.IsNull(ContractType.FindTupleConstructor(typeof(PairOfCtors), out mapped), "two constructors map all members");
            Assert.IsNotNull(ContractType.FindTupleConstructor(typeof(Serializers.Person), out mapped));
            Assert.AreEqual(new[] { "Name", "Age" }, mapped.Select(m => m.Name).ToArray());
        }
    }
}
