// A grid packer of rectangles: the area is cut into square cells, each knowing how many free cells
// follow it in its row, and a rectangle takes the first run of free cells (in row-major order)
// that covers it.
using System.Collections.Generic;
using TarnuEngine;

namespace SpriteAnim
{
    public struct RectBlock
    {
        // Free cells from this one to the next used cell or the end of the row.
        public int freeRun;
        public int used;
    }

    public class RectPacker
    {
        RectBlock[] cells;
        Rect area;
        int cellCount, columns, rows, cellShift;

        public RectPacker(Rect area, int cellParameter)
        {
            cellShift = cellParameter / 2;
            int width = (int)area.WidthGetter(), height = (int)area.HeightGetter();
            columns = (width >> cellShift) + ((width & 3) != 0 ? 1 : 0);
            rows = (height >> cellShift) + ((height & 3) != 0 ? 1 : 0);
            cellCount = columns * rows;
            cells = new RectBlock[cellCount];
            for (int i = 0; i < cellCount; ++i)
                cells[i].freeRun = columns - i % columns;
            this.area = new Rect(0.0f, 0.0f, width, height);
        }

        public Rect Area { get { return area; } }

        int CellsFor(int length)
        {
            int cellSize = 1 << cellShift;
            return (length >> cellShift) + ((length & (cellSize - 1)) != 0 ? 1 : 0);
        }

        bool Accepts(int index, int cw, int ch)
        {
            int row = index / columns, column = index % columns;
            if (cells[index].used != 0 || row + ch > rows)
                return false;
            for (int r = row; r < row + ch; ++r)
            {
                RectBlock cell = cells[r * columns + column];
                if (cell.used != 0 || cell.freeRun < cw)
                    return false;
            }
            return true;
        }

        // Places the rectangle at the first cell that takes it; false when none does.
        public bool Insert(ref Rect rectangle)
        {
            int cw = CellsFor((int)rectangle.WidthGetter()), ch = CellsFor((int)rectangle.HeightGetter());
            for (int index = 0; index < cellCount; ++index)
            {
                if (!Accepts(index, cw, ch))
                    continue;
                int row = index / columns, column = index % columns;
                for (int r = row; r < row + ch; ++r)
                {
                    int rowStart = r * columns;
                    for (int c = column; c < column + cw; ++c)
                        cells[rowStart + c] = new RectBlock { freeRun = 0, used = 1 };
                    int run = 1;
                    for (int c = column - 1; c >= 0 && cells[rowStart + c].used == 0; --c)
                        cells[rowStart + c].freeRun = run++;
                }
                int size = 1 << cellShift;
                rectangle = new Rect(column * size, row * size, cw * size, ch * size);
                return true;
            }
            return false;
        }

        // The rectangles (each widened by the margin) placed into one area; null when they do not fit
        // within maximumSize. With grow the area starts at the powers of two of the largest sides and
        // doubles until they fit (square: both sides; else the shorter one, the width on a tie).
        public static List<Rect> Pack(List<Rect> rectangles, int maximumSize, int margin, out Rect bounds, int startWidth,
                                      int startHeight, bool grow, bool square, int cellParameter)
        {
            bounds = new Rect(0.0f, 0.0f, 0.0f, 0.0f);
            int width = startWidth, height = startHeight;
            if (grow)
            {
                int largestWidth = 1, largestHeight = 1;
                foreach (Rect rectangle in rectangles)
                {
                    largestWidth = Mathf.Max(largestWidth, (int)rectangle.WidthGetter());
                    largestHeight = Mathf.Max(largestHeight, (int)rectangle.HeightGetter());
                }
                width = NextPowerOfTwo(largestWidth);
                height = NextPowerOfTwo(largestHeight);
            }
            while (true)
            {
                var packer = new RectPacker(new Rect(0.0f, 0.0f, width, height), cellParameter);
                var placed = new List<Rect>(rectangles.Count);
                bool fits = true;
                foreach (Rect rectangle in rectangles)
                {
                    var widened = new Rect(rectangle.XGetter(), rectangle.YGetter(), rectangle.WidthGetter() + margin,
                                           rectangle.HeightGetter() + margin);
                    if (!packer.Insert(ref widened))
                    {
                        fits = false;
                        break;
                    }
                    placed.Add(widened);
                }
                if (fits)
                {
                    bounds = packer.Area;
                    return placed;
                }
                if (!grow)
                    return null;
                if (square)
                    height = width = 2 * width;
                else if (height < width)
                    height *= 2;
                else
                    width *= 2;
                if (width > maximumSize || height > maximumSize)
                    return null;
            }
        }

        static int NextPowerOfTwo(int value)
        {
            int power = 1;
            while (power < value)
                power <<= 1;
            return power;
        }
    }
}
