// One touch of this frame as the platform records it: eight 32-bit words.
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    /// <summary>One touch of this frame as the platform records it: its finger id, position, movement, time step, tap count and phase.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct Touch
    {
#pragma warning disable 169, 649
        int m_FingerId;
        Vector2 m_Position;
        Vector2 m_PositionDelta;
        float m_TimeDelta;
        int m_TapCount;
        int m_Phase;
#pragma warning restore 169, 649

        /// <summary>The finger id: the same for one finger for as long as it touches.</summary>
        public int IdGetter() { return m_FingerId; }
        /// <summary>The touch's position in screen pixels, from the bottom left corner.</summary>
        public Vector2 PositionGetter() { return m_Position; }
        /// <summary>How far the touch moved since the last frame, in pixels.</summary>
        public Vector2 DeltaGetter() { return m_PositionDelta; }
        /// <summary>The touch's phase (0 began, 1 moved, 2 stationary, 3 ended, 4 cancelled).</summary>
        public int StateGetter() { return m_Phase; }
    }
}
