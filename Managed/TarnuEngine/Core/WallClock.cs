// The current local date and time.
using System;

namespace TarnuEngine
{
    public static class WallClock
    {
        public static DateTime NowGetter() { return DateTime.Now; }
    }
}
