using System.Linq;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class BulletHitTests
    {
        const long Launched = 5000;
        // Draws that decide nothing else: no critical, no penetration.
        const int NoCritical = 1000000, NoPenetration = 1000000;

        static PlayerPojo_kx Record(int level, int accuracy = 0, int evasion = 0, int critical = 0)
        {
            var record = new PlayerPojo_kx();
            record.SetBarLabelValue(level);
            record.SetAccuracy(accuracy);
            record.SetEvasion(evasion);
            record.SetCritical(critical);
            return record;
        }

        // A monster at the shot's point and a bullet of the player side launched at it.
        static BulletMgr_kx ShootAt(BattleField field, BulletShot shot, out ActorObjectPojo_kx target, PlayerPojo_kx targetRecord = null)
        {
            target = field.registry.AddActor(field.stage, 1, 7, shot.x, shot.y, targetRecord ?? Record(10));
            field.At(Launched);
            return shot.Launch(field.registry);
        }

        // (caster accuracy, target evasion, attack kind, accuracy roll, hits)
        [TestCase(300, 300, 1, 10000, true)]
        [TestCase(300, 301, 1, 10000, false)]
        [TestCase(0, 50000, 1, 1000, true)]
        [TestCase(0, 50000, 1, 1001, false)]
        [TestCase(0, 50000, 3, 2000, true)]
        [TestCase(0, 50000, 3, 2001, false)]
        public void TheAccuracyRollHitsUpToItsChance(int accuracy, int evasion, int kind, int roll, bool hits)
        {
            using (var field = new BattleField())
            {
                ActorObjectPojo_kx target;
                BulletMgr_kx bullet = ShootAt(field, new BulletShot { caster = Record(10, accuracy), attackKind = kind }, out target, Record(10, 0, evasion));
                field.registry.UseLabelPrefab();
                if (hits)
                    BulletShot.Script(roll, NoCritical, NoPenetration);
                else
                    BulletShot.Script(roll);
                bullet.ScanHits();
                Assert.AreEqual(hits ? 1 : 0, field.registry.hits.Count);
                Assert.AreEqual(hits ? 0 : 1, field.registry.labelPool.items != null ? field.registry.labelPool.items.Count(l => l.playing == "miss") : 0);
                Assert.AreEqual(0, bullet.hitPassesLeft, "a miss touches as well");
            }
        }

        // (critical rating, critical draw, critical): the chance stops at 7000.
        [TestCase(9000, 700000, true)]
        [TestCase(9000, 700099, true)]
        [TestCase(9000, 700100, false)]
        [TestCase(6999, 700000, true)]
        [TestCase(6998, 700000, false)]
        public void AChanceOf7000OrMoreIsACriticalUpToARollOf7000(int rating, int draw, bool critical)
        {
            using (var field = new BattleField())
            {
                ActorObjectPojo_kx target;
                BulletMgr_kx bullet = ShootAt(field, new BulletShot { caster = Record(10, 0, 0, rating), damageRatio = 50f, damageBonus = 5f }, out target);
                if (critical)
                    BulletShot.Script(0, draw, 12);
                else
                    BulletShot.Script(0, draw, NoPenetration);
                bullet.ScanHits();
                Assert.AreEqual(critical ? "7 65 1 True" : "7 55 1 False", field.registry.hits.Single());
            }
        }

        [Test]
        public void AHoldBulletCollectsForTheHoldAndNeverDamages()
        {
            using (var field = new BattleField())
            {
                field.registry.holdActive = true;
                ActorObjectPojo_kx caster = field.registry.AddActor(field.stage, 2, 3, 0f, 300f);
                ActorObjectPojo_kx target;
                BulletMgr_kx bullet = ShootAt(field, new BulletShot { hitMode = 1, casterId = 3, hitPasses = 5 }, out target);
                BulletShot.Script(0, NoCritical, NoPenetration);
                bullet.ScanHits();
                CollectionAssert.IsEmpty(field.registry.hits);
                Assert.AreSame(target, field.registry.holdTargets[7]);
                Assert.IsTrue(bullet.GetActive());
                Assert.AreSame(caster, bullet.casterActor);

                field.registry.holdRoom = 0;
                field.At(Launched + 200);
                BulletShot.Script(0, NoCritical, NoPenetration);
                bullet.ScanHits();
                Assert.IsFalse(bullet.GetActive(), "a full hold ends the bullet");
                field.registry.holdActive = false;
                BulletMgr_kx second = new BulletShot { hitMode = 1, casterId = 3 }.Launch(field.registry);
                second.ScanHits();
                Assert.IsFalse(second.GetActive(), "without a running hold the bullet ends at its first scan");
            }
        }

        [Test]
        public void ASinglePassEndsTheBulletAtTheFirstTouchHitOrMissed()
        {
            using (var field = new BattleField())
            {
                ActorObjectPojo_kx target;
                BulletMgr_kx bullet = ShootAt(field, new BulletShot { caster = Record(10), hitPasses = 1, endAfterPasses = 1 }, out target, Record(10, 0, 20000));
                field.registry.touches = (a, b) => false;
                bullet.ScanHits();
                Assert.IsTrue(bullet.GetActive());
                Assert.AreEqual(1, bullet.hitPassesLeft, "a scan that touches nobody uses no pass");
                field.registry.touches = (a, b) => true;
                BulletShot.Script(10000);
                bullet.ScanHits();
                Assert.IsFalse(bullet.GetActive());
                CollectionAssert.IsEmpty(field.registry.hits);
            }
        }

        // (target's action state, bullet carries the lying-target kind, touched)
        [TestCase(7, false, false)]
        [TestCase(7, true, true)]
        [TestCase(12, true, true)]
        [TestCase(8, true, false)]
        [TestCase(8, false, false)]
        [TestCase(1, false, true)]
        public void LyingTargetsAreReachedOnlyByTheirKindAndDyingOnesNever(int state, bool lyingKind, bool touched)
        {
            using (var field = new BattleField())
            {
                var shot = new BulletShot();
                if (lyingKind)
                    shot.effects[1] = new HitEffectEntry(BulletMgr_kx.LyingTargetKind, 0, 0, 0, 0, 0);
                ActorObjectPojo_kx target;
                BulletMgr_kx bullet = ShootAt(field, shot, out target);
                field.registry.touches = (a, b) => state != 7 && state != 12;
                target.behaviour.actionState = state;
                BulletShot.Script(0, NoCritical, NoPenetration);
                bullet.ScanHits();
                Assert.AreEqual(touched ? 1 : 0, field.registry.hits.Count);
            }
        }
        [Test]
        public void PlayerBulletsBreakTheBarrelsOfTheCurrentArea()
        {
            using (var field = new BattleField())
            {
                FieldRegistry registry = field.registry;
                registry.state.currentAreaId = 2;
                registry.scene.monsterActors = new System.Collections.Generic.Dictionary<long, ActorObjectPojo_kx>();
                GoodsMgr_kx barrel = registry.SpawnGoods(10102), elsewhere = registry.SpawnGoods(10102);
                foreach (GoodsMgr_kx goods in new[] { barrel, elsewhere })
                {
                    goods.config = new GoodsPojo_kx { id = 10102, goodsType = GoodsMgr_kx.BreakableType };
                    goods.openKind = 3;
                }
                barrel.areaId = 2;
                elsewhere.areaId = 1;
                field.At(Launched);
                BulletMgr_kx bullet = new BulletShot { hitPasses = 2 }.Launch(registry);
                bullet.ScanHits();
                Assert.IsTrue(barrel.touchedFlag);
                Assert.IsFalse(elsewhere.touchedFlag);
                Assert.AreEqual(1, bullet.hitPassesLeft, "a broken barrel counts as a touch");
                bullet.ScanHits();
                Assert.AreEqual(1, bullet.hitPassesLeft, "a barrel breaks once");
                BulletMgr_kx monsters = new BulletShot { side = 1, hitPasses = 2 }.Launch(registry);
                elsewhere.areaId = 2;
                monsters.ScanHits();
                Assert.IsFalse(elsewhere.touchedFlag, "monster bullets break nothing");
            }
        }
        // (record id, offset cell, text y): player records below 10, monster appearances from 10 on
        [TestCase(3, "0,40", 340f)]
        [TestCase(12, "5,25", 325f)]
        [TestCase(3, "40", 300f)]
        [TestCase(3, "a,b", 300f)]
        [TestCase(4, "0,40", 300f)]
        public void TheHitTextRisesByTheSecondNumberOfTheRecordsOffset(int recordId, string cell, float y)
        {
            using (var field = new BattleField())
            {
                field.registry.configs = new ConfigRecordCaches { tables = new BattleTableSet
                {
                    playerTable = GameStateTests.TableFixtures.Indexed(new[] { "id", BulletMgr_kx.HitTextOffsetColumn }, new object[] { 3, cell }),
                    appearanceNameTable = GameStateTests.TableFixtures.Indexed(new[] { "id", BulletMgr_kx.HitTextOffsetColumn }, new object[] { 12, cell }),
                } };
                ActorObjectPojo_kx target;
                BulletMgr_kx bullet = ShootAt(field, new BulletShot(), out target, new PlayerPojo_kx { id = recordId });
                Assert.AreEqual(new Vector3(100f, y, 0f), bullet.GetHitTextPoint(target));
                Assert.AreEqual(Vector3.Zero, bullet.GetHitTextPoint(null));
            }
        }
    }
}
