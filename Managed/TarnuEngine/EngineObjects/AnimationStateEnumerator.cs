// Visits the states of an Animation in index order, re-reading their count at every step.
using System.Collections;

namespace TarnuEngine
{
    public sealed class AnimationStateEnumerator : IEnumerator
    {
        Animation m_Animation;
        int m_Index = -1;

        internal AnimationStateEnumerator(Animation animation) { m_Animation = animation; }

        public object Current { get { return m_Animation.GetStateAtIndex(m_Index); } }

        public bool MoveNext()
        {
            int count = m_Animation.GetStateCount();
            m_Index++;
            return m_Index < count;
        }

        public void Reset() { m_Index = -1; }
    }
}
