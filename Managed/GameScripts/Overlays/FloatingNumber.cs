// One entry of the floating number pool: its object, its glyph text renderer and where it is in
// its pop, hold and rise.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Overlays
{
    public class FloatingNumber
    {
        public GameObject numberObject;
        public BitmapFontTextRenderer numberRenderer;
        public bool rising;
        public float riseElapsed;
        public float elapsed;
        public bool big;
    }
}
