using System;
using System.Reflection;
using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using socket_struct;

namespace BattleTests
{
    [TestFixture]
    public class PlayerAndSkillRecordTests
    {
        // The accessor pairs of slots 17 to 35, in slot order.
        static readonly string[] Attributes =
        {
            "Penetration", "CriticalResist", "PenetrationResist", "Evasion", "Critical", "Defence3", "Accuracy", "Defence1", "Defence2",
            "AttackRating2", "AttackRating3", "BarLabelValue", "AttackRating1", "AttackPower2", "AttackPower3", "AttackPower1",
            "GaugeMaximum", "AltGaugeMaximum", "ExtraAttack",
        };

        static int Get(PlayerPojo_kx record, string attribute)
        {
            return (int)typeof(PlayerPojo_kx).GetMethod("Get" + attribute).Invoke(record, null);
        }

        // The record with slot 17 + i set to 100 + i.
        static PlayerPojo_kx Seeded()
        {
            var record = new PlayerPojo_kx();
            for (int i = 0; i < Attributes.Length; i++)
                typeof(PlayerPojo_kx).GetMethod("Set" + Attributes[i]).Invoke(record, new object[] { 100 + i });
            return record;
        }

        static SocketStruct088 Update(long value)
        {
            var update = new SocketStruct088();
            for (int i = 1; i <= 19; i++)
                typeof(SocketStruct088).GetProperty("Field" + i).SetValue(update, value, null);
            return update;
        }

        [Test]
        public void AFreshRecordReadsZeroAndKeepsItScrambled()
        {
            var record = new PlayerPojo_kx();
            foreach (string attribute in Attributes)
                Assert.AreEqual(0, Get(record, attribute), attribute);
            record.SetAttackRating1(7);
            Assert.AreNotEqual(7u, record.attr29.word, "the plain number never sits in the record");
            Assert.AreEqual(7, record.GetAttackRating1());
            Assert.AreNotEqual(0u, new PlayerPojo_kx().attr1.word, "every slot holds the scrambled 0");
        }

        // (update value, slots 17-35 after the update: true where the update's value is stored).
        [TestCase(-1L, "")]
        [TestCase(0L, "Penetration CriticalResist PenetrationResist Evasion Critical Accuracy AltGaugeMaximum")]
        [TestCase(5L, "*")]
        public void AnUpdateStoresTheValuesItsConditionsAdmit(long value, string stored)
        {
            PlayerPojo_kx record = Seeded();
            record.ApplyAttributes(Update(value));
            for (int i = 0; i < Attributes.Length; i++)
            {
                bool taken = stored == "*" ? Attributes[i] != "BarLabelValue" : Array.IndexOf(stored.Split(' '), Attributes[i]) >= 0;
                Assert.AreEqual(taken ? (int)value : 100 + i, Get(record, Attributes[i]), Attributes[i]);
            }
            record.ApplyAttributes(null);
        }

        [Test]
        public void AnUpdateBeyondTheThirtyTwoBitRangeSaturates()
        {
            var record = new PlayerPojo_kx();
            record.ApplyAttributes(Update(0x100000005L));
            Assert.AreEqual(int.MaxValue, record.GetGaugeMaximum());
            Assert.AreEqual(int.MaxValue, record.GetAltGaugeMaximum());
        }

        [Test]
        public void ScalingMultipliesTheSevenAttributesAndTruncates()
        {
            PlayerPojo_kx record = Seeded();
            record.SetAttackRating1(7);
            record.ScaleAttributes(1.5f);
            Assert.AreEqual(10, record.GetAttackRating1());
            Assert.AreEqual(162, record.GetDefence2(), "slot 25 held 108");
            Assert.AreEqual(100, record.GetPenetration(), "a rating is not scaled");
            record.ScaleAttributes(0);
            foreach (string attribute in new[] { "Defence1", "Defence2", "Defence3", "GaugeMaximum", "AttackRating1", "AttackRating2", "AttackRating3" })
                Assert.AreEqual(0, Get(record, attribute), attribute);
        }

        [TestCase(0, 1)]
        [TestCase(1, 3)]
        [TestCase(2, 2)]
        [TestCase(3, 4)]
        [TestCase(5, 0)]
        [TestCase(-1, 0)]
        public void EachClassHasItsAttributeRow(int classValue, int row)
        {
            Assert.AreEqual(row, PlayerPojo_kx.RowIdForClass(classValue));
        }

        [Test]
        public void ARowFillsThePlayersNamedAndTableFields()
        {
            ExlTable table = TableFixtures.Table(new[] { "id", "name", "modelname", "classvalue", "skilltimeseconds", "tablevalue5" },
                new object[] { 2, "Knight", "knight01", 2, 1.5f, 9 });
            var record = new PlayerPojo_kx();
            Assert.IsNull(PojoBase.FillRecordFromRow(record, table, table.GetRowAt(0)));
            Assert.AreEqual("Knight", record.name);
            Assert.AreEqual("knight01", record.modelName);
            Assert.AreEqual(2, record.classValue);
            Assert.AreEqual(1.5f, record.skillTimeSeconds);
            Assert.AreEqual(9, record.tableValue5);
            Assert.AreEqual(89, typeof(PlayerPojo_kx).GetFields(BindingFlags.Public | BindingFlags.Instance | BindingFlags.DeclaredOnly).Length);
        }

        static readonly string[] SkillColumns = { "id", "effect1kind", "emitterid", "skillclass", "cooldownms", "skillvalue1" };

        [TestCase(1, 40, 1)]
        [TestCase(2, 50, 1)]
        [TestCase(3, 7, 0)]
        public void ASkillOfAClassTakesThatClassTablesRow(int skillClass, int emitterId, int level)
        {
            ExlTable skills = TableFixtures.Indexed(SkillColumns, new object[] { 6, 11, 7, skillClass, 2000, 1 });
            ExlTable first = TableFixtures.Indexed(new[] { "id", "emitterid" }, new object[] { 6, 40 });
            ExlTable second = TableFixtures.Indexed(new[] { "id", "emitterid" }, new object[] { 6, 50 });
            SkillRecord record = SkillRecord.Create(6, skills, first, second);
            Assert.AreEqual(emitterId, record.emitterId);
            Assert.AreEqual(level, record.level);
            Assert.AreEqual(1, record.skillValue1, "the skill table's values stay where the overlay has no column");
            Assert.AreEqual(0L, record.lastUseMs);
            Assert.IsTrue(record.readyFlag && record.enabledFlag);
            HitEffectEntry entry = record.HitEffects(record.level)[0];
            Assert.AreEqual(11, entry.kind);
            Assert.AreEqual(level, entry.chainValue);
            Assert.IsNull(SkillRecord.Create(0, skills, first, second));
            Assert.IsNull(SkillRecord.Create(9, skills, first, second));
        }

        [Test]
        public void TheCooldownIsSetInSecondsAndKeptInMilliseconds()
        {
            var record = new SkillRecord();
            record.SetCooldownMs(1.5f);
            Assert.AreEqual(1500f, record.GetCooldownMs());
            record.InitFrom(12, 3);
            Assert.AreEqual(12, record.id);
            Assert.AreEqual(3, record.level);
        }
    }
}
