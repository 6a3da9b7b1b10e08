// A 4 x 3 button grid's geometry as one GUI event needs it: its cell rectangles and the cell under
// the pointer, through the GUI's code (margins read through the style's accessors per cell), and
// the same arithmetic with the margins read once into locals and the array kept.
using TarnuEngine;

namespace GUIBenchmarks
{
    public static class GridFrames
    {
        const int kCount = 12, kColumns = 4;
        static readonly Rect kGrid = new Rect(0, 0, 400, 120);
        static GUIStyle s_Style;
        static readonly Rect[] s_Cells = new Rect[kCount];

        public static void MakeStyle()
        {
            s_Style = new GUIStyle();
            RectOffset margin = s_Style.MarginOffsets();
            margin.left = margin.right = margin.top = margin.bottom = 4;
        }

        public static int GUIGrid(int loops)
        {
            int hits = 0;
            for (int i = 0; i < loops; ++i)
            {
                Rect[] cells = GUI.GridCellRects(kGrid, kCount, kColumns, 97, 36, s_Style, s_Style, s_Style, s_Style, false);
                hits += GUI.GridCellAtPoint(cells, new Vector2(250 + i % 7, 80), true);
            }
            return hits;
        }

        public static int CachedMargins(int loops)
        {
            int hits = 0;
            int gap = Mathf.Max(s_Style.MarginOffsets().right, s_Style.MarginOffsets().left);
            int rowGap = Mathf.Max(s_Style.MarginOffsets().top, s_Style.MarginOffsets().bottom);
            for (int i = 0; i < loops; ++i)
            {
                float x = 0, y = 0;
                for (int k = 0; k < kCount; ++k)
                {
                    s_Cells[k] = new Rect(Mathf.Round(x), y, Mathf.Round(x + 97) - Mathf.Round(x), 36);
                    x += 97 + gap;
                    if ((k + 1) % kColumns == 0)
                    {
                        x = 0;
                        y += 36 + rowGap;
                    }
                }
                hits += GUI.GridCellAtPoint(s_Cells, new Vector2(250 + i % 7, 80), true);
            }
            return hits;
        }
    }
}
