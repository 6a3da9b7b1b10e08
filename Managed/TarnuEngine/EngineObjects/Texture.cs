// The base of textures: size and texel size. Its compiled members come with the meshes.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class Texture : Object
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetWidth(Texture texture);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int Internal_GetHeight(Texture texture);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_GetTexelSize(Texture texture, out Vector2 output);
    }
}
