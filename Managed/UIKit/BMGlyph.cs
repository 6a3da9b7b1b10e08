// A bitmap-font glyph record: its rectangle in the font texture, the picture's offset from the pen
// position, its advance and the kerning pairs against preceding characters.
using System;
using System.Collections.Generic;

namespace UIKit
{
    [Serializable]
    public class BMGlyph
    {
        public int x;
        public int y;
        public int width;
        public int height;
        public int offsetX;
        public int offsetY;
        public int advance;
        public List<Kerning> kerning;

        // Clips the rectangle to the bounds; a cut on the left or top moves the picture's offset with
        // it, so the visible part stays where it was.
        public void Trim(int xMin, int yMin, int xMax, int yMax)
        {
            int right = x + width;
            int bottom = y + height;
            if (x < xMin)
            {
                int d = xMin - x;
                x += d;
                width -= d;
                offsetX += d;
            }
            if (y < yMin)
            {
                int d = yMin - y;
                y += d;
                height -= d;
                offsetY += d;
            }
            if (right > xMax)
                width -= right - xMax;
            if (bottom > yMax)
                height -= bottom - yMax;
        }

        // Replaces the amount of an existing pair in place, or appends a new pair.
        public void SetKerning(int previousChar, int amount)
        {
            if (kerning == null)
                kerning = new List<Kerning>();
            for (int i = 0; i < kerning.Count; ++i)
            {
                if (kerning[i].previousChar != previousChar)
                    continue;
                Kerning pair = kerning[i];
                pair.amount = amount;
                kerning[i] = pair;
                return;
            }
            kerning.Add(new Kerning { previousChar = previousChar, amount = amount });
        }

        public int GetKerning(int previousChar)
        {
            if (kerning == null)
                return 0;
            foreach (Kerning pair in kerning)
                if (pair.previousChar == previousChar)
                    return pair.amount;
            return 0;
        }
    }
}
