// One glyph of the FreeType glyph cache: its metrics in texels and, while it is in the font
// texture, its cell (y counted from the top of the texture).
using System.Collections.Generic;

namespace UIKit
{
    public class WordData
    {
        public LinkedListNode<WordData> node;
        public int lastUsedFrame;
        public bool inTexture;
        public int advance;
        // Bearing up from the baseline to the bitmap's top row.
        public float top;
        // Bearing from the pen position to the bitmap's left edge.
        public float left;
        public int cellY;
        public int cellX;
        public int rows;
        public int width;
    }
}
