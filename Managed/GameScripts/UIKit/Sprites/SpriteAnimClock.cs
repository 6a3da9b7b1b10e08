// The smoothed frame time that the sprite players and graph nodes advance by: the engine's
// smoothDeltaTime, or a test's sequence when one is installed.
using System;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public static class SpriteAnimClock
    {
        static Func<float> source;

        public static float SmoothDeltaTime { get { return source != null ? source() : Time.smoothDeltaTime; } }

        // Null restores the engine's clock.
        public static void Install(Func<float> clock) { source = clock; }
    }
}
