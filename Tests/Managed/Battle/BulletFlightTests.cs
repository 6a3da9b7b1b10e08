using System.Linq;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class BulletFlightTests
    {
        const long Launched = 5000;

        static Vector3 At(BulletMgr_kx bullet) { return bullet.TransformGetter().PositionGetter(); }

        [Test]
        public void ABulletLivesForItsLifetimeAndOneMillisecondMoreEndsIt()
        {
            using (var field = new BattleField())
            {
                field.At(Launched);
                BulletMgr_kx bullet = new BulletShot { lifetime = 0.5f, hitEnabled = false }.Launch(field.registry);
                field.At(Launched + 500);
                bullet.Step();
                Assert.IsTrue(bullet.GetActive());
                field.At(Launched + 501);
                bullet.Step();
                Assert.IsFalse(bullet.GetActive());
                Assert.IsFalse(bullet.GameObjectGetter().activeSelf);
            }
        }

        [Test]
        public void HomingReaimsOnlyAfterMoreThan160Ms()
        {
            using (var field = new BattleField())
            {
                ActorObjectPojo_kx target = field.registry.AddActor(field.stage, 1, 7, 200f, 300f);
                field.At(Launched);
                BulletMgr_kx bullet = new BulletShot { targetMode = 3, givenTarget = target, speed = 10f, hitEnabled = false }.Launch(field.registry);
                Assert.AreEqual(new Vector2(1f, 0f), bullet.direction);
                target.rootObject.transform.PositionSetter(new Vector3(100f, 400f, 0f));
                field.At(Launched + 160);
                bullet.Reaim(3, target);
                Assert.AreEqual(new Vector2(1f, 0f), bullet.direction);
                field.At(Launched + 161);
                bullet.Reaim(3, target);
                Assert.AreEqual(new Vector2(0f, 1f), bullet.direction);
            }
        }

        [Test]
        public void AHomingStepThatWouldPassTheTargetStopsOnIt()
        {
            using (var field = new BattleField())
            {
                ActorObjectPojo_kx target = field.registry.AddActor(field.stage, 1, 7, 150f, 340f);
                field.At(Launched);
                BulletMgr_kx bullet = new BulletShot { targetMode = 3, givenTarget = target, speed = 1e6f, hitEnabled = false }.Launch(field.registry);
                field.At(Launched + 1);
                bullet.Step();
                Assert.AreEqual(150f, At(bullet).x);
                Assert.AreEqual(340f, At(bullet).y);
                Assert.AreEqual(new Vector3(150f, 340f, 0f), bullet.groundPoint);
            }
        }

        // (clamp to area, x, y, ends): the fixture map is 0..1000 by 100..500, its first area ending at
        // 1250, with a margin of 100.
        [TestCase(false, 5000f, 300f, false)]
        [TestCase(false, 500f, 5000f, false)]
        [TestCase(true, 1350f, 300f, false)]
        [TestCase(true, 1350.5f, 300f, true)]
        [TestCase(true, -100.5f, 300f, true)]
        [TestCase(true, 500f, 550f, false)]
        [TestCase(true, 500f, 600.5f, true)]
        [TestCase(true, 500f, -0.5f, true)]
        public void OnlyABulletClampedToTheAreaEndsForLeavingIt(bool clamp, float x, float y, bool ends)
        {
            using (var field = new BattleField())
            {
                field.At(Launched);
                BulletMgr_kx bullet = new BulletShot { x = x, y = y, depth = y, hitEnabled = false }.Launch(field.registry);
                bullet.clampToArea = clamp;
                bullet.FindMapObjects();
                float z = At(bullet).z;
                field.At(Launched + 1);
                bullet.Step();
                Assert.AreEqual(!ends, bullet.GetActive());
                Assert.AreEqual(z, At(bullet).z, "the bullet keeps its depth in the camera");
            }
        }

        [Test]
        public void ABulletFinishesOnceWithOneEndEffectAndOneFollowUpBurst()
        {
            using (var field = new BattleField())
            {
                field.At(Launched);
                BulletMgr_kx bullet = new BulletShot { x = 5000f, lifetime = 0f, endEffectId = 10100, followUpEmitterId = 10100 }.Launch(field.registry);
                bullet.clampToArea = true;
                bullet.FindMapObjects();
                field.At(Launched + 1);
                bullet.Step();
                Assert.IsFalse(bullet.GetActive());
                Assert.AreEqual(1, field.registry.pooledItems.items.Count(e => e.GetActive()), "one end effect");
                Assert.AreEqual(3, field.registry.scene.bulletManagers.Values.Count(b => b.GetActive()), "one burst of the follow-up emitter's three bullets");
                Assert.AreEqual(1, bullet.hitPassesLeft, "no scan after the end");
            }
        }

        [Test]
        public void ARandomTargetMayBeAnyOpponent()
        {
            using (var field = new BattleField())
            {
                ActorObjectPojo_kx first = field.registry.AddActor(field.stage, 1, 7, 200f, 300f);
                ActorObjectPojo_kx second = field.registry.AddActor(field.stage, 1, 8, 300f, 300f);
                BulletMgr_kx bullet = field.registry.AcquireBulletManager(null);
                bullet.SetActorRegistry(field.registry);
                var picked = Enumerable.Range(0, 40).Select(i => bullet.PickTarget(2, 2, null)).ToList();
                Assert.Contains(first, picked);
                Assert.Contains(second, picked);
                Assert.IsNull(bullet.PickTarget(2, 3, null), "a side without opponents picks none");
                Assert.AreSame(first, bullet.PickTarget(3, 2, first));
            }
        }
    }
}
