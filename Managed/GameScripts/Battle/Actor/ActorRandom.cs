// The actors' random draws, from the engine's generator unless a test installs its own.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public static class ActorRandom
    {
        static Func<int, int, int> source;

        // An integer in [min, max).
        public static int Range(int min, int max) { return source != null ? source(min, max) : EngineRange(min, max); }

        // Null restores the engine's generator.
        public static void Install(Func<int, int, int> draw) { source = draw; }

        static int EngineRange(int min, int max) { return TarnuEngine.Random.RandomRangeInt(min, max); }
    }
}
