// Drawing a texture into a screen rectangle (pixels) with the GUI texture material or a given one;
// non-zero borders keep their pixel size while the middle stretches.
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    /// <summary>Draws a texture into a screen rectangle (in pixels) with the GUI texture material or a given one; non-zero borders keep their pixel size while the middle stretches.</summary>
    public sealed class Graphics
    {
        // Also filled by the GUI's texture controls.
        [StructLayout(LayoutKind.Sequential)]
        internal struct InternalDrawTextureArguments
        {
            public Rect screenRect;
            public Texture texture;
            public Rect sourceRect;
            public int leftBorder;
            public int rightBorder;
            public int topBorder;
            public int bottomBorder;
            public Color32 color;
            public Material mat;
        }

        /// <summary>Draws the whole texture into the screen rectangle, without borders, with the GUI texture material.</summary>
        public static void DrawTexture(Rect screenRect, Texture texture)
        {
            DrawTexture(screenRect, texture, 0, 0, 0, 0, null);
        }

        /// <summary>Draws the whole texture into the screen rectangle with the given borders (pixels kept unstretched at each edge) and material (null: the GUI texture material).</summary>
        public static void DrawTexture(Rect screenRect, Texture texture, int leftBorder, int rightBorder, int topBorder,
                                       int bottomBorder, Material mat)
        {
            DrawTexture(screenRect, texture, new Rect(0, 0, 1, 1), leftBorder, rightBorder, topBorder, bottomBorder,
                        new Color(0.5f, 0.5f, 0.5f, 0.5f), mat);
        }

        /// <summary>Draws the source rectangle of the texture (in texture coordinates 0 to 1) into the screen rectangle with the given borders, colour and material (null: the GUI texture material).</summary>
        public static void DrawTexture(Rect screenRect, Texture texture, Rect sourceRect, int leftBorder, int rightBorder,
                                       int topBorder, int bottomBorder, Color color, Material mat)
        {
            InternalDrawTextureArguments arguments = new InternalDrawTextureArguments();
            arguments.screenRect = screenRect;
            arguments.texture = texture;
            arguments.sourceRect = sourceRect;
            arguments.leftBorder = leftBorder;
            arguments.rightBorder = rightBorder;
            arguments.topBorder = topBorder;
            arguments.bottomBorder = bottomBorder;
            arguments.color = color;
            arguments.mat = mat;
            DrawTexture(ref arguments);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void DrawTexture(ref InternalDrawTextureArguments arguments);
    }
}
