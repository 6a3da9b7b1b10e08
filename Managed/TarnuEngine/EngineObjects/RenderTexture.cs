// A render target, size only.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A texture that cameras render into; scripts read its size.</summary>
    public sealed class RenderTexture : Texture
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetWidth(RenderTexture texture);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetHeight(RenderTexture texture);

        /// <summary>The render texture's height in pixels.</summary>
        public override int HeightGetter() { return Internal_GetHeight(this); }
        /// <summary>The render texture's width in pixels.</summary>
        public override int WidthGetter() { return Internal_GetWidth(this); }
    }
}
