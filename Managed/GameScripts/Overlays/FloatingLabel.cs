// The script on a gain label's prefab: the value in glyphs, its icon and its age.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Overlays
{
    public class FloatingLabel : MonoBehaviour
    {
        public BitmapFontTextRenderer valueRenderer;
        public SpriteRenderer iconRenderer;
        public float elapsed;
    }
}
