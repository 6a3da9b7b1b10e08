// The game state's hold on the clock synchronisation, and the server's time stamp of message 10105.
using System;

namespace GameScripts.Net
{
    public class ServerClock
    {
        public const long DefaultServerStamp = long.MaxValue;

        readonly ClockSync clock; // clockSync
        long serverStamp = DefaultServerStamp;

        public ServerClock(Action<long> sendClientTime) : this(new DeviceClock(), sendClientTime) {}

        public ServerClock(IDeviceClock device, Action<long> sendClientTime)
        {
            clock = new ClockSync(device, sendClientTime);
        }

        public void Reset() { clock.Reset(); }
        public void Update() { clock.Update(); }

        public ClockSync GetClock() { return clock; }
        public long GetServerStamp() { return serverStamp; }
        public void SetServerStamp(long stamp) { serverStamp = stamp; }
    }
}
