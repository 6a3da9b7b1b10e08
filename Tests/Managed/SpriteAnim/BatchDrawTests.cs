// A layer batch drawn offscreen and read back: two renderers of two textures and depth orders in
// one layer, the larger depth order behind, the tint applied.
using System.Runtime.InteropServices;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace SpriteAnimEngineTests
{
    [TestFixture]
    public class BatchDrawTests
    {
        const int Layer = 12;

        [DllImport("__Internal")] static extern int TarnuTestHost_RunFrame();

        [Test]
        public void TheLargerDepthOrderIsDrawnBehind()
        {
            using (var scene = new SpriteScene())
            {
                Camera camera = scene.PixelCamera();

                SpriteMaterialTemplate template = scene.Template(6, true, Shader.Find("Test/SpriteTinted"));
                // 40 x 40 quads: the red one at x -20..20 with order 10, the white one tinted blue at
                // x 0..40 with order 2.
                SpriteRenderer back = scene.Renderer("back", Layer, template);
                back.AddSprite(scene.MakeSprite(scene.Solid(new Color(1, 0, 0, 1))));
                back.depthOrder = 10;
                back.TransformGetter().LocalScaleSetter(new Vector3(10, 10, 1));
                SpriteRenderer front = scene.Renderer("front", Layer, template);
                front.AddSprite(scene.MakeSprite(scene.Solid(new Color(1, 1, 1, 1))));
                front.depthOrder = 2;
                front.color = new Color(0, 0, 1, 1);
                front.TransformGetter().LocalScaleSetter(new Vector3(10, 10, 1));
                front.TransformGetter().PositionSetter(new Vector3(20, 0, 0));
                front.Apply();
                back.Apply();

                var batch = scene.Builder<SpriteLayerBatchRenderer>("batch");
                batch.layerMask = 1 << Layer;
                batch.Rebuild(false, new Vector3(0, 0, 0), 0);
                Assert.AreEqual(2, batch.subMeshCount);

                camera.Render();
                CollectionAssert.AreEqual(new byte[] { 255, 0, 0, 255 }, SpriteScene.Pixel(128 - 10, 128));
                CollectionAssert.AreEqual(new byte[] { 0, 0, 255, 255 }, SpriteScene.Pixel(128 + 10, 128), "the front quad covers the back one");
                CollectionAssert.AreEqual(new byte[] { 0, 0, 255, 255 }, SpriteScene.Pixel(128 + 30, 128));
                CollectionAssert.AreEqual(new byte[] { 0, 0, 0, 255 }, SpriteScene.Pixel(128 - 30, 128));

                // Swapping the orders brings the red quad to the front.
                back.depthOrder = 1;
                back.Apply();
                batch.Rebuild(false, new Vector3(0, 0, 0), 0);
                camera.Render();
                CollectionAssert.AreEqual(new byte[] { 255, 0, 0, 255 }, SpriteScene.Pixel(128 + 10, 128));
            }
        }

        [Test]
        public void ASingleRendererBuilderDrawsInTheObjectsSpaceWhenTheCameraRenders()
        {
            using (var scene = new SpriteScene())
            {
                Camera camera = scene.PixelCamera();
                SpriteRenderer renderer = scene.Renderer("local", Layer, scene.Template(6, true, Shader.Find("Test/SpriteTinted")));
                GameObject holder = renderer.GameObjectGetter();
                holder.AddComponent("MeshFilter");
                holder.AddComponent("MeshRenderer");
                var builder = holder.AddComponentOfType<SpriteRendererMeshBuilder>();
                renderer.AddSprite(scene.MakeSprite(scene.Solid(new Color(0, 1, 0, 1))));
                renderer.updateMode = SpriteUpdateMode.Update;
                renderer.dirty = false;
                renderer.TransformGetter().LocalScaleSetter(new Vector3(5, 5, 1));
                renderer.TransformGetter().PositionSetter(new Vector3(-60, 0, 0));

                TarnuTestHost_RunFrame();
                Assert.IsTrue(renderer.dirty, "the renderer applied in its update pass");
                camera.Render();
                Assert.AreEqual(1, builder.primitiveCount);
                Assert.IsFalse(renderer.dirty);
                camera.Render();
                // The quad is built around the origin, 4 x 4, and placed by the object's transform.
                CollectionAssert.AreEqual(new byte[] { 0, 255, 0, 255 }, SpriteScene.Pixel(128 - 60 + 8, 128));
                CollectionAssert.AreEqual(new byte[] { 0, 0, 0, 255 }, SpriteScene.Pixel(128 - 60 + 12, 128));
            }
        }
    }
}
