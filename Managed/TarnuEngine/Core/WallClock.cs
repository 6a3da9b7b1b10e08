// The current local date and time. Tests replace its source to step the GUI's repeat timing.
using System;

namespace TarnuEngine
{
    /// <summary>The current local date and time.</summary>
    public static class WallClock
    {
        static Func<DateTime> s_Source;

        /// <summary>The current local date and time (DateTime.Now unless a test replaced the source).</summary>
        public static DateTime NowGetter() { return s_Source != null ? s_Source() : DateTime.Now; }

        // Null restores the machine's clock.
        internal static void SetSource(Func<DateTime> source) { s_Source = source; }
    }
}
