// Bitmap-font glyph records: the glyph table's growth steps keeping earlier glyphs, clipping a
// glyph's rectangle, and kerning pairs replaced in place.
using System;
using NUnit.Framework;
using UIKit;

namespace UIKitTests
{
    [TestFixture]
    public class BMGlyphSetTests
    {
        [Test]
        public void TheTableGrowsThroughItsThreeSizesAndKeepsEveryGlyph()
        {
            var set = new BMGlyphSet();
            Assert.IsNull(set.GetGlyph(65));
            Assert.IsFalse(set.IsValid);
            Assert.AreEqual(0, set.GlyphCount);

            BMGlyph a = set.GetGlyph(65, true);
            Assert.IsNotNull(a);
            Assert.AreSame(a, set.GetGlyph(65, true), "made once");
            Assert.AreEqual(256, set.GlyphCount, "the array length, not the glyph count");
            Assert.IsTrue(set.IsValid);

            BMGlyph wide = set.GetGlyph(300, true);
            Assert.AreEqual(65536, set.GlyphCount);
            Assert.AreSame(a, set.GetGlyph(65));
            Assert.AreSame(wide, set.GetGlyph(300));

            Assert.IsNull(set.GetGlyph(70000), "past the array without create");
            Assert.IsNull(set.GetGlyph(262144, true), "no array holds it");
            Assert.AreEqual(65536, set.GlyphCount);
            Assert.IsNotNull(set.GetGlyph(262143, true));
            Assert.AreEqual(262144, set.GlyphCount);
            Assert.AreSame(a, set.GetGlyph(65));

            Assert.Throws<ArgumentOutOfRangeException>(() => set.GetGlyph(-1, true));
            set.ClearGlyphs();
            Assert.IsFalse(set.IsValid);
            Assert.IsNull(set.GetGlyph(65));
        }

        [Test]
        public void ArraySizesByIndex()
        {
            var cases = new[] { new[] { 0, 256 }, new[] { 255, 256 }, new[] { 256, 65536 }, new[] { 65535, 65536 },
                                new[] { 65536, 262144 }, new[] { 262143, 262144 }, new[] { 262144, 0 } };
            foreach (int[] c in cases)
                Assert.AreEqual(c[1], BMGlyphSet.GetArraySize(c[0]), "index " + c[0]);
        }

        [Test]
        public void TrimCutsEachSideFromTheEdgesBeforeTheCut()
        {
            // x -2, width 14: 12 after the left cut, then the old right edge 12 is 2 past 10.
            var glyph = new BMGlyph { x = -2, y = 3, width = 14, height = 4, offsetX = 5, offsetY = 1 };
            glyph.Trim(0, 0, 10, 10);
            Assert.AreEqual(new[] { 0, 3, 10, 4, 7, 1 }, new[] { glyph.x, glyph.y, glyph.width, glyph.height, glyph.offsetX, glyph.offsetY });

            var tall = new BMGlyph { x = 1, y = -3, width = 2, height = 20 };
            tall.Trim(0, 0, 10, 10);
            Assert.AreEqual(new[] { 0, 10, 3 }, new[] { tall.y, tall.height, tall.offsetY });
        }

        [Test]
        public void KerningReplacesThePairInPlace()
        {
            var glyph = new BMGlyph();
            Assert.AreEqual(0, glyph.GetKerning(65));
            glyph.SetKerning(65, -1);
            glyph.SetKerning(70, 3);
            glyph.SetKerning(65, -2);
            Assert.AreEqual(2, glyph.kerning.Count);
            Assert.AreEqual(65, glyph.kerning[0].previousChar, "the pair keeps its place");
            Assert.AreEqual(-2, glyph.GetKerning(65));
            Assert.AreEqual(3, glyph.GetKerning(70));
            Assert.AreEqual(0, glyph.GetKerning(66));
        }
    }
}
