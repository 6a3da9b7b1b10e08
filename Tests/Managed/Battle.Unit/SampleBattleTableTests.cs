using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameScripts.Battle;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;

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
        [TestCase("battle_skill", typeof(SkillRecord))]
        [TestCase("battle_skill_entry", typeof(SkillEntryConfig))]
        [TestCase("battle_area", typeof(AreaPojo_kx))]
        [TestCase("battle_action_step", typeof(ActionStepConfig))]
        [TestCase("battle_move", typeof(MovePojo_kx))]
        [TestCase("battle_speech", typeof(SpeechLine))]
        [TestCase("battle_monster", typeof(PlayerPojo_kx))]
        [TestCase("battle_attack", typeof(AttackPojo_kx))]
        [TestCase("battle_map", typeof(PojoBase))]
        [TestCase("battle_auto_skill_rule", typeof(AutoSkillRule))]
        public void EveryColumnFillsAFieldAndEveryRowFills(string name, Type recordType)
        {
            ExlTable table = Sample(name);
            var fields = new HashSet<string>(RecordFieldTable.For(recordType).Select(field => field.lowerName));
            if (recordType == typeof(PlayerPojo_kx))
                fields.UnionWith(PlayerPojo_kx.NamedColumns);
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
            Assert.AreEqual("arrow_fly", arrow.FlightClip(caches.GetEffectConfig), "a burst plays the flight effect's clip");
            Assert.AreEqual("", arrow.flightClipName, "and leaves the cached row as it was");
            Assert.AreEqual("", new BulletPojo_kx { flightEffectId = 999 }.FlightClip(caches.GetEffectConfig), "a missing effect plays nothing");
            Assert.AreEqual("own", new BulletPojo_kx { flightClipName = "own", flightEffectId = 999 }.FlightClip(id => { throw new AssertionException("no look-up"); }));
            Assert.AreEqual(2000, arrow.HitEffects(1)[0].value2);
            Assert.AreEqual("iron_armour", caches.GetCachedRowText(2, 0));
        }

        // Every id a player or monster row lists (skills, its AI entries, speech lines, its move) has
        // a row, read as the actors read the lists, and every action step's emitter too.
        [TestCase("battle_player")]
        [TestCase("battle_monster")]
        public void TheActorsListedIdsHaveRows(string name)
        {
            ExlTable actors = Sample(name);
            ExlTable steps = Sample("battle_action_step");
            for (int r = 0; r < actors.RowCount; r++)
            {
                var actor = new PlayerPojo_kx();
                Assert.IsNull(PojoBase.FillRecordFromRow(actor, actors, actors.GetRowAt(r)));
                AssertRows(actor.skillIds, Sample("battle_skill"), actor.name);
                AssertRows(actor.actionStepIds, Sample("battle_monster_ai"), actor.name);
                AssertRows(actor.speechIds, Sample("battle_speech"), actor.name);
                Assert.IsTrue(Sample("battle_move").HasRow(actor.moveId), actor.name + " move");
            }
            ExlTable emitters = Sample("battle_emitter");
            for (int r = 0; r < steps.RowCount; r++)
            {
                var step = new ActionStepConfig();
                PojoBase.FillRecordFromRow(step, steps, steps.GetRowAt(r));
                Assert.IsTrue(emitters.HasRow(step.emitterId), step.name + " emitter");
            }
        }

        // The box in which the automatic fight (or a monster) casts a skill lies where the skill's
        // blow lands: a target of the smallest body (a bat's) at the box's middle is touched by the
        // emitter's first bullet at its first scan, and every skill is cast at some chance.
        [Test]
        public void EverySkillsCastBoxLiesWhereItsBlowLands()
        {
            ExlTable skills = Sample("battle_skill"), emitters = Sample("battle_emitter"), bullets = Sample("battle_bullet");
            var tester = new HitAreaTester();
            tester.LoadAreas(Sample("battle_area"));
            for (int r = 0; r < skills.RowCount; r++)
            {
                var skill = new SkillRecord();
                PojoBase.FillRecordFromRow(skill, skills, skills.GetRowAt(r));
                var emitter = new EmitterPojo_kx();
                PojoBase.FillRecordFromRow(emitter, emitters, emitters.GetRow(skill.emitterId));
                var bullet = new BulletPojo_kx();
                PojoBase.FillRecordFromRow(bullet, bullets, bullets.GetRow(emitter.bulletId1));
                Assert.That(skill.skillFloat1 > 0f && skill.skillFloat2 > 0f && skill.skillValue3 > 0, skill.name + " has a cast box and a chance");
                foreach (int dir in new[] { 1, -1 })
                {
                    Vector3 scan = BlowForecast.FirstScanPoint(emitter, bullet, dir, Vector3.Zero, BlowForecast.ShortestFrame);
                    var middle = new Vector3(dir * (skill.skillFloat3 + skill.skillFloat1 / 2f), 0f, 0f);
                    Assert.IsTrue(tester.TestHit(bullet.hitAreaId, dir, scan, middle, 50f, 40f, 1f), skill.name + " lands at its box's middle, facing " + dir);
                }
            }
        }

        // A skill's effect entries reach its caster's timed effects as it casts: each kind names a
        // list-entry row, and a first one raises the skills' attack factor (the monsters' hack has none).
        [TestCase("battle_skill")]
        [TestCase("battle_class1_skill")]
        public void EverySkillsEffectKindsHaveListEntryRows(string name)
        {
            ExlTable skills = Sample(name);
            ExlTable entries = Sample("battle_list_entry");
            for (int r = 0; r < skills.RowCount; r++)
            {
                var skill = new SkillRecord();
                Assert.IsNull(PojoBase.FillRecordFromRow(skill, skills, skills.GetRowAt(r)));
                foreach (HitEffectEntry entry in skill.HitEffects(skill.level))
                    if (entry.kind > 0)
                        Assert.IsTrue(entries.HasRow(entry.kind), skill.name + " names the effect " + entry.kind);
                if (skill.effect1Kind <= 0)
                    continue;
                var might = new ListEntryConfig();
                PojoBase.FillRecordFromRow(might, entries, entries.GetRow(skill.effect1Kind));
                Assert.AreEqual(1070, might.EffectType, skill.name + " strengthens its own blow");
            }
        }

        // A monster's row gives it its life, its attack and defence for every attack kind, the least
        // a blow of it deals and its combo's steps; a row without them leaves a record as it was.
        [Test]
        public void AMonsterTakesItsStrengthFromItsRow()
        {
            ExlTable monsters = Sample("battle_monster");
            var wolf = new PlayerPojo_kx();
            Assert.IsNull(PojoBase.FillRecordFromRow(wolf, monsters, monsters.GetRow(13)));
            Assert.AreEqual(0, wolf.GetGaugeMaximum(), "the filler leaves the scrambled slots");
            wolf.TakeStrength(monsters, 13);
            Assert.AreEqual(new[] { 340, 18, 18, 18, 5, 5, 5, 1, 1, 1 }, new[] {
                wolf.GetGaugeMaximum(), wolf.GetAttackRating1(), wolf.GetAttackRating2(), wolf.GetAttackRating3(),
                wolf.GetDefence1(), wolf.GetDefence2(), wolf.GetDefence3(),
                wolf.GetAttackPower1(), wolf.GetAttackPower2(), wolf.GetAttackPower3() });
            AssertRows(PlayerPojo_kx.AttackSteps(monsters, 13), Sample("battle_attack"), wolf.name);
            var hero = new PlayerPojo_kx();
            hero.SetGaugeMaximum(720);
            hero.TakeStrength(Sample("battle_player"), 1);
            Assert.AreEqual(720, hero.GetGaugeMaximum(), "the figures' rows carry no strength: the server's record does");
            Assert.IsNull(PlayerPojo_kx.AttackSteps(Sample("battle_player"), 1));
        }

        static void AssertRows(string ids, ExlTable table, string owner)
        {
            if (string.IsNullOrEmpty(ids))
                return;
            var logged = new List<string>();
            Action<string> before = ExlTableLog.sink;
            ExlTableLog.sink = logged.Add;
            try
            {
                foreach (int id in SceneAssetCollector.SplitIds(ids))
                    Assert.IsTrue(table.HasRow(id), owner + " lists " + id + " in " + ids);
            }
            finally { ExlTableLog.sink = before; }
            CollectionAssert.IsEmpty(logged, owner + " lists " + ids);
        }
    }
}
