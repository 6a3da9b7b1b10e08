// Frames for the account services' tests: the engine's transfers pumped between script frames until
// a condition holds (at most ten seconds), and the waiting mask's state.
using System;
using GameScripts.Screens;
using UIKitTestSupport;
using WebTests;

namespace GameScreenBench
{
    public static class AccountRoad
    {
        public static bool RunUntil(Func<bool> done)
        {
            DateTime end = DateTime.UtcNow.AddSeconds(10);
            while (!done() && DateTime.UtcNow < end)
            {
                Downloads.Pump(10);
                ScriptedInput.Frame();
            }
            return done();
        }

        public static bool MaskShown { get { return WaitMask.maskObject != null && WaitMask.maskObject.activeSelf; } }
    }
}
