// Content kept inside a clipping panel's soft clip area (100 x 100 round the origin, soft by 10):
// moved at once with its bounds, or pulled by a real-time spring; only up to the top edge; and a
// table laid out inside the panel.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class PanelConstraintTests
    {
        KitScene scene;
        UIDrawPanel panel;
        Transform content;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            panel = scene.MakePanel("panel");
            panel.SetClipping(ClipMode.HardEdge);
            panel.SetClipRange(new Vector4(0.0f, 0.0f, 100.0f, 100.0f));
            panel.SetClipSoftness(new Vector2(10.0f, 10.0f));
            // A 20 x 20 box round the content's origin.
            QuadWidget box = scene.MakeWidgetUnderPanel("box", panel, scene.MakeMaterial());
            box.TransformGetter().LocalScaleSetter(new Vector3(20.0f, 20.0f, 1.0f));
            content = box.TransformGetter().parent;
        }

        [TearDown]
        public void DropScene()
        {
            KitClock.Stop();
            scene.Dispose();
        }

        [TestCase(50.0f, 0.0f, 30.0f, 0.0f)]
        [TestCase(-60.0f, 45.0f, -30.0f, 30.0f)]
        [TestCase(10.0f, -10.0f, 10.0f, -10.0f)]
        public void ContentOutsideMovesInAtOnceWithItsBounds(float x, float y, float insideX, float insideY)
        {
            content.LocalPositionSetter(new Vector3(x, y, 2.0f));
            SpringMover running = SpringMover.Begin(content.GameObjectGetter(), Vector3.Zero, 10.0f);
            Bounds bounds = UIKitMath.CalculateRelativeWidgetBounds(panel.TransformGetter(), content);
            bool moved = panel.ConstrainTargetToBounds(content, ref bounds, true);
            Assert.AreEqual(x != insideX || y != insideY, moved);
            Assert.AreEqual(new Vector3(insideX, insideY, 2.0f), content.LocalPositionGetter());
            Assert.AreEqual(insideX, bounds.CentreGetter().x, 1e-4f, "the bounds move along");
            Assert.AreEqual(insideY, bounds.CentreGetter().y, 1e-4f);
            Assert.AreEqual(!moved, running.enabled, "a move at once stops a running spring");
        }

        [Test]
        public void WithoutImmediateARealTimeSpringPullsTheContentIn()
        {
            content.LocalPositionSetter(new Vector3(50.0f, 0.0f, 0.0f));
            Assert.IsTrue(panel.ConstrainTargetToBounds(content, false));
            Assert.AreEqual(50.0f, content.LocalPositionGetter().x, "not moved yet");
            SpringMover spring = content.GetComponent<SpringMover>();
            Assert.AreEqual(new Vector3(30.0f, 0.0f, 0.0f), spring.targetPosition);
            Assert.AreEqual(13.0f, spring.strength);
            Assert.IsTrue(spring.ignoreTimeScale);
            Assert.IsFalse(spring.worldSpace);
            KitClock.Start();
            Time.timeScale = 0.0f;
            KitClock.Frames(120, 1.0 / 60.0);
            Assert.AreEqual(30.0f, content.LocalPositionGetter().x, 0.2f);
        }

        [TestCase(0.0f, -70.0f, 0.0f, 30.0f)]
        [TestCase(60.0f, 35.0f, 60.0f, 35.0f)]
        [TestCase(0.0f, 80.0f, 0.0f, 80.0f)]
        public void TheTopConstraintOnlyPullsContentUpToTheTopEdge(float x, float y, float afterX, float afterY)
        {
            content.LocalPositionSetter(new Vector3(x, y, 0.0f));
            Assert.AreEqual(y != afterY, panel.ConstrainTargetToTop(content, true));
            Assert.AreEqual(new Vector3(afterX, afterY, 0.0f), content.LocalPositionGetter());
        }

        [Test]
        public void ATableThatKeepsWithinItsPanelIsMovedInsideAfterItsLayout()
        {
            var table = content.GameObjectGetter().AddComponentOfType<UITableLayout>();
            table.keepWithinPanel = true;
            content.LocalPositionSetter(new Vector3(200.0f, 0.0f, 0.0f));
            KitClock.Start();
            Assert.AreSame(panel, table.panel);
            // The cell's box lies at [0, 20] x [-20, 0] from the table: its right edge goes to the soft edge.
            Assert.AreEqual(20.0f, content.LocalPositionGetter().x, 1e-4f);
            Assert.AreEqual(0.0f, content.LocalPositionGetter().y, 1e-4f);
        }
    }
}
