using System.Linq;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class BattlePoolTests
    {
        [Test]
        public void PreloadedBulletsAreNumberedFromOneAndStartFinished()
        {
            using (var field = new BattleField(1))
            {
                field.registry.PreloadBulletManagers();
                CollectionAssert.AreEqual(Enumerable.Range(1, 10).Select(i => (long)i), field.registry.scene.bulletManagers.Keys);
                foreach (BulletMgr_kx bullet in field.registry.scene.bulletManagers.Values)
                {
                    Assert.IsFalse(bullet.GetActive());
                    Assert.IsFalse(bullet.GameObjectGetter().activeSelf, "hidden");
                    Assert.IsTrue(bullet.reportsEvents, "room battles report their bullets");
                }
                Assert.AreSame(field.registry.scene.bulletManagers[4], field.registry.GetBulletManager(4));
                Assert.IsNull(field.registry.GetBulletManager(11));
            }
        }

        [Test]
        public void ABusyPoolGrowsByOneAndAnyClipTakesTheFirstFreeBullet()
        {
            using (var field = new BattleField())
            {
                FieldRegistry registry = field.registry;
                registry.state.bulletManagerCount = 3;
                registry.PreloadBulletManagers();
                registry.scene.bulletManagers[2].AddClip("figure/spark");
                registry.scene.bulletManagers[1].SetActive(true);
                Assert.AreSame(registry.scene.bulletManagers[2], registry.AcquireBulletManager(null), "a null clip takes the first free bullet, whatever it holds");
                Assert.AreSame(registry.scene.bulletManagers[2], registry.AcquireBulletManager("figure/spark"));
                Assert.IsFalse(registry.scene.bulletManagers[2].reportsEvents, "stage battles do not report bullets");
                foreach (BulletMgr_kx bullet in registry.scene.bulletManagers.Values)
                    bullet.SetActive(true);
                BulletMgr_kx made = registry.AcquireBulletManager("figure/attack");
                Assert.AreEqual(4, made.actorId);
                Assert.AreEqual(4, registry.scene.bulletManagers.Count);
                Assert.IsTrue(made.HasClip("figure/attack"), "a new bullet loads the clip it was made for");
                Assert.IsFalse(made.HasClip("figure/spark"));
            }
        }

        // (kind, label shown, clip)
        [TestCase(0, false, "")]
        [TestCase(1, true, "miss")]
        [TestCase(2, true, "critical")]
        [TestCase(3, true, "penetration")]
        [TestCase(4, false, "")]
        public void TheServersEffectEventShowsTheTextOfItsKind(int kind, bool shown, string clip)
        {
            using (var field = new BattleField())
            {
                FieldRegistry registry = field.registry;
                registry.UseLabelPrefab();
                registry.PreloadHitLabels(1);
                registry.ShowHitLabel(kind, 30f, 140f);
                HitLabel label = registry.labelPool.items[0];
                Assert.AreEqual(shown, label.shown);
                Assert.AreEqual(clip, label.playing ?? "");
                Assert.AreEqual(1, registry.labelPool.items.Count);
                if (shown)
                    Assert.AreEqual(new Vector3(30f, 140f, 0f), label.TransformGetter().PositionGetter());
                registry.ShowHitLabel(kind, 0f, 0f);
                Assert.AreEqual(kind == 0 ? 1 : shown ? 2 : 1, registry.labelPool.items.Count, "a shown label is not handed out again");
            }
        }

        [Test]
        public void LabelsNeedTheirPrefabAndEffectsAreReused()
        {
            using (var field = new BattleField())
            {
                FieldRegistry registry = field.registry;
                Assert.IsNull(registry.CreateHitLabel());
                Assert.IsNull(registry.labelPool.items);
                Assert.IsNull(registry.AcquireHitLabel());
                ActorEffect first = registry.AcquireActorEffect();
                Assert.AreSame(first, registry.AcquireActorEffect(), "a free effect is handed out again");
                first.SetActive(true);
                ActorEffect second = registry.AcquireActorEffect();
                Assert.AreNotSame(first, second);
                Assert.AreEqual(2, registry.pooledItems.items.Count);
            }
        }
    }
}
