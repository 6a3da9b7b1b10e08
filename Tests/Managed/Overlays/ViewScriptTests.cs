// The view scripts on real cameras of the 256 x 256 offscreen screen: the framer, the view curve
// effect and the screen camera fitter.
using GameScripts.SceneKit;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKitEngineTests;

namespace OverlaysTests
{
    [TestFixture]
    public class ViewScriptTests
    {
        KitScene scene;

        [SetUp]
        public void MakeScene() { scene = new KitScene(); }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        // A 2D camera (the view area) on an engine camera, with a view effect beside it.
        ViewCurveEffect ViewEffect()
        {
            GameObject holder = scene.Make("view", null);
            holder.AddComponent("Camera");
            holder.AddComponentOfType<Camera2D>();
            var effect = holder.AddComponentOfType<ViewCurveEffect>();
            OverlayScene.Send(effect, "Start");
            return effect;
        }

        // A copy of the data's curve asset (its script is known through it) with the mode and keys.
        ViewCurveAsset Curve(int mode, params Keyframe[] keys)
        {
            var asset = scene.Keep((ViewCurveAsset)Object.Clone(Resources.LoadByPath("view/curve")));
            asset.amplitude = 1.0f;
            asset.curve = new AnimationCurve(keys);
            asset.mode = mode;
            return asset;
        }

        [Test]
        public void TheFramedCameraTakesTheBoxBetweenTheCorners()
        {
            Assume.That(Screen.width == 256 && Screen.height == 256);
            Camera reference = scene.PixelCamera("reference");
            Camera framed = scene.PixelCamera("framed");
            var framer = framed.GameObjectGetter().AddComponentOfType<UICameraFramer>();
            framer.referenceCamera = reference;
            framer.sizeFactor = 2.0f;
            OverlayScene.Send(framer, "Start");
            Assert.AreSame(reference, framer.referenceCamera, "a reference camera set stays");
            OverlayScene.Send(framer, "Update");
            Assert.AreEqual(new Rect(0, 0, 1, 1), framed.ViewportRectGetter(), "without corners nothing changes");
            framer.topLeftCorner = scene.Make("top left", null).transform;
            framer.bottomRightCorner = scene.Make("bottom right", null).transform;
            framer.topLeftCorner.PositionSetter(new Vector3(-64, 64, 0));
            framer.bottomRightCorner.PositionSetter(new Vector3(64, -64, 0));
            OverlayScene.Send(framer, "Update");
            Rect r = framed.ViewportRectGetter();
            Assert.AreEqual(new[] { 0.25f, 0.25f, 0.5f, 0.5f }, new[] { r.XGetter(), r.YGetter(), r.WidthGetter(), r.HeightGetter() });
            Assert.AreEqual(1.0f, framed.orthographicSize, 1e-5f, "2 x the viewport's height");
        }

        [Test]
        public void AZoomScalesTheAreaAndAShakeReturnsToItsStart()
        {
            ViewCurveEffect effect = ViewEffect();
            Camera2D area = effect.viewArea;
            Assert.AreEqual(960.0f, area.designWidth);
            Assert.AreEqual(960.0f, area.designHeight, "a square screen");
            scene.Make(SceneObjectNames.ViewBoundsName, null).AddComponentOfType<ViewBounds>().top = 100000;

            effect.curveAsset = Curve(ViewCurveAsset.Zoom, new Keyframe(0, 1.2f), new Keyframe(1, 1.2f));
            effect.Play();
            Assert.IsTrue(effect.playing);
            effect.Step(0.5f);
            Assert.AreEqual(1152.0f, area.designWidth, 1e-3f);
            Assert.AreEqual(1152.0f, area.designHeight, 1e-3f);
            effect.Step(0.6f);
            Assert.IsFalse(effect.playing, "ended at the last key");
            effect.RestoreBaseSize();
            Assert.AreEqual(960.0f, area.designWidth);

            Transform own = effect.TransformGetter();
            own.PositionSetter(new Vector3(10, 600, 0));
            effect.curveAsset = Curve(ViewCurveAsset.MoveHorizontally, new Keyframe(0, 0), new Keyframe(0.5f, 4), new Keyframe(1, 0));
            effect.Play();
            float farthest = 0.0f;
            for (int i = 0; i < 9; i++)
            {
                effect.Step(0.1f);
                float x = own.PositionGetter().x;
                farthest = Mathf.Max(farthest, x - 10.0f);
                Assert.Less(x - 10.0f, 3.5f * 4 + 1e-3f, "never beyond start + 3.5 x the curve's peak");
            }
            Assert.Greater(farthest, 10.0f, "it moved");
            effect.Step(0.2f);
            Assert.AreEqual(10.0f, own.PositionGetter().x, 1e-5f, "back at its start");
            Assert.AreEqual(600.0f, own.PositionGetter().y, 1e-5f);
        }

