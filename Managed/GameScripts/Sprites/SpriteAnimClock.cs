// The smoothed frame time that the sprite players and graph nodes advance by: the engine's
// smoothDeltaTime, or the fixed frame time that a test or benchmark installs. A plain field rather
// than a callback, so that a read costs no call while one is installed.
using System.Runtime.CompilerServices;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public static class SpriteAnimClock
    {
        static bool installed;
        static float installedSeconds;

        public static float SmoothDeltaTime
        {
            [MethodImpl(MethodImplOptions.AggressiveInlining)]
            get
            {
                if (installed)
                    return installedSeconds;
                return EngineSmoothDeltaTime();
            }
        }

        // Every read answers the seconds until the next Install or Uninstall.
        public static void Install(float seconds)
        {
            installedSeconds = seconds;
            installed = true;
        }

        // The engine's clock again.
        public static void Uninstall() { installed = false; }

        // Apart, so that code running outside the engine with a clock installed never compiles the
        // engine's internal call.
        [MethodImpl(MethodImplOptions.NoInlining)]
        static float EngineSmoothDeltaTime() { return Time.smoothDeltaTime; }
    }
}
