// Where the animator stands in one transition: the hashes of its name and of the name the user
// gave it, and its normalised time. Names compare through Animator.StringToHash.
namespace TarnuEngine
{
    public struct AnimatorTransitionInfo
    {
#pragma warning disable 649
        int m_Name;
        int m_UserName;
        float m_NormalizedTime;
#pragma warning restore 649

        public bool MatchesName(string name) { return Animator.StringToHash(name) == m_Name; }

        public bool MatchesUserName(string name) { return Animator.StringToHash(name) == m_UserName; }

        public int NameHashGetter() { return m_Name; }

        public int UserNameHashGetter() { return m_UserName; }

        public float NormalizedTimeGetter() { return m_NormalizedTime; }
    }
}
