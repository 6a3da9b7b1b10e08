// The engine's clock, frame counter and random range as the data models read them; tests put their
// own functions in place and UseEngine puts the engine's back.
using System;
using TarnuEngine;

namespace GameScripts.GameData
{
    public static class GameDataClock
    {
        public static Func<float> time;
        public static Func<float> deltaTime;
        public static Func<int> frameCount;
        // An integer in [min, max), max excluded.
        public static Func<int, int, int> range;

        static GameDataClock() { UseEngine(); }

        public static void UseEngine()
        {
            time = () => Time.time;
            deltaTime = () => Time.deltaTime;
            frameCount = () => Time.frameCount;
            range = TarnuEngine.Random.RangeInt;
        }
    }
}
