// The linked object cleanup with and without the release manager, and the shared sprite asset
// cache over the test data's material set.
using GameScripts.Battle;
using GameScripts.Net;
using GameScripts.Sprites;
using NUnit.Framework;
using TarnuEngine;
using UIKitEngineTests;

namespace OverlaysTests
{
    [TestFixture]
    public class CleanupAndCacheTests
    {
        KitScene scene;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            KitClock.Start();
        }

        [TearDown]
        public void DropScene()
        {
            scene.Dispose();
            KitClock.Stop();
        }

        UILinkedObjectCleanup Cleanup(GameObject target, bool throughManager)
        {
            var cleanup = scene.Add<UILinkedObjectCleanup>("cleanup");
            cleanup.target = target;
            cleanup.releaseThroughManager = throughManager;
            return cleanup;
        }

        [Test]
        public void TheTargetGoesThroughTheManagerWhenThereIsOneAndIsDestroyedOtherwise()
        {
            var cases = new[]
            {
                new { manager = true, component = true, throughManager = true, released = true },
                new { manager = true, component = true, throughManager = false, released = false },
                new { manager = true, component = false, throughManager = true, released = false },
                new { manager = false, component = false, throughManager = true, released = false },
            };
            foreach (var c in cases)
            {
                string name = "manager " + c.manager + ", component " + c.component + ", through it " + c.throughManager;
                ObjectReleaseManager manager = null;
                GameObject holder = c.manager ? scene.Make(ObjectReleaseManager.ObjectName, null) : null;
                if (c.component)
                    manager = holder.AddComponentOfType<ObjectReleaseManager>();
                GameObject target = scene.Make("target", null);
                if (manager != null)
                    manager.Hold(target);
                Cleanup(target, c.throughManager).Cleanup();
                Assert.IsTrue(target != null, name + ": destroyed at the end of the frame");
                KitClock.Frame(0.02);
                Assert.IsTrue(target == null, name + ": the target goes either way");
                if (manager != null)
                    Assert.AreEqual(c.released ? 0 : 1, manager.held.Count, name);
                if (holder != null)
                    Object.DestroyImmediateDefault(holder);
            }
        }

        [Test]
        public void DestroyingTheCleanupsObjectDisposesOfItsTarget()
        {
            GameObject target = scene.Make("target", null);
            UILinkedObjectCleanup cleanup = Cleanup(target, false);
            Object.DestroyImmediateDefault(cleanup.GameObjectGetter());
            KitClock.Frame(0.02);
            Assert.IsTrue(target == null);
        }

        [Test]
        public void TheSharedAssetLoadsOnceAndAgainAfterTheEngineDestroyedIt()
        {
            SharedSpriteAssetCache.cached = null;
            EffectMaterialSet first = SharedSpriteAssetCache.Get();
            Assert.IsNotNull(first, "the material set of the resources");
            Assert.AreEqual("sprite materials", first.name);
            Assert.AreSame(first, SharedSpriteAssetCache.Get(), "loaded once");
            Resources.UnloadAsset(first);
            Assume.That(first == null, "unloaded");
            EffectMaterialSet second = SharedSpriteAssetCache.Get();
            Assert.IsNotNull(second, "loaded again");
            Assert.AreNotSame(first, second);
        }
    }
}
