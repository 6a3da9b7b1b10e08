// The five transitions on their targets: colour on a widget and a light, position, rotation,
// scale with a table above it, and transform to transform.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class TransitionFamilyTests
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
            KitClock.Stop();
            scene.Dispose();
        }

        static void StepBy(UITransition transition, double seconds)
        {
            KitClock.Advance(seconds);
            transition.Step();
        }

        static void AssertColor(Color expected, Color actual, string what)
        {
            Assert.AreEqual(expected.r, actual.r, 1e-5f, what);
            Assert.AreEqual(expected.g, actual.g, 1e-5f, what);
            Assert.AreEqual(expected.b, actual.b, 1e-5f, what);
            Assert.AreEqual(expected.a, actual.a, 1e-5f, what);
        }

        [Test]
        public void ColourReachesTheWidgetAndTheLightWhichIsOffAtBlack()
        {
            GameObject lit = scene.Make("lit", null);
            var widget = lit.AddComponentOfType<QuadWidget>();
            var light = (Light)lit.AddComponent("Light");
            UIColorTransition fade = UIColorTransition.Begin(lit, 1.0f, new Color(0.0f, 0.0f, 0.0f, 0.5f));
            AssertColor(Color.White, fade.fromValue, "starts from the widget's colour");
            StepBy(fade, 0.5);
            AssertColor(new Color(0.5f, 0.5f, 0.5f, 0.75f), widget.GetColor(), "halfway on the widget");
            AssertColor(new Color(0.5f, 0.5f, 0.5f, 0.75f), light.ColorGetter(), "halfway on the light");
            StepBy(fade, 0.6);
            AssertColor(new Color(0.0f, 0.0f, 0.0f, 0.5f), widget.GetColor(), "the end");
            Assert.IsFalse(light.enabled, "black switches the light off");

            // Back up from black: off at a sum of 0.009, on at 0.012.
            fade = UIColorTransition.Begin(lit, 1.0f, Color.White);
            StepBy(fade, 0.003);
            Assert.IsFalse(light.enabled);
            StepBy(fade, 0.001);
            Assert.IsTrue(light.enabled);
        }

        [Test]
        public void ColourWithoutTargetsReadsBlackAndSetsNothing()
        {
            UIColorTransition fade = UIColorTransition.Begin(scene.Make("bare", null), 1.0f, Color.White);
            AssertColor(Color.Black, fade.fromValue, "no target");
            Assert.IsNull(fade.targetWidget);
            Assert.IsNull(fade.targetLight);
            Assert.IsNull(fade.targetMaterial);
            StepBy(fade, 0.5);
            AssertColor(Color.Black, fade.GetValue(), "nothing was set");
        }

        [Test]
        public void PositionAndScaleInterpolateAndTheScaleAsksTheTableToLayOut()
        {
            GameObject slid = scene.Make("slid", null);
            slid.transform.LocalPositionSetter(new Vector3(2.0f, 0.0f, 0.0f));
            var slide = UIPositionTransition.Begin(slid, 1.0f, new Vector3(10.0f, -4.0f, 0.0f), null, null, EasingMethod.EaseOut);
            Assert.AreEqual(EasingMethod.EaseOut, slide.method);
            StepBy(slide, 0.5);
            float eased = 0.7071068f;
            Vector3 at = slid.transform.LocalPositionGetter();
            Assert.AreEqual(2.0f + 8.0f * eased, at.x, 1e-4f);
            Assert.AreEqual(-4.0f * eased, at.y, 1e-4f);

            GameObject table = scene.Make("table", null);
            var layout = table.AddComponentOfType<UITableLayout>();
            GameObject cell = scene.Make("cell", table.transform);
            cell.SetActive(false);
            var grow = cell.AddComponentOfType<UIScaleTransition>();
            grow.repositionTable = true;
            cell.SetActive(true);
            Assert.AreSame(layout, grow.tableLayout, "found above at Awake");
            grow = UIScaleTransition.Begin(cell, 1.0f, new Vector3(3.0f, 5.0f, 1.0f));
            StepBy(grow, 0.25);
            Assert.AreEqual(new Vector3(1.5f, 2.0f, 1.0f), cell.transform.LocalScaleGetter());
            Assert.IsTrue(layout.repositionNow);
        }

        [Test]
        public void RotationTurnsAlongTheRotationsOfItsEulerAngles()
        {
            GameObject turned = scene.Make("turned", null);
            var turn = UIRotationTransition.Begin(turned, 1.0f, Quaternion.FromEulerDegrees(0.0f, 90.0f, 0.0f));
            StepBy(turn, 0.5);
            Assert.AreEqual(45.0f, turned.transform.LocalEulerAnglesGetter().y, 1e-3f);

            // A full turn apart in Euler angles is the same rotation: nothing turns.
            turn.fromValue = new Vector3(0.0f, 0.0f, 0.0f);
            turn.toValue = new Vector3(0.0f, 360.0f, 0.0f);
            StepBy(turn, 0.25);
            Quaternion now = turned.transform.LocalRotationGetter();
            Assert.AreEqual(1.0f, Mathf.Abs(now.w), 1e-5f);
        }

        [Test]
        public void TransformToTransformMovesOnlyWithBothEnds()
        {
            GameObject from = scene.Make("from", null);
            GameObject to = scene.Make("to", null);
            to.transform.PositionSetter(new Vector3(10.0f, 0.0f, 4.0f));
            to.transform.LocalScaleSetter(new Vector3(3.0f, 3.0f, 3.0f));
            to.transform.RotationSetter(Quaternion.FromEulerDegrees(0.0f, 90.0f, 0.0f));
            GameObject moved = scene.Make("moved", null);
            var blend = UITransformTransition.Begin(moved, 1.0f, from.transform, to.transform);
            StepBy(blend, 0.5);
            Assert.AreEqual(new Vector3(5.0f, 0.0f, 2.0f), moved.transform.PositionGetter());
            Assert.AreEqual(new Vector3(2.0f, 2.0f, 2.0f), moved.transform.LocalScaleGetter());
            Assert.AreEqual(45.0f, moved.transform.EulerAnglesGetter().y, 1e-3f);

            blend.toTransform = null;
            StepBy(blend, 0.25);
            Assert.AreEqual(new Vector3(5.0f, 0.0f, 2.0f), moved.transform.PositionGetter(), "a missing end changes nothing");
        }
    }
}
