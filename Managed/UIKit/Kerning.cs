// One kerning pair of a bitmap-font glyph: the amount the glyph moves when that character precedes it.
using System;

namespace UIKit
{
    [Serializable]
    public struct Kerning
    {
        public int previousChar;
        public int amount;
    }
}
