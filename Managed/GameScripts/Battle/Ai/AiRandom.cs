// The random draws of an actor's computer control, from a generator of its own so that no actor
// re-seeds the engine's global one; tests give a controller a generator that answers as they say.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class AiRandom
    {
        readonly System.Random generator;

        public AiRandom(int seed) { generator = new System.Random(seed); }

        // Seeded from the engine's generator once.
        public static AiRandom FromEngine() { return new AiRandom(TarnuEngine.Random.RandomRangeInt(1, 10000000)); }

        // From min up to but excluding max.
        public virtual float Range(float min, float max)
        {
            float drawn = (float)(min + generator.NextDouble() * (max - min));
            return drawn < max ? drawn : min;
        }

        // From min up to but excluding max; min when the range is empty.
        public virtual int RangeInt(int min, int max) { return max > min ? generator.Next(min, max) : min; }

        // A point of the unit disc, evenly spread.
        public virtual Vector2 UnitCircle()
        {
            double angle = generator.NextDouble() * 2.0 * Math.PI, radius = Math.Sqrt(generator.NextDouble());
            return new Vector2((float)(radius * Math.Cos(angle)), (float)(radius * Math.Sin(angle)));
        }
    }
}
