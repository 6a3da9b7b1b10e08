// Where the animator stands in one state: the hashes of the state's name and tag, its normalised
// time and length, and whether it loops. Names compare through Animator.StringToHash.
namespace TarnuEngine
{
    /// <summary>Where the animator stands in one state: the hashes of the state's name and tag, its normalised time and length, and whether it loops.</summary>
    public struct AnimatorStateInfo
    {
#pragma warning disable 649
        int m_Name;
        float m_NormalizedTime;
        float m_Length;
        int m_Tag;
        int m_Loop;
#pragma warning restore 649

        /// <summary>Whether the state's name hash is the hash of the name.</summary>
        public bool MatchesName(string name) { return Animator.StringToHash(name) == m_Name; }

        /// <summary>Whether the state's tag hash is the hash of the tag.</summary>
        public bool MatchesTag(string tag) { return Animator.StringToHash(tag) == m_Tag; }

        /// <summary>The hash of the state's name (Animator.StringToHash).</summary>
        public int NameHashGetter() { return m_Name; }

        /// <summary>The time in the state, as a fraction of its length.</summary>
        public float NormalizedTimeGetter() { return m_NormalizedTime; }

        /// <summary>The state's length in seconds.</summary>
        public float LengthGetter() { return m_Length; }

        /// <summary>The hash of the state's tag (Animator.StringToHash).</summary>
        public int TagHashGetter() { return m_Tag; }

        /// <summary>Whether the state loops.</summary>
        public bool LoopGetter() { return m_Loop != 0; }
    }
}
