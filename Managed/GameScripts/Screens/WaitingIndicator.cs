// The shared waiting indicator shown while a request is under way: shown for a number of seconds,
// hidden again when the answer comes or the time is up. The waiting mask's screen draws it from the
// state kept here.
using TarnuEngine;

namespace GameScripts.Screens
{
    public static class WaitingIndicator
    {
        public static bool visible;
        public static float seconds;
        public static bool blocking;

        public static void Show(float forSeconds, bool block)
        {
            visible = true;
            seconds = forSeconds;
            blocking = block;
        }

        public static void Hide()
        {
            visible = false;
            seconds = 0f;
        }

        // Once per frame: the indicator hides itself when its time is up.
        public static void Tick(float deltaTime)
        {
            if (!visible)
                return;
            seconds -= deltaTime;
            if (seconds <= 0f)
                Hide();
        }
    }
}
