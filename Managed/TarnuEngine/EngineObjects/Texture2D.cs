// A 2D texture that scripts can create and whose pixels they can read and write. A texture made
// with a size only is format 5 with mipmaps.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A texture of pixels: loaded from the data, or made by a script and filled pixel by pixel, then uploaded with Apply.</summary>
    public sealed class Texture2D : Texture
    {
        /// <summary>Makes an empty texture of the given size in 32-bit colour (ARGB32) with mipmaps.</summary>
        public Texture2D(int width, int height) { Internal_Create(this, width, height, 5, true, false); }
        /// <summary>Makes an empty texture of the given size and pixel format (5 ARGB32, 4 RGBA32, 3 RGB24, 1 Alpha8).</summary>
        public Texture2D(int width, int height, int format, bool mipmap) { Internal_Create(this, width, height, format, mipmap, false); }
        /// <summary>Makes an empty texture of the given size and pixel format; linear textures are not colour-corrected.</summary>
        public Texture2D(int width, int height, int format, bool mipmap, bool linear) { Internal_Create(this, width, height, format, mipmap, linear); }

        /// <summary>Sets one pixel (call Apply to upload).</summary>
        public void SetPixel(int x, int y, Color color) { INTERNAL_CALL_SetPixel(this, x, y, ref color); }
        /// <summary>Sets a block of pixels, row by row from the bottom left (call Apply to upload).</summary>
        public void SetPixels(int x, int y, int blockWidth, int blockHeight, Color[] colors) { SetPixels(x, y, blockWidth, blockHeight, colors, 0); }
        /// <summary>Sets every pixel of the texture from 32-bit colours (call Apply to upload).</summary>
        public void SetPixels32(Color32[] colors) { SetPixels32(colors, 0); }
        /// <summary>A block of pixels, row by row from the bottom left.</summary>
        public Color[] GetPixels(int x, int y, int blockWidth, int blockHeight) { return GetPixels(x, y, blockWidth, blockHeight, 0); }
        /// <summary>Every pixel of the texture as 32-bit colours.</summary>
        public Color32[] GetPixels32() { return GetPixels32(0); }
        /// <summary>Uploads the pixels set since the last upload, rebuilding the mipmaps.</summary>
        public void Apply() { Apply(true, false); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_Create(Texture2D self, int width, int height, int format, bool mipmap, bool linear);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_SetPixel(Texture2D self, int x, int y, ref Color color);

        /// <summary>Sets a block of pixels of a mipmap level, row by row from the bottom left.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetPixels(int x, int y, int blockWidth, int blockHeight, Color[] colors, int miplevel);
        /// <summary>Sets every pixel of a mipmap level from 32-bit colours.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetPixels32(Color32[] colors, int miplevel);
        /// <summary>A block of pixels of a mipmap level, row by row from the bottom left.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Color[] GetPixels(int x, int y, int blockWidth, int blockHeight, int miplevel);
        /// <summary>Every pixel of a mipmap level as 32-bit colours.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Color32[] GetPixels32(int miplevel);
        /// <summary>Uploads the pixels set since the last upload; makeNoLongerReadable frees the CPU copy.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Apply(bool updateMipmaps, bool makeNoLongerReadable);
    }
}
