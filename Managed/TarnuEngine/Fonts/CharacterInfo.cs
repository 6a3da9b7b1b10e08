// One character of a font's table: the character, its texture and vertex rectangles, its advance,
// and the size and style it was rendered at (0: the font's own). Laid out as the engine copies it.
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct CharacterInfo
    {
        public int index;
        public Rect uv;
        public Rect vert;
        public float width;
        public int size;
        public int style;
        public bool flipped;
    }
}
