using System;
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using UIKit;

namespace BattleTests
{
    [TestFixture]
    public class BattleRecordTests
    {
        [Test]
        public void ABulletRowFormsItsHitEffectsByName()
        {
            ExlTable table = TableFixtures.Table(
                new[] { "id", "effect1kind", "effect1value1", "effect1value2", "effect1value3", "effect2kind", "effect2value1", "effect3kind", "effect3value3", "lifetime", "flightclipname" },
                new object[] { 4, 11, 12, 13, 14, 21, 22, 31, 34, "1.5", "" });
            var bullet = new BulletPojo_kx();
            Assert.IsNull(PojoBase.FillRecordFromRow(bullet, table, table.GetRowAt(0)));
            Assert.AreEqual(1.5f, bullet.lifetime);
            HitEffectEntry[] entries = bullet.HitEffects(6);
            int[][] expected = { new[] { 11, 12, 13, 14 }, new[] { 21, 22, 0, 0 }, new[] { 31, 0, 0, 34 } };
            for (int i = 0; i < 3; i++)
            {
                CollectionAssert.AreEqual(expected[i], new[] { entries[i].kind, entries[i].value1, entries[i].value2, entries[i].value3 }, "entry " + (i + 1));
                Assert.AreEqual(6, entries[i].chainValue);
                Assert.AreEqual(0, entries[i].floatOverride, "a burst never overrides the float");
            }
            var made = new HitEffectEntry(1, 2, 3, 4, 5, 6);
            CollectionAssert.AreEqual(new[] { 1, 2, 3, 4, 5, 6 }, new[] { made.kind, made.value1, made.value2, made.value3, made.chainValue, made.floatOverride });
        }

        [Test]
        public void AHitEffectOverridesOnlyItsSetValues()
        {
            var entry = new ListEntryConfig { entryValue2 = 20, entryValue3 = 30, entryValue4 = 40, chainValue = 70, entryFloat = 0.5f };
            entry.ApplyHitEffect(new HitEffectEntry(9, 2, -1, 4, -1, 0));
            CollectionAssert.AreEqual(new[] { 2, 30, 4, 70 }, new[] { entry.entryValue2, entry.entryValue3, entry.entryValue4, entry.chainValue });
            Assert.AreEqual(0.5f, entry.entryFloat, "an override of 0 keeps the table's float");
            entry.ApplyHitEffect(new HitEffectEntry(9, -1, -1, -1, 3, 2));
            Assert.AreEqual(3, entry.chainValue);
            Assert.AreEqual(2f, entry.entryFloat);
        }

        [Test]
        public void GoodsKeepTheirFigureThroughAFill()
        {
            ExlTable table = TableFixtures.Table(new[] { "id", "goodstype", "effectid", "dropweight10" }, new object[] { 8, 2, 5, 9 });
            var goods = new GoodsPojo_kx();
            Assert.IsNull(PojoBase.FillRecordFromRow(goods, table, table.GetRowAt(0)));
            CollectionAssert.AreEqual(new[] { 8, 2, 5, 9 }, new[] { goods.id, goods.goodsType, goods.effectId, goods.dropWeight10 });
            Assert.AreEqual(38, typeof(GoodsPojo_kx).GetFields().Length - 2, "38 own fields");
        }

        // Draws at fractions of the total: (weights, draw fraction, line said or null).
        [TestCase(new[] { 2000, 500 }, 0.0f, 500)]
        [TestCase(new[] { 2000, 500 }, 0.25f, 2000)]
        [TestCase(new[] { 2000, 500 }, 0.2501f, -1)]
        [TestCase(new[] { 15000, 5000 }, 0.25f, 5000)]
        [TestCase(new[] { 15000, 5000 }, 0.2501f, 15000)]
        [TestCase(new[] { 15000, 5000 }, 0.9999f, 15000)]
        public void ASpeechLineIsPickedByWeightAgainstAtLeastTenThousand(int[] weights, float fraction, int said)
        {
            var lines = new List<SpeechLine>();
            foreach (int weight in weights)
                lines.Add(new SpeechLine { weight = weight });
            float seenTotal = 0;
            SpeechLine picked = SpeechLine.Pick(lines, total => { seenTotal = total; return total * fraction; });
            Assert.AreEqual(Math.Max(10000, weights[0] + weights[1]), seenTotal);
            Assert.AreEqual(said, picked == null ? -1 : picked.weight);
        }

        [Test]
        public void ASpeechLineOfAQuarterOfTheTotalIsSaidInAboutAQuarterOfThePicks()
        {
            var random = new Random(5);
            var lines = new List<SpeechLine> { new SpeechLine { weight = 2500 } };
            int said = 0;
            for (int i = 0; i < 4000; i++)
                if (SpeechLine.Pick(lines, total => (float)(random.NextDouble() * total)) != null)
                    said++;
            Assert.That(said, Is.InRange(900, 1100));
            Assert.IsNull(SpeechLine.Pick(new List<SpeechLine>(), total => 0));
        }

