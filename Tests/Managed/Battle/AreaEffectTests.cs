using System.Collections.Generic;
using System.Linq;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class AreaEffectTests
    {
        const float Cell = 100f, Row = 50f;

        // The sample wave: the sample hazard's attributes, the sample emitter (three bullets a shot),
        // cells from row 3 column 1 to row 1 column 3 of the first section (x 0..200, y 100..200 on
        // the fixture map), activated with its area.
        static SpawnWave Wave(int direction, int shots, int volleys)
        {
            return new SpawnWave
            {
                typeIds = new List<int> { 10100 }, spawnKind = direction, effectScatter = 0, effectShots = shots,
                effectVolleys = volleys, effectStartDelayMs = 2000, effectIntervalMs = 500, effectActivation = 1,
                triggerRangeText = "100#50", emitterIdsText = "10100", areaCellsText1 = "3#1", areaCellsText2 = "1#3",
                cellRow = 1, cellColumn = 1,
            };
        }

        static AreaEffect Configured(BattleField field, SpawnWave wave)
        {
            AreaEffect effect = field.registry.AcquireAreaEffect();
            effect.Configure(wave, Cell, Row, 0, 1, 1000f);
            return effect;
        }

        static int Flying(BattleField field)
        {
            return field.registry.scene.bulletManagers == null ? 0 : field.registry.scene.bulletManagers.Values.Count(b => b.GetActive());
        }

        [Test]
        public void VolleysComeAfterTheStartDelayAndMoreThanTheIntervalApart()
        {
            using (var field = new BattleField())
            {
                AreaEffect effect = Configured(field, Wave(1, 10, 3));
                Assert.IsTrue(effect.configured && effect.IsInUse());
                Assert.AreEqual(new Vector3(50f, 125f, 0f), effect.TransformGetter().PositionGetter(), "placed on its cell");
                field.At(10000);
                field.registry.state.currentAreaId = 1;
                field.registry.CheckAreaEffectTriggers();
                Assert.IsTrue(effect.active, "activated with its area");
                var volleys = new List<int>();
                foreach (long at in new long[] { 11999, 12000, 12500, 12501, 13001, 13002, 13600 })
                {
                    int before = Flying(field);
                    field.At(at);
                    effect.Tick();
                    volleys.Add((Flying(field) - before) / 3);
                    if (at == 13002)
                        Assert.IsTrue(effect.IsInUse(), "shown through the frame of its last volley");
                }
                CollectionAssert.AreEqual(new[] { 0, 4, 0, 4, 0, 2, 0 }, volleys);
                Assert.IsFalse(effect.IsInUse(), "an effect without a body hides at the frame after its last volley");
                Assert.AreSame(effect, field.registry.AcquireAreaEffect());
            }
        }

        [Test]
        public void NoVolleyCountFiresEverythingAtOnce()
        {
            using (var field = new BattleField())
            {
                AreaEffect effect = Configured(field, Wave(1, 9, 0));
                Assert.AreEqual(1, effect.volleyCount);
                Assert.AreEqual(9, effect.shotsPerVolley);
            }
        }

        // (direction, facing of the shots, first bullet's angle): the sample emitter starts at 10 and
        // steps 10; directions 1 and 2 force 0, directions 3 and 4 force -90 and 90.
        [TestCase(1, 1, 0f)]
        [TestCase(2, -1, 0f)]
        [TestCase(3, 1, -90f)]
        [TestCase(4, 1, 90f)]
        [TestCase(7, 1, 10f)]
        public void TheDirectionGivesTheShotsFacingAndAngle(int direction, int facing, float angle)
        {
            using (var field = new BattleField())
            {
                AreaEffect effect = Configured(field, Wave(direction, 1, 1));
                effect.FireVolley(0);
                BulletMgr_kx first = field.registry.scene.bulletManagers.Values.First(b => b.GetActive());
                Assert.AreEqual(facing, first.facing);
                Assert.AreEqual(angle, first.launchAngle);
                Assert.AreEqual(1, first.side, "area effects fire on the monsters' side");
            }
        }

        [Test]
        public void ShotsFromTheLeftStartOneCellLeftOfTheSectionAtRowCentres()
        {
            using (var field = new BattleField())
            {
                AreaEffect effect = Configured(field, Wave(1, 3, 1));
                List<TargetSlot> slots = effect.targets.Where(t => t.inUse).ToList();
                Assert.AreEqual(3, slots.Count);
                Assert.IsTrue(slots.All(t => t.x == -Cell), "x = left - cellWidth");
                CollectionAssert.AreEquivalent(new[] { 125f, 175f, 225f }, slots.Select(t => t.y), "three shots, one per row, every row reachable");
                Assert.IsTrue(slots.All(t => t.emitterId == 10100));
            }
        }

        [Test]
        public void EmitterIdsAboveZeroAreKeptInRotation()
        {
            using (var field = new BattleField())
            {
                AreaEffect effect = field.registry.AcquireAreaEffect();
                effect.SetEmitterIds("5#0##7");
                CollectionAssert.AreEqual(new[] { 5, 7 }, effect.GetEmitterIds());
                CollectionAssert.AreEqual(new[] { 5, 7, 5 }, new[] { effect.NextEmitterId(), effect.NextEmitterId(), effect.NextEmitterId() });
                effect.ClearEmitterIds();
                Assert.AreEqual(0, effect.NextEmitterId(), "an empty list gives no id");
            }
        }

        [Test]
        public void AVolleyLargerThanTheFreeCellsTakesEveryCellOnceAndEnds()
        {
            using (var field = new BattleField())
            {
                AreaEffect effect = Configured(field, Wave(0, 10, 1));
                List<TargetSlot> slots = effect.targets.Where(t => t.inUse).ToList();
                CollectionAssert.AreEquivalent(new[] { "50 125", "150 125", "50 175", "150 175" }, slots.Select(t => t.x + " " + t.y));
                effect.SetAreaRect(200f, 100f, 0f, 200f);
                effect.direction = 1;
                Assert.IsTrue(effect.SelectTargets(), "an area whose corners are swapped has no lines and adds nothing");
                Assert.AreEqual(4, effect.targets.Count(t => t.inUse));
            }
        }
        [Test]
        public void AParameterMapConfiguresWithoutPlacingTheEffect()
        {
            using (var field = new BattleField())
            {
                AreaEffect effect = field.registry.AcquireAreaEffect();
                effect.TransformGetter().PositionSetter(new Vector3(7f, 8f, 0f));
                var values = new UIKit.ParamMap();
                values.SetValue(AreaEffect.AttributeIdKey, "10100");
                values.SetValue(AreaEffect.DirectionKey, "1");
                values.SetValue(AreaEffect.ShotsKey, "5");
                values.SetValue(AreaEffect.VolleysKey, "2");
                values.SetValue(AreaEffect.TriggerRangeKey, "30#40");
                values.SetValue(AreaEffect.EmitterIdsKey, "10100");
                values.SetValue(AreaEffect.AreaCellsKey, "2#1");
                values.SetValue(AreaEffect.ActivationKey, "1");
                effect.ConfigureFromParams(values, Cell, Row);
                Assert.IsTrue(effect.configured);
                Assert.IsNotNull(effect.attributes);
                Assert.AreEqual(3, effect.shotsPerVolley);
                Assert.AreEqual(new[] { 30, 40 }, new[] { effect.triggerRangeX, effect.triggerRangeY });
                Assert.AreEqual(1, effect.activationMode);
                Assert.IsTrue(effect.armed);
                Assert.AreEqual(3, effect.targets.Count(t => t.inUse && t.y == 175f), "one row: every shot in it");
                Assert.AreEqual(new Vector3(7f, 8f, 0f), effect.TransformGetter().PositionGetter());
            }
        }
        [Test]
        public void ABodysOverrideIdReplacesTheSlotsEmitters()
        {
            using (var field = new BattleField())
            {
                SpawnWave wave = Wave(1, 2, 1);
                wave.emitterIdsText = "99999";
                AreaEffect effect = Configured(field, wave);
                effect.FireVolley(0);
                Assert.AreEqual(0, Flying(field), "the slots' emitter has no row");
                effect.shotsLeft = 2;
                effect.shotsPerVolley = 2;
                effect.SelectTargets();
                effect.FireVolley(10100);
                Assert.AreEqual(6, Flying(field));
            }
        }
        [Test]
        public void AnEffectWithABodyStaysUntilItsExitAnimationEnds()
        {
            using (var field = new BattleField())
            {
                AreaEffect effect = Configured(field, Wave(1, 2, 1));
                effect.hasBody = true;
                field.At(10000);
                effect.Activate();
                field.At(12001);
                effect.Tick();
                Assert.AreEqual(4, effect.GetActor().actionState, "the body's action plays");
                Assert.AreEqual(0, Flying(field), "the volley waits for the action's firing point");
                effect.FireVolley(0);
                Assert.AreEqual(6, Flying(field));
                effect.FinishBodyAction();
                effect.Tick();
                Assert.IsTrue(effect.IsInUse(), "out of shots, the body leaves first");
                effect.HideNow();
                Assert.IsFalse(effect.IsInUse());
            }
        }
    }
}
