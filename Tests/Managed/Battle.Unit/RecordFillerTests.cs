using System;
using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using UIKit;

namespace BattleTests
{
    // A record with every kind of field the fillers know, a capitalised one and a bool.
    class SampleRecord : PojoBase
    {
        public int Hp;
        public float rate;
        public string label;
        public long big;
        public double ratio;
        public bool flag;
    }

    [TestFixture]
    public class RecordFillerTests
    {
        static readonly string[] Columns = { "id", "name", "hp", "rate", "label", "big", "ratio", "flag" };

        static SampleRecord Filled(string[] columns, object[] cells)
        {
            var record = new SampleRecord { Hp = -9, rate = -9f, label = "before", big = -9, ratio = -9, flag = true };
            ExlTable table = TableFixtures.Table(columns, cells);
            Assert.IsNull(PojoBase.FillRecordFromRow(record, table, table.GetRowAt(0)));
            return record;
        }

        [Test]
        public void RowCellsConvertByTheFieldsTypeInTheInvariantCulture()
        {
            SampleRecord record = Filled(Columns, new object[] { 7, "seven", 2.5f, "1.25", 40, "5000000000", "0.5", false });
            Assert.AreEqual(7, record.id);
            Assert.AreEqual("seven", record.name);
            Assert.AreEqual(2, record.Hp, "halves go to the even neighbour");
            Assert.AreEqual(1.25f, record.rate, "text parsed in the invariant culture under a German locale");
            Assert.AreEqual("40", record.label);
            Assert.AreEqual(5000000000L, record.big);
            Assert.AreEqual(0.5, record.ratio);
            Assert.IsTrue(record.flag, "a bool field is never touched");
            Assert.AreEqual(4, Filled(Columns, new object[] { 1, "", 3.5f }).Hp);
        }

        [Test]
        public void TheLowerCaseColumnWinsOverTheDeclaredName()
        {
            Assert.AreEqual(3, Filled(new[] { "Hp" }, new object[] { 3 }).Hp, "the declared name is the second lookup");
            Assert.AreEqual(4, Filled(new[] { "Hp", "hp" }, new object[] { 3, 4 }).Hp);
            SampleRecord untouched = Filled(new[] { "other" }, new object[] { 3 });
            Assert.AreEqual(-9, untouched.Hp);
            Assert.AreEqual("before", untouched.label);
        }

        [Test]
        public void AShortRowGivesZeroAndTheEmptyText()
        {
            SampleRecord record = Filled(Columns, new object[] { 5 });
            Assert.AreEqual(5, record.id);
            Assert.AreEqual(0, record.Hp);
            Assert.AreEqual(0f, record.rate);
            Assert.AreEqual("", record.label);
            Assert.AreEqual("", record.name);
            Assert.AreEqual(0L, record.big);
        }

        [TestCase(new object[] { 1, "n", "x" }, typeof(FormatException))]
        [TestCase(new object[] { 1, "n", 0, "1.5", "l", 1, "1e400" }, typeof(OverflowException))]
        [TestCase(new object[] { 1, "n", 3e10f }, typeof(OverflowException))]
        public void ABadCellFailsAndLeavesTheRecordAsItWas(object[] cells, Type error)
        {
            var record = new SampleRecord { Hp = -9, label = "before", id = 99, name = "kept" };
            ExlTable table = TableFixtures.Table(Columns, cells);
            Exception failed = PojoBase.FillRecordFromRow(record, table, table.GetRowAt(0));
            Assert.IsInstanceOf(error, failed);
            Assert.AreEqual(-9, record.Hp);
            Assert.AreEqual("before", record.label);
            Assert.AreEqual(99, record.id);
            Assert.AreEqual("kept", record.name);
            // A later good fill is not disturbed by the failed one.
            Assert.AreEqual(8, Filled(Columns, new object[] { 8 }).id);
        }

        [Test]
        public void NullArgumentsChangeNothing()
        {
            var record = new SampleRecord { Hp = 3 };
            ExlTable table = TableFixtures.Table(Columns, new object[] { 1 });
            Assert.IsNull(PojoBase.FillRecordFromRow(record, null, table.GetRowAt(0)));
            Assert.IsNull(PojoBase.FillRecordFromRow(record, table, null));
            Assert.IsNull(PojoBase.FillRecordFromParamMap(record, null));
            Assert.AreEqual(3, record.Hp);
        }

        [Test]
        public void AMapFillsByDeclaredNameResetsTheRestAndSkipsLongs()
        {
            var map = new ParamMap();
            map.SetValue("Hp", "12");
            map.SetValue("rate", 2.5);
            map.SetValue("label", 17);
            map.SetValue("hp", "99");
            var record = new SampleRecord { ratio = 4, big = 6, name = "old", id = 3, flag = true };
            Assert.IsNull(PojoBase.FillRecordFromParamMap(record, map));
            Assert.AreEqual(12, record.Hp, "map keys are not lower-cased");
            Assert.AreEqual(2.5f, record.rate);
            Assert.AreEqual("17", record.label);
            Assert.AreEqual(0.0, record.ratio, "an absent key leaves the default, not the old value");
            Assert.AreEqual(PojoBase.MapDefault, record.name);
            Assert.AreEqual(0, record.id);
            Assert.AreEqual(6, record.big, "a long is not filled from a map");
            Assert.IsTrue(record.flag);

            var empty = new SampleRecord { Hp = 5, rate = 5, label = "x" };
            Assert.IsNull(PojoBase.FillRecordFromParamMap(empty, new ParamMap()));
            Assert.AreEqual(0, empty.Hp);
            Assert.AreEqual(0f, empty.rate);
            Assert.AreEqual(PojoBase.MapDefault, empty.label);
        }

        [Test]
        public void ABadMapValueFailsAndLeavesTheRecordAsItWas()
        {
            var map = new ParamMap();
            map.SetValue("rate", "1,5x");
            var record = new SampleRecord { Hp = 5, rate = 5, label = "x" };
            Assert.IsInstanceOf<FormatException>(PojoBase.FillRecordFromParamMap(record, map));
            Assert.AreEqual(5, record.Hp);
            Assert.AreEqual(5f, record.rate);
            Assert.AreEqual("x", record.label);
        }

        [Test]
        public void FieldsFollowDeclarationOrderThenTheBase()
        {
            RecordField[] fields = RecordFieldTable.For(typeof(SampleRecord));
            CollectionAssert.AreEqual(new[] { "Hp", "rate", "label", "big", "ratio", "name", "id" }, Array.ConvertAll(fields, f => f.name));
            Assert.AreSame(fields, RecordFieldTable.For(typeof(SampleRecord)), "built once and cached");
        }
    }
}
