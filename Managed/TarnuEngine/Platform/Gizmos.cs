// Editor-style debug drawing: the player accepts every call and draws nothing.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Editor-style debug drawing: the player accepts every call and draws nothing.</summary>
    public sealed class Gizmos
    {
        /// <summary>Does nothing.</summary>
        public Gizmos() {}

        /// <summary>Would draw a line from one point to another; does nothing in the player.</summary>
        public static void DrawLine(Vector3 from, Vector3 to) { INTERNAL_CALL_DrawLine(ref from, ref to); }
        /// <summary>Would draw a wire sphere of the radius around the centre; does nothing in the player.</summary>
        public static void DrawWireSphere(Vector3 center, float radius) { INTERNAL_CALL_DrawWireSphere(ref center, radius); }
        /// <summary>Would set the colour of later gizmos; does nothing in the player.</summary>
        public static void ColorSetter(Color value) { INTERNAL_set_color(ref value); }
        /// <summary>Would draw a texture into a screen rectangle; does nothing in the player.</summary>
        public static void DrawGUITexture(Rect screenRect, Texture texture) { DrawGUITexture(screenRect, texture, null); }
        /// <summary>Would draw a texture into a screen rectangle with a material; does nothing in the player.</summary>
        public static void DrawGUITexture(Rect screenRect, Texture texture, Material mat) { DrawGUITexture(screenRect, texture, 0, 0, 0, 0, mat); }
        /// <summary>Would draw a texture into a screen rectangle with borders and a material; does nothing in the player.</summary>
        public static void DrawGUITexture(Rect screenRect, Texture texture, int leftBorder, int rightBorder, int topBorder, int bottomBorder, Material mat)
        {
            INTERNAL_CALL_DrawGUITexture(ref screenRect, texture, leftBorder, rightBorder, topBorder, bottomBorder, mat);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_DrawLine(ref Vector3 from, ref Vector3 to);
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_DrawWireSphere(ref Vector3 center, float radius);
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_set_color(ref Color value);
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_DrawGUITexture(ref Rect screenRect, Texture texture, int leftBorder, int rightBorder,
                                                        int topBorder, int bottomBorder, Material mat);
    }
}
