// The managed front of the native clip stack of the GUI: clip rectangles with their scroll and
// render offsets, conversions between clipped and unclipped GUI space, and the GUI matrix.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The GUI's clip stack: clip rectangles with their scroll and render offsets, conversions between clipped (local) and unclipped (screen) GUI space, and the GUI matrix.</summary>
    public static class GUIClip
    {
        /// <summary>Pushes a clip rectangle: the GUI draws and hit-tests relative to its origin plus the scroll offset, clipped to it; resetOffset starts the offsets afresh.</summary>
        public static void Push(Rect screenRect, Vector2 scrollOffset, Vector2 renderOffset, bool resetOffset)
        {
            INTERNAL_CALL_Push(ref screenRect, ref scrollOffset, ref renderOffset, resetOffset);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Push(ref Rect screenRect, ref Vector2 scrollOffset, ref Vector2 renderOffset, bool resetOffset);

        /// <summary>Pops the innermost clip rectangle.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Pop();

        /// <summary>The point converted from the innermost clip's local space to screen space.</summary>
        public static Vector2 Unclip(Vector2 pos)
        {
            Unclip(ref pos);
            return pos;
        }

        /// <summary>Converts the point in place from the innermost clip's local space to screen space.</summary>
        public static void Unclip(ref Vector2 pos) { INTERNAL_CALL_Unclip_Vector2(ref pos); }

        /// <summary>The rectangle converted from the innermost clip's local space to screen space.</summary>
        public static Rect Unclip(Rect rect)
        {
            Unclip(ref rect);
            return rect;
        }

        /// <summary>Converts the rectangle in place from the innermost clip's local space to screen space.</summary>
        public static void Unclip(ref Rect rect) { INTERNAL_CALL_Unclip_Rect(ref rect); }

        /// <summary>The point converted from screen space to the innermost clip's local space.</summary>
        public static Vector2 Clip(Vector2 absolutePos)
        {
            Clip(ref absolutePos);
            return absolutePos;
        }

        /// <summary>Converts the point in place from screen space to the innermost clip's local space.</summary>
        public static void Clip(ref Vector2 absolutePos) { INTERNAL_CALL_Clip_Vector2(ref absolutePos); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Unclip_Vector2(ref Vector2 pos);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Unclip_Rect(ref Rect rect);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Clip_Vector2(ref Vector2 absolutePos);

        /// <summary>The GUI matrix.</summary>
        public static Matrix4x4 GetMatrix()
        {
            Matrix4x4 matrix;
            GetMatrix(out matrix);
            return matrix;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void GetMatrix(out Matrix4x4 matrix);

        /// <summary>Sets the GUI matrix; a matrix without an inverse is refused (and logged) by the engine.</summary>
        public static void SetMatrix(Matrix4x4 m) { INTERNAL_CALL_SetMatrix(ref m); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_SetMatrix(ref Matrix4x4 m);
    }
}
