// The values a coroutine yields to say when it continues. The engine recognises them by class and
// reads the seconds of WaitForSeconds.
namespace TarnuEngine
{
    public class CoroutineYield
    {
        public CoroutineYield() {}
    }

    public sealed class WaitForSeconds : CoroutineYield
    {
        internal float m_Seconds;

        public WaitForSeconds(float seconds) { m_Seconds = seconds; }
    }

    public sealed class WaitForFixedUpdate : CoroutineYield
    {
    }

    public sealed class WaitForEndOfFrame : CoroutineYield
    {
    }
}
