// An actor's gauge: its maximum, its current value and the area group its actor belongs to.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ActorGaugeComponent : MonoBehaviour
    {
        public int maximum;
        public int current;
        public int groupNumber;

        public int GetCurrent() { return current; }

        // What the gauge has lost: the maximum minus the current value.
        public long GetLost() { return (long)maximum - current; }
    }
}