        static SpawnWave Wave(string typeText)
        {
            var map = new ParamMap();
            if (typeText != null)
                map.SetValue("typeText", typeText);
            map.SetValue("remaining", 4);
            var wave = new SpawnWave();
            Assert.IsNull(PojoBase.FillRecordFromParamMap(wave, map));
            return wave;
        }

        [Test]
        public void AWaveRotatesThroughTheTypeIdsOfItsText()
        {
            SpawnWave wave = Wave("3#0#7#");
            CollectionAssert.AreEqual(new[] { 3, 7 }, wave.GetTypeIds());
            Assert.AreEqual(4, wave.remaining);
            CollectionAssert.AreEqual(new[] { 3, 7, 3, 7 }, new[] { wave.NextInRotation(), wave.NextInRotation(), wave.NextInRotation(), wave.NextInRotation() });
            wave.SetRotationTo(7);
            Assert.AreEqual(7, wave.NextInRotation());
            wave.SetRotationTo(9);
            Assert.AreEqual(3, wave.NextInRotation(), "an absent id starts over");

            wave.NextInRotation();
            Assert.IsNull(PojoBase.FillRecordFromParamMap(wave, new ParamMap { }));
            Assert.AreEqual(0, wave.rotationIndex, "a refill re-reads the type ids and restarts the rotation");
            Assert.AreEqual(0, wave.NextInRotation(), "the default text has no id above 0");
            CollectionAssert.IsEmpty(wave.GetTypeIds());

            SpawnWave single = Wave("5");
            single.SetRotationTo(5);
            Assert.AreEqual(0, single.rotationIndex);
            Assert.AreEqual(0, new SpawnWave().NextInRotation());
            wave.SetTypeText("");
            Assert.IsNotNull(wave.GetTypeIds(), "emptied, not dropped");
        }

        [Test]
        public void AWavesCategoryTellsGoodsAndEffectsAndAPassSpawnsItAtLeastOnce()
        {
            // (category, goods, effect)
            object[][] cases = { new object[] { "goods", true, false }, new object[] { "effect", false, true },
                                 new object[] { "monster", false, false }, new object[] { null, false, false } };
            foreach (object[] c in cases)
            {
                var wave = new SpawnWave { category = (string)c[0] };
                Assert.AreEqual(new[] { c[1], c[2] }, new object[] { SpawnWave.IsGoods(wave), SpawnWave.IsEffect(wave) }, (string)c[0] ?? "none");
            }
            Assert.IsFalse(SpawnWave.IsGoods(null) || SpawnWave.IsEffect(null), "no wave");
            Assert.AreEqual(new[] { 4, 1, 1 }, new[] { Wave("3").RepeatCount(), new SpawnWave { remaining = 0 }.RepeatCount(), new SpawnWave { remaining = -2 }.RepeatCount() });
        }

        [Test]
        public void TheWaveKeepsItsOwnFieldsThroughAFill()
        {
            var map = new ParamMap();
            map.SetValue("typeText", "3#7");
            map.SetValue("rotationIndex", 1);
            SpawnWave wave = Wave("3#7");
            wave.NextInRotation();
            List<int> positions = wave.positionValues = new List<int> { 9 };
            Assert.IsNull(PojoBase.FillRecordFromParamMap(wave, map));
            Assert.AreSame(positions, wave.positionValues);
            CollectionAssert.IsEmpty(wave.positionValues, "the wave before's positions are dropped");
            Assert.AreEqual(3, wave.NextInRotation(), "the map's rotationIndex is not the wave's cursor");
        }

        [TestCase("2#-1#5", 4, -1)]
        [TestCase("2#-1#5", 2, 5)]
        [TestCase("2#-1#5#", 3, 2)]
        [TestCase("", 0, -1)]
        public void APositionValueRepeatsThroughTheList(string positionText, int position, int value)
        {
            Assert.AreEqual(value, new SpawnWave { positionText = positionText }.ValueForPosition(position));
        }

        [Test]
        public void ABadTypePieceFailsTheFillAndKeepsTheIdsBeforeIt()
        {
            var wave = new SpawnWave { typeText = "4#x#6" };
            Assert.Throws<FormatException>(wave.ParseTypeList);
            CollectionAssert.AreEqual(new[] { 4 }, wave.GetTypeIds());
            var map = new ParamMap();
            map.SetValue("typeText", "5#y");
            Assert.IsInstanceOf<FormatException>(PojoBase.FillRecordFromParamMap(wave, map), "the fill returns the parse error");
            CollectionAssert.AreEqual(new[] { 5 }, wave.GetTypeIds());
        }
    }
}
