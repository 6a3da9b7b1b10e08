// The text-editing settings a skin carries: the cursor's colour and blink period, and the
// selection colour.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The text-editing settings a skin carries: the cursor's colour and blink period, and the selection colour.</summary>
    [Serializable]
    public sealed class GUISettings
    {
        // Stored with the skin; nothing reads them.
#pragma warning disable 414
        [SerializeField] bool m_DoubleClickSelectsWord = true;
        [SerializeField] bool m_TripleClickSelectsLine = true;
#pragma warning restore 414
        [SerializeField] Color m_CursorColor = new Color(1, 1, 1, 1);
        [SerializeField] float m_CursorFlashSpeed = -1.0f;
        [SerializeField] Color m_SelectionColor = new Color(0.5f, 0.5f, 1, 1);

        /// <summary>Settings as a skin asset fills them.</summary>
        public GUISettings() { }

        /// <summary>The colour of the text cursor.</summary>
        public Color CursorColorGetter() { return m_CursorColor; }

        /// <summary>The blink period in seconds; a negative (or unset) period means the engine's default.</summary>
        public float CursorFlashSpeedGetter()
        {
            if (m_CursorFlashSpeed >= 0)
                return m_CursorFlashSpeed;
            return Internal_GetCursorFlashSpeed();
        }

        /// <summary>The colour behind selected text.</summary>
        public Color SelectionColorGetter() { return m_SelectionColor; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern float Internal_GetCursorFlashSpeed();
    }
}
