// The drag-moved camera over the bounds of its root's widgets (a 400 x 400 box round the origin,
// seen by a 100 x 100 orthographic view) and the drag-moved object through the dispatcher: presses
// without a root, the spring back and the clamp, coasting and its thresholds, the scroll wheel,
// and the skipped first drag.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace UIKitEngineTests
{
    // Notes the local positions that a restricted drag-moved object reports.
    public class DragMoveLog : MonoBehaviour
    {
        public readonly System.Collections.Generic.List<float> xs = new System.Collections.Generic.List<float>();

        void OnDragMoved(Vector3 localPosition) { xs.Add(localPosition.x); }
    }

    [TestFixture]
    public class DragCameraTests
    {
        KitScene scene;
        UIDragCamera drag;
        Camera viewed;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            GameObject holder = scene.Make("map camera", null);
            holder.transform.PositionSetter(new Vector3(0.0f, 0.0f, -10.0f));
            viewed = (Camera)holder.AddComponent("Camera");
            viewed.orthographic = true;
            viewed.orthographicSize = 50.0f;
            viewed.cullingMask = 0;
            viewed.enabled = false;
            drag = holder.AddComponentOfType<UIDragCamera>();
            QuadWidget map = scene.Make("map", scene.Make("root", null).transform).AddComponentOfType<QuadWidget>();
            map.TransformGetter().LocalScaleSetter(new Vector3(400.0f, 400.0f, 1.0f));
            drag.root = map.TransformGetter().parent;
            KitClock.Start();
        }

        [TearDown]
        public void DropScene()
        {
            KitClock.Stop();
            scene.Dispose();
        }

        float CameraX() { return drag.TransformGetter().PositionGetter().x; }

        [Test]
        public void WithoutACameraTheScriptSwitchesItselfOff()
        {
            var lone = scene.Make("no camera", null).AddComponentOfType<UIDragCamera>();
            KitClock.Frame(0.02);
            Assert.IsFalse(lone.enabled);
            Assert.IsTrue(drag.enabled);
            Assert.AreEqual(drag.TransformGetter(), drag.cameraTransform);
        }

        [Test]
        public void WithoutARootPressesAreIgnored()
        {
            drag.root = null;
            drag.momentum = new Vector3(1.0f, 0.0f, 0.0f);
            drag.SendMessage(UIMessages.PressMessage, true);
            Assert.IsFalse(drag.pressed);
            Assert.AreEqual(1.0f, drag.momentum.x, "the momentum is not reset");
        }

        [Test]
        public void ReleasedBeyondTheBoundsItSpringsBack()
        {
            drag.SendMessage(UIMessages.PressMessage, true);
            Assert.AreEqual(200.0f, drag.bounds.MaxGetter().x, 1e-3f);
            drag.SendMessage(UIMessages.DragMessage, new Vector2(-300.0f, 0.0f));
            Assert.AreEqual(300.0f, CameraX(), 1e-3f, "moved against the finger, not clamped");
            drag.SendMessage(UIMessages.PressMessage, false);
            SpringMover spring = drag.GetComponent<SpringMover>();
            Assert.IsNotNull(spring);
            Assert.AreEqual(13.0f, spring.strength);
            Assert.IsTrue(spring.ignoreTimeScale);
            Assert.IsTrue(spring.worldSpace);
            Assert.AreEqual(150.0f, spring.targetPosition.x, 1e-3f, "the view's right edge back on the bounds");
            Time.timeScale = 0.0f;
            for (int i = 0; i < 300 && spring.enabled; ++i)
                KitClock.Frame(1.0 / 60.0);
            Assert.AreEqual(150.0f, CameraX(), 1.0f);
        }

        [Test]
        public void WithoutTheSpringTheDragIsClamped()
        {
            drag.dragEffect = UIDragEffect.None;
            drag.SendMessage(UIMessages.PressMessage, true);
            KitClock.Frame(0.02);
            drag.SendMessage(UIMessages.DragMessage, new Vector2(-300.0f, 20.0f));
            Assert.AreEqual(150.0f, CameraX(), 1e-3f);
            Assert.AreEqual(-20.0f, drag.TransformGetter().PositionGetter().y, 1e-3f);
            Assert.AreEqual(Vector3.Zero, drag.momentum, "a clamped drag leaves no momentum");
            drag.SendMessage(UIMessages.PressMessage, false);
            Assert.IsNull(drag.GetComponent<SpringMover>());
        }

        [Test]
        public void MomentumCoastsUntilItFallsBelowTheThreshold()
        {
            drag.momentum = new Vector3(0.5f, 0.0f, 0.0f);
            KitClock.Frame(0.02);
            Vector3 decayed = new Vector3(0.5f, 0.0f, 0.0f);
            float moved = UIKitMath.SpringDampen(ref decayed, 9.0f, 0.02f).x;
            Assert.AreEqual(moved, CameraX(), 1e-4f);
            Assert.AreEqual(decayed.x, drag.momentum.x, 1e-6f);

            drag.momentum = new Vector3(0.009f, 0.0f, 0.0f);
            drag.scroll = 0.00001f;
            float x = CameraX();
            KitClock.Frame(0.02);
            Assert.AreEqual(x, CameraX(), "below 0.01 the camera stays");
            Assert.AreEqual(0.0f, drag.scroll, "and the scroll is cleared");
        }

        [Test]
        public void TheScrollWheelAddsMomentum()
        {
            drag.scrollWheelFactor = 0.5f;
            drag.SendMessage(UIMessages.ScrollMessage, 0.25f);
            drag.SendMessage(UIMessages.ScrollMessage, 0.25f);
            Assert.AreEqual(0.25f, drag.scroll, 1e-6f);
            drag.SendMessage(UIMessages.ScrollMessage, -0.1f);
            Assert.AreEqual(-0.05f, drag.scroll, 1e-6f, "a turn the other way starts afresh");
            KitClock.Frame(0.02);
            Assert.Less(CameraX(), 0.0f, "the momentum of the scroll moved the camera");
            Assert.AreEqual(UIKitMath.SpringLerp(-0.05f, 0.0f, 20.0f, 0.02f), drag.scroll, 1e-6f);
        }
    }

    [TestFixture]
    public class DragObjectTests
    {
        InterfaceStage stage;
        UIDrawPanel panel;
        UIDragObject drag;
        Transform target;

        [SetUp]
        public void MakeStage()
        {
            stage = new InterfaceStage();
            panel = stage.scene.MakePanel("panel");
            panel.GameObjectGetter().layer = InterfaceStage.HighLayer;
            QuadWidget widget = stage.scene.Make("target", panel.TransformGetter()).AddComponentOfType<QuadWidget>();
            widget.GameObjectGetter().layer = InterfaceStage.HighLayer;
            target = widget.TransformGetter();
            target.LocalScaleSetter(new Vector3(40.0f, 40.0f, 1.0f));
            var box = (BoxCollider)widget.GameObjectGetter().AddComponent("BoxCollider");
            box.SizeSetter(new Vector3(1.0f, 1.0f, 1.0f));
            drag = widget.GameObjectGetter().AddComponentOfType<UIDragObject>();
            drag.target = target;
            ScriptedInput.Frame();
        }

        [TearDown]
        public void DropStage() { stage.Dispose(); }

        [Test]
        public void TheFirstDragAfterAPressNeverMovesTheObject()
        {
            Vector3 from = InterfaceStage.Screen(0.0f, 0.0f);
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, from);
            ScriptedInput.Frame();
            Assert.IsTrue(drag.pressed);
            ScriptedInput.Drag(0, from, new Vector2(5.0f, 0.0f), 1);
            Assert.AreEqual(0.0f, target.LocalPositionGetter().x, "the first drag only starts");
            Vector3 end = ScriptedInput.Drag(0, from + new Vector3(5.0f, 0.0f, 0.0f), new Vector2(5.0f, 3.0f), 1);
            Assert.AreEqual(10.0f, target.LocalPositionGetter().x, 1e-3f, "measured from the press point");
            Assert.AreEqual(3.0f, target.LocalPositionGetter().y, 1e-3f);
            ScriptedInput.Release(0, end);
            Assert.IsFalse(drag.pressed);
            Assert.AreEqual(0, drag.dragCount);
        }

        [Test]
        public void MomentumCoastsUntilItFallsBelowTheThreshold()
        {
            drag.momentum = new Vector3(0.5f, 0.0f, 0.0f);
            ScriptedInput.Frame();
            Assert.Greater(target.LocalPositionGetter().x, 0.0f);
            Assert.Less(drag.momentum.x, 0.5f);

            drag.momentum = new Vector3(0.00009f, 0.0f, 0.0f);
            drag.scroll = 0.0001f;
            float x = target.LocalPositionGetter().x;
            ScriptedInput.Frame();
            Assert.AreEqual(x, target.LocalPositionGetter().x, "below 0.0001 the object stays");
            Assert.AreEqual(0.0f, drag.scroll);
        }

        [Test]
        public void TheScrollWheelAddsMomentumAgainstItsTurn()
        {
            drag.scrollWheelFactor = 1.0f;
            drag.SendMessage(UIMessages.ScrollMessage, 1.0f);
            ScriptedInput.Frame();
            Assert.Less(target.LocalPositionGetter().x, 0.0f);
            Assert.Less(target.LocalPositionGetter().y, 0.0f);
        }

        [Test]
        public void ARestrictedObjectStaysInsideItsPanelsClipArea()
        {
            panel.SetClipping(ClipMode.HardEdge);
            panel.SetClipRange(new Vector4(0.0f, 0.0f, 100.0f, 100.0f));
            panel.SetClipSoftness(Vector2.Zero);
            drag.restrictWithinPanel = true;
            DragMoveLog moves = drag.GameObjectGetter().AddComponentOfType<DragMoveLog>();
            Vector3 from = InterfaceStage.Screen(0.0f, 0.0f);
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, from);
            ScriptedInput.Frame();
            Assert.AreSame(panel, drag.panel);
            Vector3 end = ScriptedInput.Drag(0, from, new Vector2(50.0f, 0.0f), 5);
            Assert.AreEqual(30.0f, target.LocalPositionGetter().x, 1e-3f, "the box's right edge stops at the clip edge");
            float[] reported = { 20.0f, 30.0f, 40.0f, 40.0f };
            Assert.AreEqual(reported.Length, moves.xs.Count);
            for (int i = 0; i < reported.Length; ++i)
                Assert.AreEqual(reported[i], moves.xs[i], 1e-3f, "reported before the panel keeps it inside");
            ScriptedInput.Release(0, end);
        }

        [Test]
        public void ReleasedOutsideTheClipAreaItSpringsBack()
        {
            panel.SetClipping(ClipMode.HardEdge);
            panel.SetClipRange(new Vector4(0.0f, 0.0f, 100.0f, 100.0f));
            panel.SetClipSoftness(Vector2.Zero);
            drag.restrictWithinPanel = true;
            Vector3 from = InterfaceStage.Screen(0.0f, 0.0f);
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, from);
            ScriptedInput.Frame();
            target.LocalPositionSetter(new Vector3(0.0f, -70.0f, 0.0f));
            ScriptedInput.Release(0, from);
            SpringMover spring = target.GetComponent<SpringMover>();
            Assert.IsNotNull(spring);
            Assert.AreEqual(new Vector3(0.0f, -70.0f, 0.0f) + new Vector3(0.0f, 40.0f, 0.0f), spring.targetPosition,
                            "towards the bounds measured at the press, moved in by the offset");
        }
    }
}
