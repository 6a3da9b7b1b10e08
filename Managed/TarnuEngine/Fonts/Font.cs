// A font asset: its names and character table, and for a dynamic font the rendering of characters
// into its texture on demand, with a callback when that texture is rebuilt (its characters then
// move and text must be laid out again).
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public delegate void FontRebuildHandler();

    public sealed class Font : Object
    {
        FontRebuildHandler m_FontTextureRebuildCallback;

        Font() {}

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool HasCharacter(char c);

        // The material text of this font is drawn with.
        public extern Material material
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern string[] fontNames
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern CharacterInfo[] characterInfo
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void RequestCharactersInTexture(string characters, int size, int style);
        public void RequestCharactersInTexture(string characters, int size) { RequestCharactersInTexture(characters, size, 0); }
        public void RequestCharactersInTexture(string characters) { RequestCharactersInTexture(characters, 0, 0); }

        // False (info untouched) when the font has no such character in its texture.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool GetCharacterInfo(char ch, out CharacterInfo info, int size, int style);
        public bool GetCharacterInfo(char ch, out CharacterInfo info, int size) { return GetCharacterInfo(ch, out info, size, 0); }
        public bool GetCharacterInfo(char ch, out CharacterInfo info) { return GetCharacterInfo(ch, out info, 0, 0); }

        public FontRebuildHandler RebuildCallbackGetter() { return m_FontTextureRebuildCallback; }
        public void RebuildCallbackSetter(FontRebuildHandler value) { m_FontTextureRebuildCallback = value; }

        // Called by the engine after the font's texture was rebuilt.
        void InvokeFontTextureRebuildCallback_Internal()
        {
            if (m_FontTextureRebuildCallback != null)
                m_FontTextureRebuildCallback();
        }
    }
}
