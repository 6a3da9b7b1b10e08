// One interaction state of a GUI style: a background texture and a text colour in a native record.
// A script's state owns its record; a view of one of a style's states keeps that style alive and
// leaves the record to it.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>One state of a GUI style (normal, hover, active, focused, and their on forms): its background and text colour.</summary>
    public sealed class GUIStyleState
    {
        // Read by the engine by position: the record first.
        internal IntPtr m_Ptr;
        readonly GUIStyle m_SourceStyle;

        /// <summary>A state of its own, with no background and black text.</summary>
        public GUIStyleState() { Init(); }

        internal GUIStyleState(GUIStyle source, IntPtr record)
        {
            m_SourceStyle = source;
            m_Ptr = record;
        }

        /// <summary>Frees the state's record when it owns it (not a view of a style's state).</summary>
        ~GUIStyleState()
        {
            if (m_SourceStyle == null)
                Cleanup();
        }

        /// <summary>Sets the text colour of the state.</summary>
        public void TextColorSetter(Color value) { INTERNAL_set_textColor(ref value); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Init();

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Cleanup();

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void INTERNAL_set_textColor(ref Color value);
    }
}
