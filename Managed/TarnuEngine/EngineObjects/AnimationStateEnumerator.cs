// Visits the states of an Animation in index order, re-reading their count at every step.
using System.Collections;

namespace TarnuEngine
{
    /// <summary>Visits the states of an Animation in index order, re-reading their count at every step.</summary>
    public sealed class AnimationStateEnumerator : IEnumerator
    {
        Animation m_Animation;
        int m_Index = -1;

        internal AnimationStateEnumerator(Animation animation) { m_Animation = animation; }

        /// <summary>The state at the current index; before the first MoveNext or after the last it raises TarnuException "Animation State out of bounds!".</summary>
        public object Current { get { return m_Animation.GetStateAtIndex(m_Index); } }

        /// <summary>Steps to the next state; false when there is none.</summary>
        public bool MoveNext()
        {
            int count = m_Animation.GetStateCount();
            m_Index++;
            return m_Index < count;
        }

        /// <summary>Goes back to before the first state.</summary>
        public void Reset() { m_Index = -1; }
    }
}
