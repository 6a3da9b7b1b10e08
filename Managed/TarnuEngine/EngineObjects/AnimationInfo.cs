// A clip and the weight it plays with.
namespace TarnuEngine
{
    public struct AnimationInfo
    {
#pragma warning disable 649
        AnimationClip m_Clip;
        float m_Weight;
#pragma warning restore 649

        public AnimationClip ClipGetter() { return m_Clip; }

        public float WeightGetter() { return m_Weight; }
    }
}
