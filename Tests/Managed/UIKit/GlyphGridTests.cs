// The glyph cells of the font texture: pitches with the one-texel gap, cells handed out row by row,
// a cell larger than the texture refused; and the native glyph record's layout.
using System;
using System.Runtime.InteropServices;
using NUnit.Framework;
using UIKit;

namespace UIKitTests
{
    [TestFixture]
    public class GlyphGridTests
    {
        [Test]
        public void CellsGoRowByRowWithAGapBetweenThem()
        {
            var grid = new GlyphGrid(512, 512, 20, 20);
            Assert.AreEqual(576, grid.Capacity, "24 x 24 cells of 21 texels");
            int x, y;
            grid.NextCell(0, 0, out x, out y);
            Assert.AreEqual(new[] { 0, 0 }, new[] { x, y });
            grid.NextCell(0, 0, out x, out y);
            Assert.AreEqual(new[] { 21, 0 }, new[] { x, y });
            for (int i = 2; i < 24; ++i)
                grid.NextCell(0, 0, out x, out y);
            Assert.AreEqual(new[] { 483, 0 }, new[] { x, y });
            grid.NextCell(0, 0, out x, out y);
            Assert.AreEqual(new[] { 0, 21 }, new[] { x, y }, "the next row");
            for (int i = 25; i < 576; ++i)
                grid.NextCell(0, 0, out x, out y);
            Assert.IsTrue(grid.IsFull());
            grid.Reset();
            Assert.IsFalse(grid.IsFull());

            var uneven = new GlyphGrid(100, 50, 9, 4);
            Assert.AreEqual(10 * 10, uneven.Capacity);
            Assert.AreEqual(9, uneven.CellWidth);
            Assert.AreEqual(4, uneven.CellHeight);
        }

        [Test]
        public void ACellWithoutRoomInTheTextureIsRefused()
        {
            Assert.Throws<ArgumentOutOfRangeException>(() => new GlyphGrid(512, 512, 512, 20));
            Assert.Throws<ArgumentOutOfRangeException>(() => new GlyphGrid(512, 512, 0, 0));
            Assert.AreEqual(1, new GlyphGrid(512, 512, 511, 511).Capacity);
        }

        [Test]
        public void TheGlyphRecordHasTheNativeLayout()
        {
            Type record = typeof(FreeTypeFont.WordInfo);
            Assert.AreEqual(28, Marshal.SizeOf(record));
            string[] fields = { "width", "rows", "reserved0", "reserved1", "left", "top", "advance" };
            for (int i = 0; i < fields.Length; ++i)
                Assert.AreEqual((IntPtr)(i * 4), Marshal.OffsetOf(record, fields[i]), fields[i]);
        }
    }
}
