// Left, right, top and bottom margins held in a native record of four ints. A script's offset
// owns its record and frees it when collected; a view made by a GUIStyle of one of its records
// has the style as owner and leaves the record to it.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Offsets from the four edges of a rectangle (padding, margins, borders), held in a native record.</summary>
    public sealed class RectOffset
    {
        // Read by the engine by position: the record first.
        internal IntPtr m_Ptr;
        readonly GUIStyle m_SourceStyle;

        /// <summary>Offsets of 0 on all four edges in a new native record owned by this object.</summary>
        public RectOffset() { Init(); }

        // A view of one of the style's own records.
        internal RectOffset(GUIStyle owner, IntPtr record)
        {
            m_SourceStyle = owner;
            m_Ptr = record;
        }

        /// <summary>Frees the native record when this object owns it (not a view of a style's record).</summary>
        ~RectOffset()
        {
            if (m_SourceStyle == null)
                Cleanup();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Init();

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Cleanup();

        /// <summary>The offset from the left edge.</summary>
        public extern int left
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The offset from the right edge.</summary>
        public extern int right
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The offset from the top edge.</summary>
        public extern int top
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The offset from the bottom edge.</summary>
        public extern int bottom
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>left + right.</summary>
        public extern int horizontal { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>top + bottom.</summary>
        public extern int vertical { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The rectangle grown by the offsets: (x - left, y - top, width + left + right, height + top + bottom).</summary>
        public Rect Add(Rect rect)
        {
            Rect result;
            INTERNAL_CALL_Add(this, ref rect, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Add(RectOffset self, ref Rect rect, out Rect value);

        /// <summary>The rectangle shrunk by the offsets: (x + left, y + top, width - left - right, height - top - bottom).</summary>
        public Rect Remove(Rect rect)
        {
            Rect result;
            INTERNAL_CALL_Remove(this, ref rect, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Remove(RectOffset self, ref Rect rect, out Rect value);

        /// <summary>The left, right, top and bottom offsets in text.</summary>
        public override string ToString()
        {
            return TextFormatHelper.Format("RectOffset (l:{0} r:{1} t:{2} b:{3})", left, right, top, bottom);
        }
    }
}
