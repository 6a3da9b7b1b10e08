// The nine-slice widget: corners that keep their pixel size at any widget size, the anchored edge
// kept in place when the widget is smaller than its borders, the refresh on a resize, and the
// even-sized pixel snapping.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class SlicedImageWidgetTests
    {
        KitScene scene;
        UISpriteAtlas atlas;
        UIDrawPanel panel;
        UISlicedImageWidget widget;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            // 32 x 32 pixels with 8-pixel borders all round, and a sprite without borders.
            var framed = new SpriteEntry { name = "framed", outer = new Rect(0, 0, 32, 32), inner = new Rect(8, 8, 16, 16) };
            atlas = scene.MakeAtlas("atlas", framed, KitScene.Sprite("plain", new Rect(0, 0, 16, 16)));
            atlas.SetMaterial(scene.MakeTexturedMaterial(32, 32));
            panel = scene.MakePanel("panel");
            widget = scene.Make("sliced", panel.TransformGetter()).AddComponentOfType<UISlicedImageWidget>();
            widget.SetAtlas(atlas);
            widget.SetAnchorPoint(AnchorPoint.TopLeft);
            Resize(64, 32);
        }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        void Resize(float width, float height) { widget.TransformGetter().LocalScaleSetter(new Vector3(width, height, 1)); }

        bool Rebuild() { return widget.RebuildGeometry(Matrix4x4.IdentityGetter(), false, false); }

        // The grid's column and row edges and texture columns and rows, read back from the nine
        // quads (cell c, r is quad 3c + r; its last corner is its top-left).
        static void ReadGrid(WidgetFill fill, float[] x, float[] y, float[] s, float[] t)
        {
            Assert.AreEqual(9, fill.Quads);
            for (int i = 0; i < 3; ++i)
            {
                x[i] = fill.positions[i * 12 + 3].x;
                s[i] = fill.uvs[i * 12 + 3].x;
                y[i] = fill.positions[i * 4 + 3].y;
                t[i] = fill.uvs[i * 4 + 3].y;
            }
            x[3] = fill.positions[24].x;
            s[3] = fill.uvs[24].x;
            y[3] = fill.positions[9].y;
            t[3] = fill.uvs[9].y;
        }

        [Test]
        public void CornersKeepTheirPixelsAndTheAnchoredEdgeStaysWhenTheWidgetIsSmall()
        {
            var cases = new[]
            {
                new { w = 64.0f, h = 32.0f, anchor = AnchorPoint.TopLeft, x = new[] { 0, 0.125f, 0.875f, 1 }, y = new[] { 0, -0.25f, -0.75f, -1 } },
                new { w = 8.0f, h = 32.0f, anchor = AnchorPoint.Left, x = new[] { 0, 1.0f, 1, 2 }, y = new[] { 0, -0.25f, -0.75f, -1 } },
                new { w = 8.0f, h = 32.0f, anchor = AnchorPoint.Right, x = new[] { -1, 0.0f, 0, 1 }, y = new[] { 0, -0.25f, -0.75f, -1 } },
                new { w = 32.0f, h = 8.0f, anchor = AnchorPoint.Top, x = new[] { 0, 0.25f, 0.75f, 1 }, y = new[] { 0, -1.0f, -1, -2 } },
                new { w = 32.0f, h = 8.0f, anchor = AnchorPoint.BottomRight, x = new[] { 0, 0.25f, 0.75f, 1 }, y = new[] { 1, 0.0f, 0, -1 } },
            };
            float[] x = new float[4], y = new float[4], s = new float[4], t = new float[4];
            foreach (var c in cases)
            {
                string label = c.w + " x " + c.h + " " + c.anchor;
                Resize(c.w, c.h);
                widget.SetAnchorPoint(c.anchor);
                widget.UpdateUVs();
                ReadGrid(new WidgetFill(widget), x, y, s, t);
                CollectionAssert.AreEqual(c.x, x, label + " columns");
                CollectionAssert.AreEqual(c.y, y, label + " rows");
                CollectionAssert.AreEqual(new[] { 0, 0.25f, 0.75f, 1 }, s, label + " texture columns");
                CollectionAssert.AreEqual(new[] { 1, 0.75f, 0.25f, 0 }, t, label + " texture rows (v upward)");
            }
            Rect inner = widget.GetInnerUV();
            Assert.AreEqual(new Rect(0.25f, 0.25f, 0.5f, 0.5f), inner);
        }

        [Test]
        public void ABorderlessSpriteIsOneQuadAndTheMiddleCanBeLeftOut()
        {
            widget.SetSpriteName("plain");
            widget.UpdateUVs();
            var plain = new WidgetFill(widget);
            Assert.AreEqual(1, plain.Quads);
            Assert.AreEqual(new Vector3(1, 0, 0), plain.positions[0]);
            Assert.AreEqual(new Vector2(0.5f, 1.0f), plain.uvs[0]);

            widget.SetSpriteName("framed");
            widget.UpdateUVs();
            Rebuild();
            widget.SetFillCenter(true);
            Assert.IsFalse(widget.IsChanged(), "the same value");
            widget.SetFillCenter(false);
            Assert.IsTrue(widget.IsChanged());
            var hollow = new WidgetFill(widget);
            Assert.AreEqual(8, hollow.Quads);
            Assert.IsFalse(hollow.Covers(0.5f, -0.5f), "no middle cell");
            Assert.IsTrue(hollow.Covers(0.05f, -0.5f) && hollow.Covers(0.5f, -0.1f), "the edges stay");
        }

        [Test]
        public void AResizeAloneRefillsAndAWidgetWithoutSizeDrawsNothingUntilItHasOne()
        {
            Rebuild();
            Assert.IsFalse(Rebuild(), "unchanged");
            Resize(64, 32);
            Assert.IsFalse(Rebuild(), "the same scale");
            Resize(96, 32);
            Assert.IsTrue(Rebuild(), "a new scale");
            Assert.AreEqual(36, widget.GetGeometry().positions.count);

            foreach (var size in new[] { new Vector2(0, 32), new Vector2(64, -5) })
            {
                Resize(size.x, size.y);
                Assert.IsTrue(Rebuild());
                Assert.AreEqual(0, widget.GetGeometry().positions.count, "scale " + size);
            }
            Resize(64, 32);
            Assert.IsTrue(Rebuild());
            foreach (Vector3 p in widget.GetGeometry().panelPositions.ToArray())
                Assert.IsFalse(float.IsNaN(p.x) || float.IsNaN(p.y) || float.IsInfinity(p.x), "finite vertices");
            Assert.AreEqual(36, widget.GetGeometry().positions.count, "drawn again");
        }

        [Test]
        public void WithoutAMainTextureOnlyTheMiddleCellHasArea()
        {
            // Outside a panel, which would hand the widget its atlas's material again.
            var loose = scene.Make("loose", null).AddComponentOfType<UISlicedImageWidget>();
            loose.SetAtlas(atlas);
            loose.SetSpriteName("framed");
            loose.SetMaterial(scene.MakeMaterial("Test/Plain"));
            var fill = new WidgetFill(loose);
            Assert.AreEqual(9, fill.Quads);
            for (int q = 0; q < 9; ++q)
                Assert.AreEqual(q == 4 ? 1.0f : 0.0f, Mathf.Abs(fill.Area(q)), "cell " + q);
            foreach (Vector2 uv in fill.uvs)
                Assert.AreEqual(Vector2.Zero, uv);
        }

        [Test]
        public void PixelSnappingRoundsPositionsAndGivesEvenSizes()
        {
            // Halves go to the even neighbour: 17 / 2 = 8.5 gives 8, 2.5 gives 2.
            widget.TransformGetter().LocalPositionSetter(new Vector3(1.5f, 2.5f, -0.4f));
            widget.TransformGetter().LocalScaleSetter(new Vector3(33.4f, 17.0f, 5.0f));
            widget.SnapToPixels();
            Assert.AreEqual(new Vector3(34, 16, 1), widget.TransformGetter().LocalScaleGetter());
            Assert.AreEqual(new Vector3(2, 2, 0), widget.TransformGetter().LocalPositionGetter());
        }

        [Test]
        public void AddedSpritesAreSlicedWhenTheyHaveBorders()
        {
            var cases = new[] { new { sprite = "framed", kind = typeof(UISlicedImageWidget) }, new { sprite = "plain", kind = typeof(UIImageWidget) },
                                new { sprite = "unknown", kind = typeof(UIImageWidget) } };
            foreach (var c in cases)
            {
                UIImageWidget added = UIKitTools.AddSprite(panel.GameObjectGetter(), atlas, c.sprite);
                Assert.AreEqual(c.kind, added.GetType(), c.sprite);
                Assert.AreEqual(c.sprite, added.GetSpriteName());
                Assert.AreSame(atlas, added.GetAtlas());
            }
        }
    }
}
