// One key of an animation curve, laid out as the native curve key (time, value, in slope, out
// slope).
namespace TarnuEngine
{
    /// <summary>A key of an animation curve: time, value and the in and out slopes.</summary>
    public struct Keyframe
    {
        float m_Time;
        float m_Value;
        float m_InTangent;
        float m_OutTangent;

        /// <summary>A key at the time with the value; both slopes 0.</summary>
        public Keyframe(float time, float value)
        {
            m_Time = time;
            m_Value = value;
            m_InTangent = 0.0f;
            m_OutTangent = 0.0f;
        }

        /// <summary>A key at the time with the value and the two slopes.</summary>
        public Keyframe(float time, float value, float inSlope, float outSlope)
        {
            m_Time = time;
            m_Value = value;
            m_InTangent = inSlope;
            m_OutTangent = outSlope;
        }

        /// <summary>The key's time.</summary>
        public float TimeGetter() { return m_Time; }
        /// <summary>The key's value.</summary>
        public float ValueGetter() { return m_Value; }
        /// <summary>The slope of the curve arriving at the key.</summary>
        public float InSlopeGetter() { return m_InTangent; }
        /// <summary>Sets the slope of the curve arriving at the key.</summary>
        public void InSlopeSetter(float value) { m_InTangent = value; }
        /// <summary>The slope of the curve leaving the key.</summary>
        public float OutSlopeGetter() { return m_OutTangent; }
        /// <summary>Sets the slope of the curve leaving the key.</summary>
        public void OutSlopeSetter(float value) { m_OutTangent = value; }
        /// <summary>Always 0: keys carry no tangent mode in this build.</summary>
        public int TangentModeGetter() { return 0; }
        /// <summary>Does nothing: keys carry no tangent mode in this build.</summary>
        public void TangentModeSetter(int mode) {}
    }
}
