// A render target, size only.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public sealed class RenderTexture : Texture
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetWidth(RenderTexture texture);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetHeight(RenderTexture texture);

        public override int height { get { return Internal_GetHeight(this); } }
        public override int width { get { return Internal_GetWidth(this); } }
    }
}
