// The sample panel prefab loaded by its resource path: its three image widgets batch into one mesh
// whose squares and texture coordinates are those of their sprites, and the atlas texture (decoded
// from the sample PNG) holds each sprite's colour under its coordinates; clipping switches the
// batch to the sprite shader's clipping variant found by name.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    [TestFixture]
    public class SamplePanelTests
    {
        GameObject panelObject;
        UIDrawPanel panel;

        // Pixels along the panel's middle row.
        static byte[][] DrawAndRead(int[] xs) { return SamplePixels.DrawAndRead(xs, new int[xs.Length]); }

        [SetUp]
        public void LoadPanel()
        {
            Object prefab = Resources.Load("ui/sample panel", typeof(GameObject));
            Assert.IsNotNull(prefab, "the sample panel is a resource");
            panelObject = (GameObject)Object.Clone(prefab);
            panelObject.BroadcastMessage("Start");
            panel = panelObject.GetComponent<UIDrawPanel>();
        }

        [TearDown]
        public void DropPanel()
        {
            foreach (UIDrawBatch batch in panel.GetDrawCalls().ToArray())
                Object.DestroyImmediate(batch.GameObjectGetter(), false);
            Object.DestroyImmediate(panelObject, false);
        }

        [Test]
        public void TheWidgetsBatchIntoOneMeshOfTheirSpritesSquares()
        {
            Assert.AreEqual(3, panel.GetWidgets().Count);
            panel.FrameUpdate();
            Assert.AreEqual(1, panel.GetDrawCalls().Count);
            Mesh mesh = panel.GetDrawCalls()[0].GetCurrentMesh();
            Assert.AreEqual(1, mesh.subMeshCount, "one atlas, one run");
            Vector3[] vertices = mesh.vertices;
            Vector2[] uvs = mesh.uv;
            Assert.AreEqual(12, vertices.Length);

            var texture = (Texture2D)panel.GetWidgets()[0].GetMainTexture();
            Assert.AreEqual(32, texture.WidthGetter());
            var cases = new[]
            {
                new { x = -60.0f, colour = new Color(1, 0, 0, 1), uMin = 0.0f, vMin = 0.5f },
                new { x = 0.0f, colour = new Color(0, 1, 0, 1), uMin = 0.5f, vMin = 0.5f },
                new { x = 60.0f, colour = new Color(0, 0, 1, 1), uMin = 0.0f, vMin = 0.0f },
            };
            for (int i = 0; i < cases.Length; ++i)
            {
                var c = cases[i];
                // Top-right corner first; each square is 40 units wide, centred on its widget.
                Assert.AreEqual(new Vector3(c.x + 20.0f, 20.0f, 0.0f), vertices[i * 4]);
                Assert.AreEqual(new Vector3(c.x - 20.0f, -20.0f, 0.0f), vertices[i * 4 + 2]);
                Assert.AreEqual(new Vector2(c.uMin + 0.5f, c.vMin + 0.5f), uvs[i * 4]);
                Assert.AreEqual(new Vector2(c.uMin, c.vMin), uvs[i * 4 + 2]);
                Color[] centre = texture.GetPixels((int)((c.uMin + 0.25f) * 32), (int)((c.vMin + 0.25f) * 32), 1, 1);
                Assert.AreEqual(c.colour, centre[0], "the sprite's colour in the atlas, square " + i);
            }
        }

        [Test]
        public void ClippingUsesTheSpriteShadersClippingVariant()
        {
            panel.SetClipping(ClipMode.HardEdge);
            panel.SetClipRange(new Vector4(0.0f, 0.0f, 100.0f, 100.0f));
            panel.FrameUpdate();
            UIDrawBatch batch = panel.GetDrawCalls()[0];
            batch.SendMessage("OnWillRenderObject");
            Assert.AreEqual("UI/Sprite (hard edge clip)", batch.GetClippedMaterials()[0].shader.name);
            Assert.AreEqual(new Vector4(0.0f, 0.0f, 50.0f, 50.0f), batch.GetClipRange());
            Assert.AreEqual(new Color(1.25f, 1.25f, 0.0f, 0.0f), batch.GetClippedMaterials()[0].GetColor(UIDrawBatch.SharpnessProperty),
                            "half size over the default softness of 40");
        }
    
        [Test]
        public void EachSpriteDrawsItsColourAndClippingKeepsOutsidePixelsClear()
        {
            byte[] red = { 255, 0, 0, 255 }, green = { 0, 255, 0, 255 }, blue = { 0, 0, 255, 255 }, clear = { 0, 0, 0, 255 };
            // Square centres, then just inside and outside the 100-unit clip at either side.
            int[] xs = { -60, 0, 60, -45, -55, 45, 55 };
            panel.FrameUpdate();
            byte[][] plain = DrawAndRead(xs);
            byte[][] expected = { red, green, blue, red, red, blue, blue };
            for (int i = 0; i < xs.Length; ++i)
                CollectionAssert.AreEqual(expected[i], plain[i], "unclipped at x " + xs[i]);

            panel.SetClipping(ClipMode.HardEdge);
            panel.SetClipRange(new Vector4(0.0f, 0.0f, 100.0f, 100.0f));
            panel.FrameUpdate();
            byte[][] clipped = DrawAndRead(xs);
            byte[][] expectedClipped = { clear, green, clear, red, clear, blue, clear };
            for (int i = 0; i < xs.Length; ++i)
                CollectionAssert.AreEqual(expectedClipped[i], clipped[i], "clipped at x " + xs[i]);
        }
}
}
