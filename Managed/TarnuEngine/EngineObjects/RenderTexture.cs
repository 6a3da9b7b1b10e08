// A render target, size only. Its compiled members come with the meshes.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public sealed class RenderTexture : Texture
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetWidth(RenderTexture texture);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetHeight(RenderTexture texture);
    }
}