        [Test]
        public void TheAreaIsKeptUnderItsBoundAndAboveZero()
        {
            ViewCurveEffect effect = ViewEffect();
            effect.startHeight = 640.0f;
            effect.curveAsset = Curve(ViewCurveAsset.MoveVertically, new Keyframe(0, 0), new Keyframe(1, 0));
            Transform own = effect.TransformGetter();
            own.PositionSetter(new Vector3(0, 800, 0));
            effect.Play();
            Assert.IsFalse(effect.playing, "no bounds object: nothing plays");
            Assert.Contains(SceneObjectNames.ViewBoundsMissingText, scene.messages);

            scene.Make(SceneObjectNames.ViewBoundsName, null).AddComponentOfType<ViewBounds>().top = 1000;
            var cases = new[] { new { y = 800f, kept = 680f }, new { y = 100f, kept = 320f }, new { y = 500f, kept = 500f } };
            foreach (var c in cases)
            {
                own.PositionSetter(new Vector3(0, c.y, 0));
                effect.Play();
                effect.Step(0.1f);
                Assert.AreEqual(c.kept, own.PositionGetter().y, 1e-3f, "centred at " + c.y);
            }
        }

        [Test]
        public void SetCurveKeepsOnlyAViewCurveAsset()
        {
            ViewCurveEffect effect = ViewEffect();
            effect.SetCurve("view/curve");
            Assert.IsNotNull(effect.curveAsset);
            Assert.AreEqual(ViewCurveAsset.Zoom, effect.curveAsset.mode);
            Assert.AreEqual(1.5f, effect.curveAsset.amplitude);
            effect.SetCurve("view/text");
            Assert.IsNull(effect.curveAsset, "a text is not a curve");
        }

        [Test]
        public void TheFitterGivesA960WideViewAndPlacesTheCamera()
        {
            GameObject holder = scene.Make("fitted", null);
            holder.AddComponent("Camera");
            var camera = holder.AddComponentOfType<Camera2D>();
            var fitter = holder.AddComponentOfType<ScreenCameraFitter>();
            holder.transform.PositionSetter(new Vector3(7, 0, -5));
            OverlayScene.Send(fitter, "Start");
            Assert.AreEqual(Screen.width / 960.0f, ScreenCameraFitter.screenScale, 1e-6f);
            Assert.AreEqual(960.0f, camera.designWidth);
            Assert.AreEqual(ScreenCameraFitter.VirtualHeight(Screen.width, Screen.height), camera.designHeight, 1e-4f);
            Assert.AreEqual(!Application.isEditor, camera.clearBorders);

            var cases = new[]
            {
                new { height = ScreenCameraFitter.VirtualHeight(1136, 640), centered = false, x = 7f, y = -49.58f },
                new { height = ScreenCameraFitter.VirtualHeight(640, 960), centered = false, x = 7f, y = 0f },
                new { height = 640f, centered = true, x = 480f, y = 320f },
            };
            foreach (var c in cases)
            {
                holder.transform.PositionSetter(new Vector3(7, 0, -5));
                camera.designHeight = c.height;
                fitter.centered = c.centered;
                fitter.PlaceCamera(camera);
                Vector3 at = holder.transform.PositionGetter();
                Assert.AreEqual(c.x, at.x, 1e-3f);
                Assert.AreEqual(c.y, at.y, 1e-2f, "height " + c.height);
                Assert.AreEqual(-5.0f, at.z, "z kept");
            }
        }
    }
}
