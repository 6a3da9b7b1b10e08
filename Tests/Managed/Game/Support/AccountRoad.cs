// Frames for the account services' tests: the engine's transfers pumped between script frames until
// a condition holds (at most thirty seconds), and the waiting mask's state.
using System;
using System.Diagnostics;
using GameScripts.Screens;
using UIKitTestSupport;
using WebTests;

namespace GameScreenBench
{
    public static class AccountRoad
    {
        // Each frame moves the engine's real time on by the wall time it took: the requests' time-outs
        // then measure the loopback peer's real time. A fixed step per frame ran them out long before
        // a TLS handshake ended on a loaded machine, where frames are fast and the handshake slow.
        public static bool RunUntil(Func<bool> done)
        {
            Stopwatch clock = Stopwatch.StartNew();
            double last = 0.0;
            while (!done() && clock.Elapsed.TotalSeconds < 30.0)
            {
                Downloads.Pump(10);
                double now = clock.Elapsed.TotalSeconds;
                ScriptedInput.Frame(now - last);
                last = now;
            }
            return done();
        }

        public static bool MaskShown { get { return WaitMask.maskObject != null && WaitMask.maskObject.activeSelf; } }
    }
}
