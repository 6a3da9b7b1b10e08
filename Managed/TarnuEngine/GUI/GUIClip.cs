// The managed front of the native clip stack of the GUI: clip rectangles with their scroll and
// render offsets, conversions between clipped and unclipped GUI space, and the GUI matrix.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public static class GUIClip
    {
        public static void Push(Rect screenRect, Vector2 scrollOffset, Vector2 renderOffset, bool resetOffset)
        {
            INTERNAL_CALL_Push(ref screenRect, ref scrollOffset, ref renderOffset, resetOffset);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Push(ref Rect screenRect, ref Vector2 scrollOffset, ref Vector2 renderOffset, bool resetOffset);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Pop();

        public static Vector2 Unclip(Vector2 pos)
        {
            Unclip(ref pos);
            return pos;
        }

        public static void Unclip(ref Vector2 pos) { INTERNAL_CALL_Unclip_Vector2(ref pos); }

        public static Rect Unclip(Rect rect)
        {
            Unclip(ref rect);
            return rect;
        }

        public static void Unclip(ref Rect rect) { INTERNAL_CALL_Unclip_Rect(ref rect); }

        public static Vector2 Clip(Vector2 absolutePos)
        {
            Clip(ref absolutePos);
            return absolutePos;
        }

        public static void Clip(ref Vector2 absolutePos) { INTERNAL_CALL_Clip_Vector2(ref absolutePos); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Unclip_Vector2(ref Vector2 pos);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Unclip_Rect(ref Rect rect);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Clip_Vector2(ref Vector2 absolutePos);

        public static Matrix4x4 GetMatrix()
        {
            Matrix4x4 matrix;
            GetMatrix(out matrix);
            return matrix;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void GetMatrix(out Matrix4x4 matrix);

        // A matrix without an inverse is refused (and logged) by the engine.
        public static void SetMatrix(Matrix4x4 m) { INTERNAL_CALL_SetMatrix(ref m); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_SetMatrix(ref Matrix4x4 m);
    }
}
