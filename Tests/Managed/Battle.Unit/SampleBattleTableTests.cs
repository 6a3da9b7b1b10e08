using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameScripts.Battle;
using GameScripts.GameState;
using NUnit.Framework;

namespace BattleTests
{
    // The sample's battle tables as the table tool reads them: every column fills a field of its
    // record, and every row fills without a failure.
    [TestFixture]
    public class SampleBattleTableTests
    {
        static ExlTable Sample(string name)
        {
            string tables = Path.Combine(Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR"), "Data", "Sample", "Tables");
            ExlTable table = TableTool.TextTable.Read(Path.Combine(tables, name + ".txt"));
            table.BuildIdIndex();
            return table;
        }

        [TestCase("battle_emitter", typeof(EmitterPojo_kx))]
        [TestCase("battle_bullet", typeof(BulletPojo_kx))]
        [TestCase("battle_death", typeof(DeathPojo_kx))]
        [TestCase("battle_effect", typeof(EffectPojo_kx))]
        [TestCase("battle_goods", typeof(GoodsPojo_kx))]
        [TestCase("battle_player", typeof(PlayerPojo_kx))]
        [TestCase("battle_list_entry", typeof(ListEntryConfig))]
        public void EveryColumnFillsAFieldAndEveryRowFills(string name, Type recordType)
        {
            ExlTable table = Sample(name);
            var fields = new HashSet<string>(RecordFieldTable.For(recordType).Select(field => field.lowerName));
            for (int c = 0; c < table.ColumnCount; c++)
                Assert.IsTrue(fields.Contains(table.GetColumnName(c)), name + " column " + table.GetColumnName(c));
            for (int r = 0; r < table.RowCount; r++)
            {
                var record = (PojoBase)Activator.CreateInstance(recordType);
                Assert.IsNull(PojoBase.FillRecordFromRow(record, table, table.GetRowAt(r)));
                Assert.AreEqual(table.GetRowAt(r).GetCell(0), record.id);
            }
        }

        [Test]
        public void TheStagesBulletsReachTheirEffects()
        {
            var caches = new ConfigRecordCaches { tables = new BattleTableSet { bulletTable = Sample("battle_bullet"), effectTable = Sample("battle_effect"), appearanceNameTable = Sample("battle_appearance_name") } };
            BulletPojo_kx arrow = caches.GetBulletConfig(202);
            Assert.AreEqual("", arrow.flightClipName);
            Assert.AreEqual("arrow_fly", caches.GetEffectConfig(arrow.flightEffectId).name);
            Assert.AreEqual(2000, arrow.HitEffects(1)[0].value2);
            Assert.AreEqual("iron_armour", caches.GetCachedRowText(2, 0));
        }
    }
}
