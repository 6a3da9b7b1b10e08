// A device clock the test moves and a sender that records the time requests, around one ClockSync;
// shared by the plain and the engine-hosted network tests.
using System;
using System.Collections.Generic;
using GameScripts.Net;

namespace GameNetUnitTests
{
    public class TestClock : IDeviceClock
    {
        public long utc = new DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind.Utc).Ticks;
        public long local = new DateTime(2024, 5, 1, 20, 0, 0).Ticks;
        public float delta = 0.02f;
        public long UtcTicks { get { return utc; } }
        public long LocalTicks { get { return local; } }
        public float DeltaTime { get { return delta; } }
    }

    public class ClockBench
    {
        public readonly TestClock device = new TestClock();
        public readonly List<long> sent = new List<long>();
        public readonly ClockSync clock;

        public ClockBench() { clock = new ClockSync(device, sent.Add); }

        // Frames of the given length until the given seconds have passed.
        public void Run(float seconds, float frame = 0.25f)
        {
            device.delta = frame;
            for (float t = 0f; t < seconds - 1e-4f; t += frame)
            {
                device.utc += (long)(frame * 1e7);
                clock.Update();
            }
        }

        // Answers the last request after the given round trip, the server being at serverMs.
        public void Answer(long serverMs, long roundTripTicks)
        {
            device.utc = sent[sent.Count - 1] + roundTripTicks;
            clock.OnSyncResponse(serverMs, sent[sent.Count - 1]);
        }
    }
}
