// Where the animator stands in one state: the hashes of the state's name and tag, its normalised
// time and length, and whether it loops. Names compare through Animator.StringToHash.
namespace TarnuEngine
{
    public struct AnimatorStateInfo
    {
#pragma warning disable 649
        int m_Name;
        float m_NormalizedTime;
        float m_Length;
        int m_Tag;
        int m_Loop;
#pragma warning restore 649

        public bool MatchesName(string name) { return Animator.StringToHash(name) == m_Name; }

        public bool MatchesTag(string tag) { return Animator.StringToHash(tag) == m_Tag; }

        public int NameHashGetter() { return m_Name; }

        public float NormalizedTimeGetter() { return m_NormalizedTime; }

        public float LengthGetter() { return m_Length; }

        public int TagHashGetter() { return m_Tag; }

        public bool LoopGetter() { return m_Loop != 0; }
    }
}
