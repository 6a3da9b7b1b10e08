// The base of textures: size and texel size.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The base of textures: their size in pixels and the size of one texel.</summary>
    public class Texture : Object
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetWidth(Texture texture);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetHeight(Texture texture);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_GetTexelSize(Texture texture, out Vector2 output);

        /// <summary>The texture's height in pixels.</summary>
        public virtual int HeightGetter() { return Internal_GetHeight(this); }
        /// <summary>The texture's width in pixels.</summary>
        public virtual int WidthGetter() { return Internal_GetWidth(this); }

        /// <summary>The size of one texel in texture coordinates.</summary>
        public Vector2 TexelSizeGetter()
        {
            Vector2 size;
            Internal_GetTexelSize(this, out size);
            return size;
        }
    }
}
