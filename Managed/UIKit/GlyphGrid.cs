// Hands out the fixed-size cells of a glyph texture, row by row from the top, left to right; each
// cell keeps one texel of gap to its neighbours.
using System;

namespace UIKit
{
    public class GlyphGrid
    {
        int nextCell;
        readonly int rowPitch;
        readonly int columnPitch;
        readonly int rowCount;
        readonly int columnCount;

        // A cell larger than the texture leaves no room for a single glyph and is refused.
        public GlyphGrid(int textureWidth, int textureHeight, int cellWidth, int cellHeight)
        {
            if (cellWidth < 1 || cellHeight < 1)
                throw new ArgumentOutOfRangeException("cellWidth", "A glyph cell needs at least one texel on each side");
            columnPitch = cellWidth + 1;
            rowPitch = cellHeight + 1;
            columnCount = textureWidth / columnPitch;
            rowCount = textureHeight / rowPitch;
            if (Capacity == 0)
                throw new ArgumentOutOfRangeException("cellWidth", "A " + cellWidth + " x " + cellHeight + " glyph cell does not fit a " +
                                                      textureWidth + " x " + textureHeight + " texture");
        }

        public int Capacity { get { return columnCount * rowCount; } }
        public int CellWidth { get { return columnPitch - 1; } }
        public int CellHeight { get { return rowPitch - 1; } }
        public int UsedCells { get { return nextCell; } }

        public void Reset() { nextCell = 0; }

        public bool IsFull() { return nextCell >= columnCount * rowCount; }

        // The two floats are not used.
        public void NextCell(float unusedX, float unusedY, out int x, out int y)
        {
            x = nextCell % columnCount * columnPitch;
            y = nextCell / columnCount * rowPitch;
            ++nextCell;
        }
    }
}
