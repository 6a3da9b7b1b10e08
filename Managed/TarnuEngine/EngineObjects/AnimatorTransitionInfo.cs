// Where the animator stands in one transition: the hashes of its name and of the name the user
// gave it, and its normalised time. Names compare through Animator.StringToHash.
namespace TarnuEngine
{
    /// <summary>Where the animator stands in one transition: the hashes of its name and of the name the user gave it, and its normalised time.</summary>
    public struct AnimatorTransitionInfo
    {
#pragma warning disable 649
        int m_Name;
        int m_UserName;
        float m_NormalizedTime;
#pragma warning restore 649

        /// <summary>Whether the transition's name hash is the hash of the name.</summary>
        public bool MatchesName(string name) { return Animator.StringToHash(name) == m_Name; }

        /// <summary>Whether the hash of the user's name for the transition is the hash of the name.</summary>
        public bool MatchesUserName(string name) { return Animator.StringToHash(name) == m_UserName; }

        /// <summary>The hash of the transition's name (Animator.StringToHash).</summary>
        public int NameHashGetter() { return m_Name; }

        /// <summary>The hash of the name the user gave the transition (Animator.StringToHash).</summary>
        public int UserNameHashGetter() { return m_UserName; }

        /// <summary>The time in the transition, as a fraction of its length.</summary>
        public float NormalizedTimeGetter() { return m_NormalizedTime; }
    }
}
