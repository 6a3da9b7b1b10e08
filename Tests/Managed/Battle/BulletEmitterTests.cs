using System.Collections.Generic;
using System.Linq;
using GameScripts.Battle;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class BulletEmitterTests
    {
        const int SampleEmitter = 10100, SampleBullet = 10100;

        static List<BulletMgr_kx> Flying(FieldRegistry registry)
        {
            return registry.scene.bulletManagers.Values.Where(b => b.GetActive()).OrderBy(b => b.actorId).ToList();
        }

        [Test]
        public void ABurstFansOutInAngleAndDepthAndLeavesTheCachedRowAlone()
        {
            using (var field = new BattleField())
            {
                var emitter = new BulletEmitter();
                emitter.Fire(0, 2, 1, new PlayerPojo_kx(), 1, SampleEmitter, BulletEmitter.NoForcedAngle, 100f, 200f, 220f, 3, 10f, 0f, 0f,
                    true, null, null);
                List<BulletMgr_kx> bullets = Flying(field.registry);
                CollectionAssert.AreEqual(new[] { 10f, 0f, -10f }, bullets.Select(b => b.launchAngle));
                CollectionAssert.AreEqual(new[] { 220f, 215f, 210f }, bullets.Select(b => b.sortDepthY));
                CollectionAssert.AreEqual(new[] { 220, 215, 210 }, bullets.Select(b => b.GetSpriteRenderer().depthOrder),
                    "the actors' depth scale: the deeper bullet is drawn behind");
                Assert.AreEqual(110f, bullets[0].TransformGetter().PositionGetter().x, "the offset turns with the facing");
                Assert.IsTrue(bullets.All(b => b.HasClip("figure/attack")), "the flight effect's clip");
                Assert.AreEqual("", field.registry.GetBulletConfig(SampleBullet).flightClipName, "the shared row keeps its empty clip");
            }
        }

        // (forced angle, angle used)
        [TestCase(90f, 90f)]
        [TestCase(-90f, -90f)]
        [TestCase(90.5f, 10f)]
        [TestCase(-500f, 10f)]
        public void AForcedAngleCountsOnlyWithinNinetyDegrees(float forced, float used)
        {
            using (var field = new BattleField())
            {
                new BulletEmitter().Fire(0, 2, 1, null, -1, SampleEmitter, forced, 100f, 200f, 220f, 0, 0f, 0f, 0f, false, null, null);
                Assert.AreEqual(used, Flying(field.registry)[0].launchAngle);
                Assert.AreEqual(90f, Flying(field.registry)[0].TransformGetter().PositionGetter().x);
            }
        }

        [Test]
        public void MissingRowsFireNothing()
        {
            using (var field = new BattleField())
            {
                var emitter = new BulletEmitter();
                emitter.Fire(0, 2, 1, null, 1, 0, 0f, 0f, 0f, 0f, 0, 0f, 0f, 0f, false, null, null);
                emitter.Fire(0, 2, 1, null, 1, 99999, 0f, 0f, 0f, 0f, 0, 0f, 0f, 0f, false, null, null);
                Assert.IsTrue(field.registry.scene.bulletManagers == null || field.registry.scene.bulletManagers.Count == 0);
            }
        }
    }
}
