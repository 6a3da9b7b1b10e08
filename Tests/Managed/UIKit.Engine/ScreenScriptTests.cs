// The scripts that follow the screen: the screen anchor's nine points (the middle ones inside a
// camera that covers part of the screen), its half-pixel shift and fill mode, the orthographic
// camera fitter and the screen scaler, on screen sizes set through the test host.
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class ScreenScriptTests
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_SetScreenSize(int width, int height);
        // The test host's offscreen surface.
        const int SurfaceSize = 256;
        const int InterfaceLayer = 8;

        KitScene scene;
        Camera camera;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            GameObject holder = scene.Make("anchor camera", null);
            holder.transform.PositionSetter(new Vector3(0.0f, 0.0f, -10.0f));
            camera = (Camera)holder.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = 128.0f;
            // Enabled: the anchor finds it among the scene's cameras.
            camera.cullingMask = 1 << InterfaceLayer;
            KitClock.Start();
        }

        [TearDown]
        public void DropScene()
        {
            TarnuTestHost_SetScreenSize(SurfaceSize, SurfaceSize);
            KitClock.Stop();
            scene.Dispose();
        }

        UIScreenAnchor MakeAnchor(ScreenSide side, int layer = InterfaceLayer)
        {
            GameObject anchored = scene.Make("anchored", null);
            anchored.layer = layer;
            anchored.transform.PositionSetter(new Vector3(5.0f, 5.0f, 3.0f));
            var anchor = anchored.AddComponentOfType<UIScreenAnchor>();
            anchor.side = side;
            return anchor;
        }

        static void AssertAt(float x, float y, float z, Transform placed)
        {
            Vector3 at = placed.PositionGetter();
            Assert.AreEqual(x, at.x, 1e-3f, "x");
            Assert.AreEqual(y, at.y, 1e-3f, "y");
            Assert.AreEqual(z, at.z, 1e-3f, "z is kept");
        }

        [Test]
        public void WithoutACameraTheObjectNeverMoves()
        {
            UIScreenAnchor anchor = MakeAnchor(ScreenSide.TopLeft, 20);
            Assert.IsNull(anchor.uiCamera, "no object of the camera's name, no camera drawing layer 20");
            KitClock.Frame(0.02);
            AssertAt(5.0f, 5.0f, 3.0f, anchor.TransformGetter());
        }

        [Test]
        public void TheCameraOfTheInterfaceCameraObjectComesFirst()
        {
            GameObject named = scene.Make(UIScreenAnchor.InterfaceCameraName, null);
            var interfaceCamera = (Camera)named.AddComponent("Camera");
            interfaceCamera.cullingMask = 0;
            Assert.AreSame(interfaceCamera, MakeAnchor(ScreenSide.Center).uiCamera);
        }

        [TestCase(ScreenSide.BottomLeft, -128.0f, -128.0f)]
        [TestCase(ScreenSide.Left, -128.0f, 0.0f)]
        [TestCase(ScreenSide.TopLeft, -128.0f, 128.0f)]
        [TestCase(ScreenSide.Top, 0.0f, 128.0f)]
        [TestCase(ScreenSide.TopRight, 128.0f, 128.0f)]
        [TestCase(ScreenSide.Right, 128.0f, 0.0f)]
        [TestCase(ScreenSide.BottomRight, 128.0f, -128.0f)]
        [TestCase(ScreenSide.Bottom, 0.0f, -128.0f)]
        [TestCase(ScreenSide.Center, 0.0f, 0.0f)]
        public void TheObjectSitsAtItsPointOfAFullScreenView(ScreenSide side, float x, float y)
        {
            UIScreenAnchor anchor = MakeAnchor(side);
            KitClock.Frame(0.02);
            Assert.AreSame(camera, anchor.uiCamera, "found by the object's layer");
            Assert.IsFalse(anchor.halfPixelPlatform, "this player reports no half-pixel platform");
            AssertAt(x, y, 3.0f, anchor.TransformGetter());
        }

        // A camera over the right half of the screen: its middle column is at three quarters of the
        // screen width, the centre of its own view.
        [TestCase(ScreenSide.Center, 0.0f, 0.0f)]
        [TestCase(ScreenSide.Top, 0.0f, 128.0f)]
        [TestCase(ScreenSide.Left, -64.0f, 0.0f)]
        public void TheMiddlePointsLieInsideACameraOverPartOfTheScreen(ScreenSide side, float x, float y)
        {
            camera.ViewportRectSetter(new Rect(0.5f, 0.0f, 0.5f, 1.0f));
            camera.orthographicSize = 128.0f;
            UIScreenAnchor anchor = MakeAnchor(side);
            KitClock.Frame(0.02);
            AssertAt(x, y, 3.0f, anchor.TransformGetter());
            Vector3 screen = camera.WorldToScreenPoint(anchor.TransformGetter().PositionGetter());
            Assert.GreaterOrEqual(screen.x, 128.0f, "inside the camera's half of the screen");
        }

        [TestCase(true, true, -0.5f, 0.5f)]
        [TestCase(true, false, 0.0f, 0.0f)]
        [TestCase(false, true, 0.0f, 0.0f)]
        public void TheHalfPixelShiftNeedsItsPlatformAndItsFlag(bool platform, bool allowed, float dx, float dy)
        {
            UIScreenAnchor anchor = MakeAnchor(ScreenSide.Center);
            KitClock.Frame(0.02);
            anchor.halfPixelPlatform = platform;
            anchor.halfPixelOffset = allowed;
            KitClock.Frame(0.02);
            AssertAt(dx, dy, 3.0f, anchor.TransformGetter());
        }

        [Test]
        public void InFillModeTheObjectCoversTheWholeViewFromTheTopLeft()
        {
            Assert.AreEqual(1, TarnuTestHost_SetScreenSize(960, 640));
            camera.orthographicSize = 320.0f;
            UIScreenAnchor anchor = MakeAnchor(ScreenSide.Center);
            anchor.stretchToFill = true;
            QuadWidget widget = anchor.GameObjectGetter().AddComponentOfType<QuadWidget>();
            KitClock.Frame(0.02);
            Assert.AreEqual(ScreenSide.TopLeft, anchor.side);
            Assert.AreEqual(AnchorPoint.TopLeft, widget.GetAnchorPoint());
            AssertAt(-480.0f, 320.0f, 3.0f, anchor.TransformGetter());
            Vector3 scale = anchor.TransformGetter().LocalScaleGetter();
            Assert.AreEqual(960.0f, scale.x, 1e-3f);
            Assert.AreEqual(640.0f, scale.y, 1e-3f);
            Assert.AreEqual(1.0f, scale.z);
        }

        [Test]
        public void APositionAlreadyAtItsTargetIsNotWrittenAgain()
        {
            UIScreenAnchor anchor = MakeAnchor(ScreenSide.TopRight);
            anchor.stretchToFill = true;
            KitClock.Frame(0.02);
            Transform placed = anchor.TransformGetter();
            placed.hasChanged = false;
            KitClock.Frame(0.02);
            Assert.IsFalse(placed.hasChanged);
            camera.orthographicSize = 64.0f;
            KitClock.Frame(0.02);
            Assert.IsTrue(placed.hasChanged, "a new view moves it");
            AssertAt(-64.0f, 64.0f, 3.0f, placed);
        }

        [Test]
        public void TheCameraFitterSizesTheViewToHalfItsPixelHeight()
        {
            Assert.AreEqual(1, TarnuTestHost_SetScreenSize(960, 640));
            camera.orthographic = false;
            camera.ViewportRectSetter(new Rect(0.0f, 0.0f, 1.0f, 0.5f));
            var fitter = camera.GameObjectGetter().AddComponentOfType<UIOrthoCameraFitter>();
            KitClock.Frame(0.02);
            Assert.IsTrue(camera.orthographic);
            Assert.AreEqual(160.0f, camera.orthographicSize, 1e-4f);
            camera.TransformGetter().LocalScaleSetter(new Vector3(1.0f, 2.0f, 1.0f));
            KitClock.Frame(0.02);
            Assert.AreEqual(320.0f, camera.orthographicSize, 1e-4f, "times the lossy y scale");
            fitter.enabled = false;
        }

        [TestCase(960, 640, 0.003125f)]
        [TestCase(1136, 640, 0.003125f)]
        [TestCase(1024, 768, 0.0027778f)]
        public void TheScreenScalerScalesFromTheAspect(int width, int height, float scale)
        {
            Assert.AreEqual(1, TarnuTestHost_SetScreenSize(width, height));
            Assert.AreEqual(scale, UIScreenScaler.ScaleFor(width, height), 1e-7f);
            var scaler = scene.Make("root", null).AddComponentOfType<UIScreenScaler>();
            KitClock.Frame(0.02);
            Vector3 applied = scaler.TransformGetter().LocalScaleGetter();
            Assert.AreEqual(scale, applied.x, 1e-7f);
            Assert.AreEqual(scale, applied.z, 1e-7f);
            scaler.TransformGetter().hasChanged = false;
            KitClock.Frame(0.02);
            Assert.IsFalse(scaler.TransformGetter().hasChanged, "an unchanged screen writes nothing");
        }

        [TestCase(0, 0)]
        [TestCase(960, 0)]
        [TestCase(0, 640)]
        public void AScreenWithoutPixelsKeepsTheDesignScale(int width, int height)
        {
            Assert.AreEqual(0.003125f, UIScreenScaler.ScaleFor(width, height));
        }

        [Test]
        public void TheScreenScalerSwitchesOffTheFitterBelowIt()
        {
            GameObject root = scene.Make("root", null);
            camera.TransformGetter().parent = root.transform;
            var fitter = camera.GameObjectGetter().AddComponentOfType<UIOrthoCameraFitter>();
            root.AddComponentOfType<UIScreenScaler>();
            KitClock.Frame(0.02);
            Assert.IsFalse(fitter.enabled);
            Assert.AreEqual(1.0f, camera.orthographicSize);
            CollectionAssert.Contains(scene.messages, "The screen scaler switches off the camera fitter below it and sets its camera's orthographic size to 1");
        }

        [Test]
        public void WithoutAFitterTheScalersStartChangesNothing()
        {
            var scaler = scene.Make("root", null).AddComponentOfType<UIScreenScaler>();
            KitClock.Frame(0.02);
            Assert.AreEqual(128.0f, camera.orthographicSize);
            Assert.IsEmpty(scene.messages);
            Assert.IsTrue(scaler.enabled);
        }
    }
}
