// Immediate-mode primitives of the graphics device: Begin a mode, submit texture coordinates and
// vertices, End draws them.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public sealed class GL
    {
        public const int LINES = 1;
        public const int TRIANGLES = 4;
        public const int TRIANGLE_STRIP = 5;
        public const int QUADS = 7;

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Vertex3(float x, float y, float z);
        // The coordinate (x, y, 0) on every texture unit.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void TexCoord2(float x, float y);
        // Raises TarnuException "Invalid mode for GL.Begin" for any mode but the four above.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Begin(int mode);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void End();
    }
}
