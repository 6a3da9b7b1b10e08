// A clip and the weight it plays with.
namespace TarnuEngine
{
    /// <summary>A clip and the weight it plays with.</summary>
    public struct AnimationInfo
    {
#pragma warning disable 649
        AnimationClip m_Clip;
        float m_Weight;
#pragma warning restore 649

        /// <summary>The clip.</summary>
        public AnimationClip ClipGetter() { return m_Clip; }

        /// <summary>The weight the clip plays with, from 0 to 1.</summary>
        public float WeightGetter() { return m_Weight; }
    }
}
