// One touch of this frame as the platform records it: eight 32-bit words.
using System.Runtime.InteropServices;

namespace TarnuEngine
{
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

        public int IdGetter() { return m_FingerId; }
        public Vector2 PositionGetter() { return m_Position; }
        public Vector2 DeltaGetter() { return m_PositionDelta; }
        public int StateGetter() { return m_Phase; }
    }
}
