using System;
using System.Linq;
using NUnit.Framework;
using ProtoWire;

namespace ProtoWire.Tests
{
    public enum ShortEnum : short { A = 1 }

    public class KnownTypeTarget { }

    [TestFixture]
    public class TypeInspectionTests
    {
        [TestCase(typeof(byte[]), ValueTypeCode.ByteArray)]
        [TestCase(typeof(int[]), ValueTypeCode.Unknown)]
        [TestCase(typeof(ShortEnum), ValueTypeCode.Int16)]
        [TestCase(typeof(string), ValueTypeCode.String)]
        [TestCase(typeof(DateTime), ValueTypeCode.DateTime)]
        [TestCase(typeof(TimeSpan), ValueTypeCode.TimeSpan)]
        [TestCase(typeof(Guid), ValueTypeCode.Guid)]
        [TestCase(typeof(Uri), ValueTypeCode.Uri)]
        [TestCase(typeof(object), ValueTypeCode.Unknown)]
        [TestCase(typeof(decimal), ValueTypeCode.Decimal)]
        public void ValueTypeCodes(Type type, ValueTypeCode expected)
        {
            Assert.AreEqual(expected, TypeInspection.GetValueTypeCode(type));
        }

        [Test]
        public void SortIsStableAndMovesTheValues()
        {
            int[] keys = { 3, 1, 3, 2 };
            object[] values = { "a", "b", "c", "d" };
            TypeInspection.Sort(keys, values);
            Assert.AreEqual(new[] { 1, 2, 3, 3 }, keys);
            Assert.AreEqual(new object[] { "b", "d", "a", "c" }, values);
        }

        class Methods
        {
            static void OnlyStatic() { }
            void Overloaded() { }
            void Overloaded(int x) { }
        }

        [Test]
        public void MethodLookupsKeepInstanceAndStaticApart()
        {
            Assert.IsNull(TypeInspection.GetInstanceMethod(typeof(Methods), "OnlyStatic"));
            Assert.IsNotNull(TypeInspection.GetStaticMethod(typeof(Methods), "OnlyStatic"));
            Assert.IsNotNull(TypeInspection.GetInstanceMethod(typeof(Methods), "Overloaded"), "overloads do not raise");
            var withInt = TypeInspection.GetInstanceMethod(typeof(Methods), "Overloaded", new[] { typeof(int) });
            Assert.AreEqual(1, withInt.GetParameters().Length);
            Assert.AreEqual(0, TypeInspection.GetInstanceMethod(typeof(Methods), "Overloaded", null).GetParameters().Length);
        }
    }

    [TestFixture]
    public class ContractDeclarationTests
    {
        [Test]
        public void ArgumentChecks()
        {
            Assert.Throws<ArgumentOutOfRangeException>(() => new MemberDeclaration(0));
            Assert.AreEqual(0, new MemberDeclaration(0, true).FieldNumber);
            Assert.Throws<ArgumentNullException>(() => new PartialMemberDeclaration(1, ""));
            Assert.Throws<ArgumentOutOfRangeException>(() => new PartialMemberDeclaration(0, "x"));
            Assert.Throws<ArgumentNullException>(() => new PartialIgnoreDeclaration(null));
            Assert.Throws<ArgumentOutOfRangeException>(() => new DerivedTypeDeclaration(0, "X"));
            Assert.Throws<ArgumentNullException>(() => new DerivedTypeDeclaration(1, ""));
            var contract = new ContractDeclaration();
            Assert.AreEqual(0, contract.ImplicitFirstFieldNumber);
            Assert.Throws<ArgumentOutOfRangeException>(() => contract.ImplicitFirstFieldNumber = 0);
            contract.ImplicitFirstFieldNumber = 1;
            Assert.AreEqual(1, contract.ImplicitFirstFieldNumber);
        }

        [Test]
        public void MemberRecordsSortByNumberThenName()
        {
            var records = new[] { Record(3, "b"), Record(1, "z"), Record(3, "a") };
            Array.Sort(records);
            Assert.AreEqual(new[] { "z", "a", "b" }, records.Select(r => r.Name).ToArray());
            Assert.AreEqual(-1, records[0].CompareTo("not a record"));
            Assert.AreEqual(0, records[0].CompareTo(records[0]));
        }

        static MemberDeclaration Record(int number, string name)
        {
            return new MemberDeclaration(number) { Name = name };
        }

        [Test]
        public void OptionPropertiesShareOneSet()
        {
            var member = new MemberDeclaration(1) { Packed = true, OverwriteList = true };
            Assert.AreEqual(MemberOptions.Packed | MemberOptions.OverwriteList, member.Options);
            member.Options = MemberOptions.Required;
            Assert.IsFalse(member.Packed);
            Assert.IsTrue(member.Required);

            var contract = new ContractDeclaration();
            Assert.IsFalse(contract.InferFieldNumbersFromNamesHasValue);
            contract.InferFieldNumbersFromNames = false;
            Assert.IsTrue(contract.InferFieldNumbersFromNamesHasValue);
            contract.SkipConstructor = true;
            Assert.IsFalse(contract.InferFieldNumbersFromNames);

            var value = new EnumValueDeclaration();
            Assert.AreEqual(0, value.Value);
            Assert.IsFalse(value.HasValue);
            value.Value = 0;
            Assert.IsTrue(value.HasValue);
        }

        [Test]
        public void KnownTypesResolveByFullNameThenByBareNameInTheHintAssembly()
        {
            Assert.AreEqual(typeof(KnownTypeTarget), new DerivedTypeDeclaration(1, typeof(KnownTypeTarget)).KnownType);
            var fromNull = new DerivedTypeDeclaration(1, (Type)null);
            Assert.AreEqual("", fromNull.KnownTypeName);
            Assert.IsNull(fromNull.KnownType);

            var renamedAssembly = new DerivedTypeDeclaration(2, " ProtoWire.Tests.KnownTypeTarget , NoSuchAssembly, Version=1.0.0.0");
            Assert.AreEqual(typeof(KnownTypeTarget), renamedAssembly.ResolveKnownType(typeof(KnownTypeTarget).Assembly));
            Assert.IsNull(renamedAssembly.KnownType, "not in the runtime's own assembly");
            var inRuntime = new DerivedTypeDeclaration(2, "ProtoWire.CallerContext, Elsewhere");
            Assert.AreEqual(typeof(CallerContext), inRuntime.KnownType);
            Assert.IsNull(new DerivedTypeDeclaration(3, ",,,").KnownType, "a bad name never raises");
        }
    }
}
