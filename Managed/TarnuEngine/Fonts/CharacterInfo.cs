// One character of a font's table: the character, its texture and vertex rectangles, its advance,
// and the size and style it was rendered at (0: the font's own). Laid out as the engine copies it.
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    /// <summary>One character of a font's table: its index, texture and vertex rectangles, advance, and the size and style it was rendered at.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct CharacterInfo
    {
        /// <summary>The character index: the character code after the font's case conversion, minus its first character code; -1 marks an empty slot.</summary>
        public int index;
        /// <summary>The character's rectangle in the font texture.</summary>
        public Rect uv;
        /// <summary>The character's vertex rectangle: the quad it is drawn as.</summary>
        public Rect vert;
        /// <summary>The advance: how far the pen moves after the character.</summary>
        public float width;
        /// <summary>The font size the character was rendered at; 0 stands for the font's own size.</summary>
        public int size;
        /// <summary>The font style the character was rendered at; 0 stands for the default style.</summary>
        public int style;
        /// <summary>Whether the character's texture rectangle is flipped.</summary>
        public bool flipped;
    }
}
