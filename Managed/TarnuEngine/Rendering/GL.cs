// Immediate-mode primitives of the graphics device: Begin a mode, submit texture coordinates and
// vertices, End draws them.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Immediate-mode drawing on the graphics device: Begin a primitive, submit texture coordinates and vertices, End draws them with the current material pass and matrices.</summary>
    public sealed class GL
    {
        /// <summary>The primitive mode of GL.Begin for lines: each pair of vertices is a line.</summary>
        public const int LINES = 1;
        /// <summary>The primitive mode of GL.Begin for triangles: each three vertices are a triangle.</summary>
        public const int TRIANGLES = 4;
        /// <summary>The primitive mode of GL.Begin for a triangle strip.</summary>
        public const int TRIANGLE_STRIP = 5;
        /// <summary>The primitive mode of GL.Begin for quads: each four vertices are a quad.</summary>
        public const int QUADS = 7;

        /// <summary>Adds a vertex (x, y, z) to the open primitive, with the current texture coordinate.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Vertex3(float x, float y, float z);
        /// <summary>Sets the texture coordinate (x, y, 0) of the following vertices on every texture unit.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void TexCoord2(float x, float y);
        /// <summary>Starts a primitive of the mode (LINES, TRIANGLES, TRIANGLE_STRIP or QUADS); any other mode raises TarnuException "Invalid mode for GL.Begin".</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Begin(int mode);
        /// <summary>Ends the primitive and draws the collected vertices.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void End();
    }
}
