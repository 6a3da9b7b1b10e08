// The values a coroutine yields to say when it continues. The engine recognises them by class and
// reads the seconds of WaitForSeconds.
namespace TarnuEngine
{
    /// <summary>The base of the values a coroutine yields to say when it continues.</summary>
    public class CoroutineYield
    {
        /// <summary>Does nothing.</summary>
        public CoroutineYield() {}
    }

    /// <summary>Yielded by a coroutine to continue after the seconds.</summary>
    public sealed class WaitForSeconds : CoroutineYield
    {
        internal float m_Seconds;

        /// <summary>Continues after the seconds (stored unchanged, also when negative).</summary>
        public WaitForSeconds(float seconds) { m_Seconds = seconds; }
    }

    /// <summary>Yielded by a coroutine to continue after the next fixed-update step.</summary>
    public sealed class WaitForFixedUpdate : CoroutineYield
    {
    }

    /// <summary>Yielded by a coroutine to continue at the end of the frame, after rendering.</summary>
    public sealed class WaitForEndOfFrame : CoroutineYield
    {
    }
}
