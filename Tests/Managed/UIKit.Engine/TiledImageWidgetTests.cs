// The tiled widget: copies of the sprite's inner region side by side, the last ones cut with the
// matching part of the region, whole pixels from a texture-coordinate atlas, and the bound on the
// number of copies.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class TiledImageWidgetTests
    {
        KitScene scene;
        UISpriteAtlas atlas;
        UITiledImageWidget widget;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            // A 16-pixel region at (16, 16) of a 64 x 64 texture: texture fractions 0.25 to 0.5.
            atlas = scene.MakeAtlas("atlas", new SpriteEntry { name = "pattern", outer = new Rect(8, 8, 32, 32), inner = new Rect(16, 16, 16, 16) });
            atlas.SetMaterial(scene.MakeTexturedMaterial(64, 64));
            UIDrawPanel panel = scene.MakePanel("panel");
            widget = scene.Make("tiled", panel.TransformGetter()).AddComponentOfType<UITiledImageWidget>();
            widget.SetAtlas(atlas);
        }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        WidgetFill FillAt(float width, float height)
        {
            widget.TransformGetter().LocalScaleSetter(new Vector3(width, height, 1));
            widget.UpdateUVs();
            return new WidgetFill(widget);
        }

        [Test]
        public void CopiesRunFromTheLeftAndTheLastIsCutWithItsPartOfTheRegion()
        {
            foreach (float width in new[] { 40.0f, -40.0f })
            {
                WidgetFill fill = FillAt(width, 16);
                Assert.AreEqual(3, fill.Quads, "scale " + width);
                var lefts = new[] { 0.0f, 0.4f, 0.8f };
                var rights = new[] { 0.4f, 0.8f, 1.0f };
                var uRights = new[] { 0.5f, 0.5f, 0.375f };
                for (int q = 0; q < 3; ++q)
                {
                    Assert.AreEqual(rights[q], fill.positions[q * 4].x, 1e-6f);
                    Assert.AreEqual(-1.0f, fill.positions[q * 4 + 1].y);
                    Assert.AreEqual(lefts[q], fill.positions[q * 4 + 3].x, 1e-6f);
                    Assert.AreEqual(0.0f, fill.positions[q * 4 + 3].y);
                    Assert.AreEqual(uRights[q], fill.uvs[q * 4].x, 1e-6f, "copy " + q);
                    Assert.AreEqual(0.25f, fill.uvs[q * 4 + 3].x);
                    Assert.AreEqual(0.75f, fill.uvs[q * 4].y, "v of the region's top");
                    Assert.AreEqual(0.5f, fill.uvs[q * 4 + 1].y, "v of the region's bottom");
                }
            }

            WidgetFill rows = FillAt(16, 40);
            Assert.AreEqual(3, rows.Quads);
            Assert.AreEqual(-1.0f, rows.positions[9].y, "the last row ends at the bottom");
            Assert.AreEqual(1.0f - 0.375f, rows.uvs[9].y, 1e-6f, "with half the region's rows");
        }

        [Test]
        public void ARegionOfTheWidgetsSizeIsOneQuad()
        {
            WidgetFill fill = FillAt(16, 16);
            CollectionAssert.AreEqual(new[] { new Vector3(1, 0, 0), new Vector3(1, -1, 0), new Vector3(0, -1, 0), new Vector3(0, 0, 0) }, fill.positions);
            CollectionAssert.AreEqual(new[] { new Vector2(0.5f, 0.75f), new Vector2(0.5f, 0.5f), new Vector2(0.25f, 0.5f), new Vector2(0.25f, 0.75f) }, fill.uvs);
        }

        [Test]
        public void ATexCoordAtlasRegionIsRoundedToWholePixels()
        {
            atlas.SetCoordinates(AtlasCoordinates.TexCoords);
            // Slightly off the pixel grid: pixels 16.06..32.06 across and 32.06..48.06 down.
            atlas.GetSpriteList()[0].inner = new Rect(0.251f, 0.249f, 0.25f, 0.25f);
            WidgetFill fill = FillAt(16, 16);
            Assert.AreEqual(1, fill.Quads);
            Assert.AreEqual(new Vector2(0.5f, 0.5f), fill.uvs[0]);
            Assert.AreEqual(0.25f, fill.uvs[2].x, "exact: a whole pixel edge");
            Assert.AreEqual(0.25f, fill.uvs[2].y);
        }

        [Test]
        public void ATinyRegionIsClampedAfterAWarningNamingTheObject()
        {
            WidgetFill fill = FillAt(4000, 16);
            Assert.AreEqual(100, fill.Quads, "a hundredth of the widget across, the rows keep their size");
            Assert.AreEqual(-1.0f, fill.positions[1].y);
            Assert.AreEqual(100 * 100, FillAt(4000, 4000).Quads, "a hundredth each way");
            Assert.IsTrue(scene.messages.Exists(m => m.Contains("\"panel/tiled\"")), string.Join("\n", scene.messages.ToArray()));
            Assert.AreEqual(0.01f, fill.positions[0].x, 1e-6f);
        }

        [Test]
        public void NothingIsDrawnWithoutAMainTexture()
        {
            // Outside a panel, which would hand the widget its atlas's material again.
            var loose = scene.Make("loose", null).AddComponentOfType<UITiledImageWidget>();
            loose.SetAtlas(atlas);
            loose.SetMaterial(scene.MakeMaterial("Test/Plain"));
            Assert.AreEqual(0, new WidgetFill(loose).Quads);
        }

        [Test]
        public void PixelSnappingRoundsPositionAndSize()
        {
            widget.TransformGetter().LocalPositionSetter(new Vector3(0.5f, 1.5f, 2.7f));
            widget.TransformGetter().LocalScaleSetter(new Vector3(40.5f, 17.5f, 3));
            widget.SnapToPixels();
            Assert.AreEqual(new Vector3(40, 18, 1), widget.TransformGetter().LocalScaleGetter());
            Assert.AreEqual(new Vector3(0, 2, 3), widget.TransformGetter().LocalPositionGetter());
        }
    }
}
