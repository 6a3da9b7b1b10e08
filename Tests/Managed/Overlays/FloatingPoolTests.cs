// The floating number and label pools: the pop, hold, rise and release of a number at 0.06 s a
// frame, reuse in arrival order, removal during an update, destroying everything, and the labels'
// start by the actor's kind.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Overlays;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKitEngineTests;

namespace OverlaysTests
{
    [TestFixture]
    public class FloatingPoolTests
    {
        const float Step = 0.06f;
        KitScene scene;
        FloatingNumberPool numbers;
        GameObject target;

        [SetUp]
        public void MakePool()
        {
            scene = new KitScene();
            numbers = scene.Add<FloatingNumberPool>("numbers");
            numbers.prefab = scene.Text("number template").GameObjectGetter();
            target = scene.Add<SpriteRenderer>("actor").GameObjectGetter();
            target.transform.PositionSetter(new Vector3(50, 60, 0));
        }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        FloatingNumber Spawn(int value, bool big = false)
        {
            FloatingNumber entry = numbers.Spawn(value, target, Color.Green, Color.Blue, big);
            Assert.IsNotNull(entry);
            scene.Keep(entry.numberObject);
            return entry;
        }

        [Test]
        public void ANumberPopsHoldsRisesTwelveUnitsAFrameAndGoesBackToThePool()
        {
            FloatingNumber entry = Spawn(305);
            Assert.AreEqual("305", entry.numberRenderer.Text, "the counter font's codes");
            Assert.AreEqual(Color.Blue, entry.numberRenderer.color, "two-tone: the second colour current");
            Assert.AreEqual(Color.Green, entry.numberRenderer.cornerColors[0]);
            Assert.AreEqual(Color.Blue, entry.numberRenderer.cornerColors[3]);
            Transform moved = entry.numberObject.transform;
            Assert.AreEqual(60.0f, moved.PositionGetter().y, 1e-4f, "at the target raised by its sprite bounds (none)");

            float[] scales = { 3.0f, 2.37f, 1.74f, 1.11f };
            for (int i = 0; i < scales.Length; i++)
            {
                numbers.Step(Step);
                Assert.AreEqual(scales[i], moved.LocalScaleGetter().x, 1e-4f, "pop update " + (i + 1));
            }
            Assert.IsTrue(entry.rising, "0.24 s is past the pop");
            for (int i = 0; i < 3; i++)
                numbers.Step(Step);
            Assert.AreEqual(60.0f, moved.PositionGetter().y, 1e-4f, "held until 0.4 s");
            int rises = 0;
            while (numbers.active.Count > 0 && rises < 20)
            {
                float before = moved.PositionGetter().y;
                numbers.Step(Step);
                rises++;
                if (numbers.active.Count > 0)
                    Assert.AreEqual(12.0f, moved.PositionGetter().y - before, 1e-3f, "rise " + rises);
            }
            Assert.AreEqual(9, rises, "released once the rise time passes 0.5 s");
            Assert.AreEqual(1, numbers.pool.Count);
            Assert.IsFalse(entry.numberObject.activeSelf);
            Assert.AreEqual(1.0f, entry.numberRenderer.color.a, "released at full alpha");
            Assert.IsFalse(entry.rising);
            Assert.AreEqual(0.0f, entry.elapsed);
        }

        [Test]
        public void IdleEntriesAreReusedInArrivalOrderAndABigNumberIsRedAndLarger()
        {
            FloatingNumber first = Spawn(1), second = Spawn(2);
            numbers.active.Clear();
            numbers.Release(first);
            numbers.Release(second);
            FloatingNumber again = numbers.Spawn(3, target, Color.Green, Color.Blue, true);
            Assert.AreSame(first, again, "first in, first out");
            Assert.IsTrue(again.numberObject.activeSelf);
            Assert.IsTrue(again.numberRenderer.Visible);
            Assert.AreEqual(Color.Red, again.numberRenderer.color);
            Assert.AreEqual(Color.Red, again.numberRenderer.cornerColors[0]);
            numbers.Step(Step);
            Assert.AreEqual(4.5f, again.numberObject.transform.LocalScaleGetter().x, 1e-4f, "a big number pops from 4.5");
        }

        [Test]
        public void RemovingAnEntryDuringTheUpdateSkipsNoOther()
        {
            FloatingNumber leaving = Spawn(1), following = Spawn(2);
            leaving.rising = true;
            leaving.elapsed = 1.0f;
            leaving.riseElapsed = 0.5f;
            numbers.Step(Step);
            CollectionAssert.AreEqual(new[] { following }, numbers.active);
            Assert.AreEqual(Step, following.elapsed, 1e-6f, "the entry after the removed one was updated");
        }

        [Test]
        public void DestroyAllDestroysEveryIdleAndActiveObjectAndThePool()
        {
            numbers.Prewarm(5);
            var objects = new List<GameObject>();
            foreach (FloatingNumber idle in numbers.pool)
                objects.Add(idle.numberObject);
            Spawn(1);
            Spawn(2);
            Assert.AreEqual(3, numbers.pool.Count, "three idle");
            Assert.AreEqual(2, numbers.active.Count, "two active");
            GameObject own = numbers.GameObjectGetter();
            numbers.DestroyAll();
            foreach (GameObject made in objects)
                Assert.IsTrue(made == null, "destroyed at once");
            Assert.IsTrue(own == null, "the pool's own object too");
        }

        [Test]
        public void ALabelOfAKindTwoActorStartsTenUnitsHigherThanOneOfKindOne()
        {
            var labels = scene.Add<FloatingLabelPool>("labels");
            GameObject template = scene.Make("label template", null);
            var script = template.AddComponentOfType<FloatingLabel>();
            script.valueRenderer = scene.Text("value", template.transform);
            script.iconRenderer = scene.Add<SpriteRenderer>("icon", template.transform);
            labels.prefab = template;
            FloatingLabel one = labels.Spawn(7, new ActorObjectPojo_kx { kindId = 1, rootObject = target }, Color.White, Color.White);
            FloatingLabel two = labels.Spawn(7, new ActorObjectPojo_kx { kindId = 2, rootObject = target }, Color.White, Color.White);
            scene.Keep(one.GameObjectGetter());
            scene.Keep(two.GameObjectGetter());
            Vector3 a = one.TransformGetter().PositionGetter(), b = two.TransformGetter().PositionGetter();
            Assert.AreEqual(10.0f, b.y - a.y, 1e-4f);
            Assert.AreEqual(50.0f - FloatingLabelPool.LeftShift, a.x, 1e-4f, "220 units left of the actor");
            Assert.AreEqual("h", one.valueRenderer.Text, "the timer font's codes");
            for (int i = 0; i < 21; i++)
                labels.Step(0.1f);
            Assert.AreEqual(0, labels.active.Count, "gone after two seconds");
            Assert.AreEqual(2, labels.pool.Count);
            Assert.IsFalse(one.GameObjectGetter().activeSelf);
            Assert.AreEqual(0.0f, one.elapsed);
        }
    }
}
