// A font asset: its names and character table, and for a dynamic font the rendering of characters
// into its texture on demand, with a callback when that texture is rebuilt (its characters then
// move and text must be laid out again).
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Called without arguments after a font's texture was rebuilt.</summary>
    public delegate void FontRebuildHandler();

    /// <summary>A font asset: its material, names and character table, and for a dynamic font the rendering of characters into its texture on demand.</summary>
    public sealed class Font : Object
    {
        FontRebuildHandler m_FontTextureRebuildCallback;

        Font() {}

        /// <summary>True when the font has the character.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool HasCharacter(char c);

        /// <summary>The material text of this font is drawn with.</summary>
        public extern Material material
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The names of the system fonts a dynamic font is looked up under, in order.</summary>
        public extern string[] fontNames
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>A copy of the font's character table; setting it replaces the table.</summary>
        public extern CharacterInfo[] characterInfo
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Renders the characters into the font texture at the size and style (0: the font's own) so that their information is there for the next layout.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void RequestCharactersInTexture(string characters, int size, int style);
        /// <summary>Renders the characters into the font texture at the size, default style.</summary>
        public void RequestCharactersInTexture(string characters, int size) { RequestCharactersInTexture(characters, size, 0); }
        /// <summary>Renders the characters into the font texture at the font's own size and default style.</summary>
        public void RequestCharactersInTexture(string characters) { RequestCharactersInTexture(characters, 0, 0); }

        /// <summary>The information of the character at the size and style (0: the font's own); false (info untouched) when the font has no such character in its texture.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool GetCharacterInfo(char ch, out CharacterInfo info, int size, int style);
        /// <summary>The information of the character at the size, default style; false (info untouched) when it is not in the texture.</summary>
        public bool GetCharacterInfo(char ch, out CharacterInfo info, int size) { return GetCharacterInfo(ch, out info, size, 0); }
        /// <summary>The information of the character at the font's own size and default style; false (info untouched) when it is not in the texture.</summary>
        public bool GetCharacterInfo(char ch, out CharacterInfo info) { return GetCharacterInfo(ch, out info, 0, 0); }

        /// <summary>The callback invoked after the font texture was rebuilt (its characters then move and text must be laid out again); null when none is set.</summary>
        public FontRebuildHandler RebuildCallbackGetter() { return m_FontTextureRebuildCallback; }
        /// <summary>Replaces the callback invoked after the font texture was rebuilt.</summary>
        public void RebuildCallbackSetter(FontRebuildHandler value) { m_FontTextureRebuildCallback = value; }

        // Called by the engine after the font's texture was rebuilt.
        void InvokeFontTextureRebuildCallback_Internal()
        {
            if (m_FontTextureRebuildCallback != null)
                m_FontTextureRebuildCallback();
        }
    }
}
