// The 2D camera: viewports by scale mode, the projection with and without the half-pixel shift,
// the builder's layer, the border clear read back offscreen, and the registry reset on destroy.
using System.Runtime.InteropServices;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace SpriteAnimEngineTests
{
    [TestFixture]
    public class Camera2DTests
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_ReadPixel(int x, int y, [Out] byte[] pixel);

        static Camera2D MakeCamera(SpriteScene scene)
        {
            GameObject holder = scene.Make("view", 0);
            var camera = (Camera)holder.AddComponent("Camera");
            camera.enabled = false;
            var view = holder.AddComponentOfType<Camera2D>();
            scene.Keep(view.builder.GameObjectGetter());
            return view;
        }

        [Test]
        public void PixelRectanglesByScaleMode()
        {
            var cases = new[]
            {
                // mode, screen width, screen height, expected x, y, width, height (800 x 600 design)
                new[] { 0f, 1024, 768, 112, 84, 800, 600 },
                new[] { 2f, 960, 640, 53.333f, 0, 853.333f, 640 },
                new[] { 2f, 800, 800, 0, 100, 800, 600 },
                new[] { 1f, 960, 640, 0, 0, 960, 640 },
            };
            foreach (float[] c in cases)
            {
                Rect r = Camera2D.PixelRect((int)c[0], c[1], c[2], 800, 600);
                string label = "mode " + c[0] + " on " + c[1] + " x " + c[2];
                Assert.AreEqual(c[3], r.XGetter(), 1e-2f, label);
                Assert.AreEqual(c[4], r.YGetter(), 1e-2f, label);
                Assert.AreEqual(c[5], r.WidthGetter(), 1e-2f, label);
                Assert.AreEqual(c[6], r.HeightGetter(), 1e-2f, label);
            }
        }

        [Test]
        public void HalfPixelShiftKeysOnTheDeviceVersion()
        {
            Assert.IsTrue(Camera2D.NeedsNoShift("OpenGL ES 2.0 Mesa 23.2.1"));
            Assert.IsFalse(Camera2D.NeedsNoShift("Direct3D 9.0c [d3d9.dll 4.9.0.904]"));
            Assert.IsFalse(Camera2D.NeedsNoShift(null));

            // The view's corners land on the clip-space corners, moved half a pixel when shifted.
            var cases = new[] { new { noShift = true, left = -400f, bottom = -300f }, new { noShift = false, left = -399.5f, bottom = -300.5f } };
            foreach (var c in cases)
            {
                Matrix4x4 m = Camera2D.Projection(400, 300, c.noShift);
                Vector3 low = m.TransformPointAffine(new Vector3(c.left, c.bottom, 0));
                Vector3 high = m.TransformPointAffine(new Vector3(c.left + 800, c.bottom + 600, 0));
                Assert.AreEqual(-1.0f, low.x, 1e-5f);
                Assert.AreEqual(-1.0f, low.y, 1e-5f);
                Assert.AreEqual(1.0f, high.x, 1e-5f);
                Assert.AreEqual(1.0f, high.y, 1e-5f);
            }
        }

        [Test]
        public void ApplySetsTheCameraAndTheBuilderLayer()
        {
            using (var scene = new SpriteScene())
            {
                Camera2D view = MakeCamera(scene);
                var camera = (Camera)view.GetComponent(typeof(Camera));
                Assert.AreEqual(-1, view.cullingMask);
                Assert.AreEqual("view" + Camera2D.BuilderNameSuffix, view.builder.GameObjectGetter().name);

                view.cullingMask = (1 << 9) | (1 << 12);
                view.Apply();
                Assert.IsTrue(camera.orthographic);
                Assert.AreEqual(300.0f, camera.orthographicSize);
                Assert.AreEqual(view.cullingMask, camera.cullingMask);
                Assert.AreEqual(view.cullingMask, view.builder.layerMask);
                Assert.AreEqual(9, view.builder.GameObjectGetter().layer);
                view.cullingMask = 0;
                view.Apply();
                Assert.AreEqual(9, view.builder.GameObjectGetter().layer, "mask 0 keeps the layer");

                view.fitWidth = true;
                view.scaleMode = Camera2D.ScaleLetterboxed;
                view.Apply();
                Assert.AreEqual(Camera2D.ScaleStretched, view.scaleMode);
                Assert.AreEqual(600.0f * Screen.width / Screen.height, view.effectiveWidth, 1e-3f);
            }
        }

        [Test]
        public void BordersAreClearedInTheBackgroundColour()
        {
            using (var scene = new SpriteScene())
            {
                Camera2D view = MakeCamera(scene);
                var camera = (Camera)view.GetComponent(typeof(Camera));
                Assume.That(Screen.width > 8 && Screen.height > 8);
                view.designWidth = Screen.width / 2;
                view.designHeight = Screen.height / 2;
                view.scaleMode = Camera2D.ScaleCentred;
                view.backgroundColor = new Color(1, 0, 0, 1);
                view.cullingMask = 1 << 3;
                view.Apply();
                Assert.IsTrue(view.needsClear);
                camera.clearFlags = (int)CameraClearMode.DepthOnly;
                Rect centred = camera.PixelRectGetter();

                view.ClearBorders();
                var pixel = new byte[4];
                Assert.AreEqual(1, TarnuTestHost_ReadPixel(1, 1, pixel));
                CollectionAssert.AreEqual(new byte[] { 255, 0, 0, 255 }, pixel);
                Assert.AreEqual((int)CameraClearMode.DepthOnly, camera.clearFlags, "restored");
                Assert.AreEqual(1 << 3, camera.cullingMask);
                Assert.AreEqual(centred.XGetter(), camera.PixelRectGetter().XGetter());
                Assert.AreEqual(centred.WidthGetter(), camera.PixelRectGetter().WidthGetter());
            }
        }

        [Test]
        public void DestroyingTheCameraResetsTheRegistryAndRenderersComeBack()
        {
            using (var scene = new SpriteScene())
            {
                const int layer = 14;
                Camera2D view = MakeCamera(scene);
                SpriteRenderer renderer = scene.Renderer("sprite", layer, null);
                Assert.AreEqual(1, SpriteLayerRegistry.Instance.Bucket(layer).MemberCount);
                Object.DestroyImmediateDefault(view);
                Assert.AreEqual(0, SpriteLayerRegistry.Instance.Bucket(layer).MemberCount);
                renderer.enabled = false;
                renderer.enabled = true;
                Assert.AreEqual(1, SpriteLayerRegistry.Instance.Bucket(layer).MemberCount);
            }
        }
    }
}
