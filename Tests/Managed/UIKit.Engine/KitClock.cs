// The engine's clock as the kit's tests step it: real time moves only when a test moves it, and
// frames of the player loop run on demand (batch mode, no drawing).
using System.Runtime.InteropServices;
using TarnuEngine;

namespace UIKitEngineTests
{
    public static class KitClock
    {
        [DllImport("__Internal")] static extern double TarnuTestHost_AdvanceRealtime(double seconds);
        [DllImport("__Internal")] static extern int TarnuTestHost_RunFrame();

        // The stepped clock installed and the time manager's two start-up frames behind us, so
        // that every later frame advances by the real step times the time scale.
        public static void Start()
        {
            TarnuTestHost_AdvanceRealtime(0.0);
            Time.timeScale = 1.0f;
            TarnuTestHost_RunFrame();
            TarnuTestHost_RunFrame();
        }

        public static void Stop()
        {
            TarnuTestHost_AdvanceRealtime(0.0);
            Time.timeScale = 1.0f;
        }

        public static void Advance(double seconds) { TarnuTestHost_AdvanceRealtime(seconds); }

        // Real time moves on by the seconds, then one frame runs.
        public static void Frame(double seconds)
        {
            TarnuTestHost_AdvanceRealtime(seconds);
            TarnuTestHost_RunFrame();
        }

        public static void Frames(int count, double seconds)
        {
            for (int i = 0; i < count; ++i)
                Frame(seconds);
        }
    }
}
