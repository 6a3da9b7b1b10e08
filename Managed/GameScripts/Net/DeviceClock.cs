// The device's clocks and the frame time as the clock synchronisation reads them; the real one
// reads the system clock and the engine's frame delta.
using System;

namespace GameScripts.Net
{
    public interface IDeviceClock
    {
        // Tick counts of 100 ns since 0001-01-01, in UTC and in local time.
        long UtcTicks { get; }
        long LocalTicks { get; }
        // Seconds of the current frame.
        float DeltaTime { get; }
    }

    public sealed class DeviceClock : IDeviceClock
    {
        public long UtcTicks { get { return DateTime.UtcNow.Ticks; } }
        public long LocalTicks { get { return DateTime.Now.Ticks; } }
        public float DeltaTime { get { return TarnuEngine.Time.deltaTime; } }
    }
}
