// The glyph records of a bitmap font, indexed directly by character code in an array of 256, 65536
// or 262144 entries that grows on demand and keeps its glyphs when it does; plus four font-wide
// values stored with the set.
using System;
using TarnuEngine;

namespace UIKit
{
    [Serializable]
    public class BMGlyphSet
    {
        [SerializeField] BMGlyph[] glyphs;
        [SerializeField] int fontValue1;
        [SerializeField] int fontValue2;
        [SerializeField] int fontValue3;
        [SerializeField] int fontValue4;

        public int FontValue1 { get { return fontValue1; } set { fontValue1 = value; } }
        public int FontValue2 { get { return fontValue2; } set { fontValue2 = value; } }
        public int FontValue3 { get { return fontValue3; } set { fontValue3 = value; } }
        public int FontValue4 { get { return fontValue4; } set { fontValue4 = value; } }

        // The array length (not the number of glyphs).
        public int GlyphCount { get { return glyphs != null ? glyphs.Length : 0; } }

        public bool IsValid { get { return glyphs != null && glyphs.Length > 0; } }

        // The array length that holds a glyph at the index; 0 when none does.
        public static int GetArraySize(int index)
        {
            if (index < 256)
                return 256;
            if (index < 65536)
                return 65536;
            if (index < 262144)
                return 262144;
            return 0;
        }

        public BMGlyph GetGlyph(int index) { return GetGlyph(index, false); }

        // The glyph at the code; with create, made (growing the array) when missing. None for a code
        // no array size holds.
        public BMGlyph GetGlyph(int index, bool create)
        {
            if (index < 0)
                throw new ArgumentOutOfRangeException("index", index, "A character code is never negative");
            if (glyphs == null || index >= glyphs.Length)
            {
                if (!create)
                    return null;
                int size = GetArraySize(index);
                if (size == 0)
                    return null;
                var grown = new BMGlyph[size];
                if (glyphs != null)
                    Array.Copy(glyphs, grown, glyphs.Length);
                glyphs = grown;
            }
            BMGlyph glyph = glyphs[index];
            if (glyph == null && create)
            {
                glyph = new BMGlyph();
                glyphs[index] = glyph;
            }
            return glyph;
        }

        public void ClearGlyphs() { glyphs = null; }
    }
}
