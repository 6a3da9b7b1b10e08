// The FreeType glyph cache on the interface font at 20 pixels: cells handed out and recycled in
// least-recently-used order, a recycled cell cleared of the glyph before, the top glyph row at the
// texture's top texel row, and a second renderer sharing the open face.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace UIKitEngineTests
{
    [TestFixture]
    public class GlyphCacheTests
    {
        Texture2D texture;
        GlyphGrid grid;
        FreeTypeFont font;

        [SetUp]
        public void MakeCache()
        {
            texture = new Texture2D(512, 512, 1, false);
            texture.SetPixels32(new Color32[512 * 512]);
            grid = new GlyphGrid(512, 512, 20, 20);
            font = new FreeTypeFont();
            Assert.IsTrue(font.Init(20), "the interface font opens");
        }

        [TearDown]
        public void DropTexture() { Object.DestroyImmediate(texture, false); }

        float Alpha(int x, int y) { return texture.GetPixels(x, y, 1, 1)[0].a; }

        // The coverage summed over texels [x0, x1) of one texel row.
        float RowCoverage(int y, int x0, int x1)
        {
            float sum = 0.0f;
            foreach (Color c in texture.GetPixels(x0, y, x1 - x0, 1))
                sum += c.a;
            return sum;
        }

        [Test]
        public void AGlyphIsDrawnOnceWithItsTopRowAtTheTexturesTopRow()
        {
            Assert.AreEqual(20, font.FontSize);
            Assert.IsTrue(FreeTypeFont.FaceReady);
            WordData a = font.GetWord('A', texture, grid);
            Assert.AreEqual(0, a.cellX);
            Assert.AreEqual(0, a.cellY);
            Assert.IsTrue(a.inTexture);
            Assert.Greater(a.width, 5);
            Assert.Greater(a.rows, 5);
            Assert.AreEqual(a.rows, (int)a.top, "a capital stands on the baseline");
            Assert.Greater(a.advance, a.width / 2);
            Assert.Greater(RowCoverage(511, 0, a.width), 0.0f, "the apex at texel row 511");
            Assert.Greater(RowCoverage(512 - a.rows, 0, a.width), 0.0f, "the feet at the glyph's last row");
            Assert.AreEqual(0.0f, RowCoverage(511 - a.rows, 0, 21), "nothing below the glyph in its cell");

            // A second request draws nothing: a texel changed by hand stays.
            texture.SetPixel(0, 511, new Color(1, 1, 1, 0.5f));
            Assert.AreSame(a, font.GetWord('A', texture, grid));
            Assert.AreEqual(0.5f, Alpha(0, 511), 0.01f);
            Assert.AreEqual(1, grid.UsedCells);

            WordData g = font.GetWord('g', texture, grid);
            Assert.AreEqual(new[] { 21, 0 }, new[] { g.cellX, g.cellY });
            Assert.Greater(g.rows, (int)g.top, "the descender");
            WordData found;
            Assert.IsTrue(font.TryGetWord('g', out found));
            Assert.AreSame(g, found);
            Assert.IsFalse(font.TryGetWord('q', out found), "a lookup renders nothing");
        }

        [Test]
        public void AFullTextureRecyclesTheLeastRecentlyUsedCellClearedFirst()
        {
            // 'W' first (the widest), 575 more glyphs fill the 24 x 24 cells.
            WordData wide = font.GetWord('W', texture, grid);
            WordData second = font.GetWord('!', texture, grid);
            WordData third = font.GetWord('"', texture, grid);
            for (int code = 0x100; grid.UsedCells < 576; ++code)
                font.GetWord(code, texture, grid);
            Assert.IsTrue(grid.IsFull());
            Assert.Greater(RowCoverage(511 - wide.rows + 1, 0, wide.width), 0.0f);

            // The first glyph used again, an unknown code touched: the second is now the oldest.
            font.TouchWord('W');
            font.TouchWord(0x2603);
            WordData dot = font.GetWord('.', texture, grid);
            Assert.AreEqual(new[] { second.cellX, second.cellY }, new[] { dot.cellX, dot.cellY });
            Assert.IsFalse(second.inTexture);
            Assert.IsTrue(wide.inTexture);

            // The evicted glyph comes back into the next oldest cell with its metrics kept.
            int secondWidth = second.width;
            Assert.AreSame(second, font.GetWord('!', texture, grid));
            Assert.IsTrue(second.inTexture);
            Assert.IsFalse(third.inTexture);
            Assert.AreEqual(new[] { 42, 0 }, new[] { second.cellX, second.cellY });
            Assert.AreEqual(secondWidth, second.width);

            // 'W' recycled for a full stop: only the dot's texels remain in the cell.
            font.ClearCache();
            Assert.IsFalse(wide.inTexture);
            grid.Reset();
            WordData small = font.GetWord('.', texture, grid);
            Assert.AreEqual(0, small.cellX);
            float outside = 0.0f;
            Color[] cell = texture.GetPixels(0, 512 - 20, 20, 20);
            for (int row = 0; row < 20; ++row)
                for (int column = 0; column < 20; ++column)
                    if (column >= small.width || 19 - row >= small.rows)
                        outside += cell[row * 20 + column].a;
            Assert.AreEqual(0.0f, outside, "no texel of the W is left");
        }

        [Test]
        public void ASecondRendererSharesTheFaceAtItsOwnSize()
        {
            var large = new FreeTypeFont();
            Assert.IsTrue(large.Init(40));
            Assert.AreEqual(40, large.FontSize);
            var bigGrid = new GlyphGrid(512, 512, 40, 40);
            WordData big = large.GetWord('A', texture, bigGrid);
            WordData small = font.GetWord('A', texture, grid);
            Assert.Greater(big.rows, small.rows * 3 / 2, "each renders at its own size");
            font.ApplyIfDirty(texture);
        }
    }
}
