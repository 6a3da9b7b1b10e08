// The smoothed frame time that the sprite players and graph nodes advance by: the engine's
// smoothDeltaTime, or a test's or benchmark's clock when one is installed.
using System;
using System.Runtime.CompilerServices;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public static class SpriteAnimClock
    {
        static Func<float> source;

        public static float SmoothDeltaTime { get { return source != null ? source() : EngineSmoothDeltaTime(); } }

        // Null restores the engine's clock.
        public static void Install(Func<float> clock) { source = clock; }

        // Apart, so that code running outside the engine with a clock installed never compiles the
        // engine's internal call.
        [MethodImpl(MethodImplOptions.NoInlining)]
        static float EngineSmoothDeltaTime() { return Time.smoothDeltaTime; }
    }
}
