// One key of an animation curve, laid out as the native curve key (time, value, in slope, out
// slope).
namespace TarnuEngine
{
    public struct Keyframe
    {
        float m_Time;
        float m_Value;
        float m_InTangent;
        float m_OutTangent;

        public Keyframe(float time, float value)
        {
            m_Time = time;
            m_Value = value;
            m_InTangent = 0.0f;
            m_OutTangent = 0.0f;
        }

        public Keyframe(float time, float value, float inSlope, float outSlope)
        {
            m_Time = time;
            m_Value = value;
            m_InTangent = inSlope;
            m_OutTangent = outSlope;
        }

        public float TimeGetter() { return m_Time; }
        public float ValueGetter() { return m_Value; }
        public float InSlopeGetter() { return m_InTangent; }
        public void InSlopeSetter(float value) { m_InTangent = value; }
        public float OutSlopeGetter() { return m_OutTangent; }
        public void OutSlopeSetter(float value) { m_OutTangent = value; }
        // Keys carry no tangent mode in this build.
        public int TangentModeGetter() { return 0; }
        public void TangentModeSetter(int mode) {}
    }
}
