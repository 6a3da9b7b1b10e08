using System.Collections.Generic;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class SceneReleaseTests
    {
        static MapBounds Part(ActorStage stage, string name) { return stage.Keep(new GameObject(name)).AddComponentOfType<MapBounds>(); }

        [Test]
        public void EachReleasesTheLiveScriptsOnceAndDropsTheGoneOnes()
        {
            using (var stage = new ActorStage(false))
            {
                MapBounds gone = Part(stage, "gone");
                Object.DestroyImmediateDefault(gone.GameObjectGetter());
                var scripts = new List<MapBounds> { Part(stage, "first"), gone, null, Part(stage, "last") };
                List<MapBounds> held = scripts;
                var released = new List<string>();
                SceneRelease.Each(ref held, script => released.Add(script.GameObjectGetter().name));
                CollectionAssert.AreEqual(new[] { "first", "last" }, released);
                Assert.IsNull(held);
                Assert.AreEqual(0, scripts.Count, "the list itself is emptied");
                SceneRelease.Each(ref held, script => released.Add("again"));
                Assert.AreEqual(2, released.Count, "a second run finds nothing");
            }
        }

        [Test]
        public void AMapsLiveScriptsAndAPoolsListsAreReleasedOnceAndTheHoldersCleared()
        {
            using (var stage = new ActorStage(false))
            {
                MapBounds gone = Part(stage, "gone");
                Object.DestroyImmediateDefault(gone.GameObjectGetter());
                var scripts = new Dictionary<long, MapBounds> { { 1, Part(stage, "first") }, { 2, gone }, { 3, Part(stage, "last") } };
                Dictionary<long, MapBounds> held = scripts;
                var released = new List<string>();
                SceneRelease.EachValue(ref held, script => released.Add(script.GameObjectGetter().name));
                CollectionAssert.AreEquivalent(new[] { "first", "last" }, released);
                Assert.IsNull(held);
                Assert.AreEqual(0, scripts.Count);

                var slots = new List<ActorObjectPojo_kx> { null, null };
                var pool = new Dictionary<int, List<ActorObjectPojo_kx>> { { 1000, slots } };
                Assert.IsTrue(SceneRelease.ActorPool(ref pool));
                Assert.IsNull(pool);
                Assert.AreEqual(0, slots.Count, "each pooled list is emptied");
                Assert.IsFalse(SceneRelease.ActorPool(ref pool), "no pool the second time");
            }
        }

        [Test]
        public void AViewReleasesItselfAndABareObjectIsDestroyed()
        {
            using (var stage = new ActorStage(false))
            {
                MapBounds view = Part(stage, "view");
                GameObject bare = stage.Keep(new GameObject("bare"));
                GameObject heldView = view.GameObjectGetter(), heldBare = bare;
                MapBounds released = null;
                SceneRelease.View<MapBounds>(ref heldView, part => released = part);
                SceneRelease.View<MapBounds>(ref heldBare, part => Assert.Fail("a bare object has no view to release"));
                Assert.AreSame(view, released);
                Assert.IsNull(heldView);
                Assert.IsNull(heldBare);
                stage.Frames(1);
                Assert.IsTrue(bare == null, "the bare object is destroyed");
                Assert.IsTrue(view.GameObjectGetter() != null, "the view's own release decides about its object");
                SceneRelease.Destroy(ref heldBare);
            }
        }

        [Test]
        public void AClosedDialogIsHiddenWithItsChildrenAtOnceAndThenDestroyed()
        {
            using (var stage = new ActorStage(false))
            {
                GameObject dialog = stage.Keep(new GameObject("dialog"));
                GameObject child = stage.Keep(new GameObject("button"));
                child.transform.parent = dialog.transform;
                GameObject held = dialog;
                SceneRelease.Close(ref held);
                Assert.IsNull(held);
                Assert.IsFalse(dialog.activeSelf || child.activeSelf, "hidden before the frame ends");
                stage.Frames(1);
                Assert.IsTrue(dialog == null && child == null, "destroyed with its children");
                SceneRelease.Close(ref held);
            }
        }
    }
}
