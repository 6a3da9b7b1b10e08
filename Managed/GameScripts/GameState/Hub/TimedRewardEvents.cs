// The timed reward's server reports: the progress text (value ";" milestone ":" state, ...), a
// second report that carries nothing the panel uses, and the seconds until the next claim. The
// message handlers raise them; the timed reward panel follows them while it is shown.
using System;

namespace GameScripts.GameState
{
    public static class TimedRewardEvents
    {
        static Action<string> progressText;
        static Action eventB;
        static Action<float> countdown;

        public static void AddProgressText(Action<string> handler) { progressText += handler; }
        public static void AddEventB(Action handler) { eventB += handler; }
        public static void AddCountdown(Action<float> handler) { countdown += handler; }
        public static void RemoveProgressText(Action<string> handler) { progressText -= handler; }
        public static void RemoveEventB(Action handler) { eventB -= handler; }
        public static void RemoveCountdown(Action<float> handler) { countdown -= handler; }

        public static void RaiseProgressText(string text) { if (progressText != null) progressText(text); }
        public static void RaiseEventB() { if (eventB != null) eventB(); }
        public static void RaiseCountdown(float seconds) { if (countdown != null) countdown(seconds); }
    }
}
