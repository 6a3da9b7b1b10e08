// One named sprite of an atlas: its whole rectangle, the part inside its borders (equal to the whole
// for a sprite without borders), and the transparent margins trimmed from it, as fractions of its
// size. Rectangles are in the atlas's coordinate unit. The atlas's sprite record (UISpriteEntry).
using System;
using TarnuEngine;

namespace UIKit
{
    [Serializable]
    public class SpriteEntry
    {
        public string name = "Unnamed";
        public Rect outer = new Rect(0.0f, 0.0f, 1.0f, 1.0f);
        public Rect inner = new Rect(0.0f, 0.0f, 1.0f, 1.0f);
        public float paddingLeft;
        public float paddingRight;
        public float paddingTop;
        public float paddingBottom;

        public bool HasPadding()
        {
            return paddingLeft != 0.0f || paddingRight != 0.0f || paddingTop != 0.0f || paddingBottom != 0.0f;
        }
    }
}
