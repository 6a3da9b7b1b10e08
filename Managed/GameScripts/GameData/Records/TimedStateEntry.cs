// One server-driven countdown: its full length and the seconds left, and whether it is active
// (state 1). Other state numbers are kept as sent and count as not active.
using TarnuEngine;

namespace GameScripts.GameData
{
    public class TimedStateEntry
    {
        public double total;
        public double remaining;
        public int state;

        public bool IsActive() { return state == 1; }

        public double GetRemaining() { return remaining; }

        public double GetTotal() { return total; }

        public void Tick() { Tick(Time.deltaTime); }

        // One frame of countdown; a state whose time is up falls to 0 (remaining is not clamped).
        public void Tick(double deltaTime)
        {
            if (!(remaining > 0))
                return;
            remaining -= deltaTime;
            if (remaining <= 0)
                state = 0;
        }

        public void SetFull(long remaining, int state, long total)
        {
            this.remaining = remaining;
            this.state = state;
            this.total = total;
        }

        public void SetSimple(long length, int state)
        {
            remaining = length;
            total = length;
            this.state = state;
        }
    }
}
