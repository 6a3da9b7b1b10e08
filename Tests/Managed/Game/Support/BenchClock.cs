// A device clock that stands still until a test moves it, injected into the hub's server clock.
using GameScripts.Net;

namespace GameScreenBench
{
    public sealed class BenchClock : IDeviceClock
    {
        public long UtcTicks { get; set; }
        public long LocalTicks { get; set; }
        public float DeltaTime { get; set; }

        public void Advance(double seconds)
        {
            long ticks = (long)(seconds * 10000000.0);
            UtcTicks += ticks;
            LocalTicks += ticks;
            DeltaTime = (float)seconds;
        }
    }
}
