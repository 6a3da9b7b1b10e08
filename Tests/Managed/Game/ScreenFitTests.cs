// The screen fit scripts against an interface camera of one unit per pixel: unchanged on the
// 960 x 640 reference screen, wider on 1136 x 640, the old size kept where the projected point
// lies at the screen centre, and each script gone after its one run.
using GameScreenBench;
using GameScripts.Screens.Fit;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class ScreenFitTests
    {
        ScreenBench bench;
        BenchScreen screen;

        [SetUp] public void Open() { bench = new ScreenBench(); }

        [TearDown]
        public void Close()
        {
            if (screen != null)
                screen.Dispose();
            screen = null;
            bench.Dispose();
        }

        void OnScreen(int width, int height)
        {
            screen = new BenchScreen(width, height);
            BenchScreen.AddPixelCamera(bench.root, InterfaceCamera.ObjectName);
        }

        BoxCollider Box(string name, Vector3 size)
        {
            var box = bench.Child(name).AddComponentOfType<BoxCollider>();
            box.SizeSetter(size);
            return box;
        }

        static float[] XY(Vector3 v) { return new[] { v.x, v.y }; }

        [TestCase(960, 640, 200f, 100f)]
        [TestCase(1136, 640, 200f * 1136f / 960f, 100f)]
        [TestCase(960, 1280, 200f, 200f)]
        public void TheColliderFitGrowsWithTheScreen(int width, int height, float x, float y)
        {
            OnScreen(width, height);
            BoxCollider box = Box("blocker", new Vector3(200f, 100f, 1f));
            var fit = box.GameObjectGetter().AddComponentOfType<ColliderScreenFit>();
            ScriptedInput.Frame();
            Assert.AreEqual(x, box.SizeGetter().x, 1e-3f);
            Assert.AreEqual(y, box.SizeGetter().y, 1e-3f);
            Assert.IsTrue(fit == null, "removed itself");
            box.SizeSetter(new Vector3(7f, 7f, 1f));
            ScriptedInput.Frame();
            Assert.AreEqual(new[] { 7f, 7f }, XY(box.SizeGetter()), "not run again");
        }

        [Test]
        public void APointProjectedAtTheCentreKeepsTheOldSize()
        {
            OnScreen(1136, 640);
            BoxCollider box = Box("blocker", new Vector3(200f, 100f, 1f));
            var fit = box.GameObjectGetter().AddComponentOfType<ColliderScreenFit>();
            GameObject flat = bench.Child("flat camera frame");
            flat.transform.LocalScaleSetter(new Vector3(0f, 1f, 1f));
            fit.cameraTransform = flat.transform;
            fit.uiCamera = GameObject.Find(InterfaceCamera.ObjectName).GetComponent<Camera>();
            GameObject scaled = bench.Child("scaled");
            scaled.transform.LocalScaleSetter(new Vector3(0f, 50f, 1f));
            scaled.AddComponentOfType<ScaleScreenFit>();
            ScriptedInput.Frame();
            Assert.AreEqual(new[] { 200f, 100f }, XY(box.SizeGetter()), "no infinite width");
            Assert.AreEqual(new[] { 0f, 50f }, XY(scaled.transform.LocalScaleGetter()));
        }

        [TestCase(true, true, false, 100f * 1136f / 960f, 50f)]
        [TestCase(false, true, false, 100f, 50f)]
        [TestCase(true, true, true, 100f * 1136f / 960f, 50f * 1136f / 960f)]
        public void TheScaleFitRescalesItsObject(bool fitWidth, bool fitHeight, bool uniform, float x, float y)
        {
            OnScreen(1136, 640);
            GameObject panel = bench.Child("panel");
            panel.transform.LocalScaleSetter(new Vector3(100f, 50f, 1f));
            var fit = panel.AddComponentOfType<ScaleScreenFit>();
            fit.fitWidth = fitWidth;
            fit.fitHeight = fitHeight;
            fit.uniform = uniform;
            ScriptedInput.Frame();
            Vector3 scale = panel.transform.LocalScaleGetter();
            Assert.AreEqual(x, scale.x, 1e-3f);
            Assert.AreEqual(y, scale.y, 1e-3f);
            Assert.AreEqual(10f, scale.z, 1e-3f, "the projected depth");
            Assert.IsNull(panel.GetComponent<ScaleScreenFit>());
        }

        [Test]
        public void TheFullScreenColliderCoversTheScreen()
        {
            OnScreen(1136, 640);
            BoxCollider box = Box("shade", new Vector3(1f, 1f, 3f));
            box.GameObjectGetter().AddComponentOfType<FullScreenCollider>();
            ScriptedInput.Frame();
            Vector3 size = box.SizeGetter();
            Assert.AreEqual(new[] { 1136f, 640f, 3f }, new[] { size.x, size.y, size.z });
            Assert.IsNull(box.GetComponent<FullScreenCollider>());
        }
    }
}
