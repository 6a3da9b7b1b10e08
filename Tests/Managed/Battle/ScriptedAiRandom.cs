// A generator for the actors' computer control that answers the draws a test queues, in order, and
// falls back to a seeded generator once they are used up; it records the ranges asked.
using System.Collections.Generic;
using GameScripts.Battle;
using TarnuEngine;

namespace BattleTests
{
    public class ScriptedAiRandom : AiRandom
    {
        public readonly Queue<float> floats = new Queue<float>();
        public readonly Queue<int> ints = new Queue<int>();
        public readonly Queue<Vector2> points = new Queue<Vector2>();
        public readonly List<string> asked = new List<string>();

        public ScriptedAiRandom(int seed = 7) : base(seed) {}

        public override float Range(float min, float max)
        {
            asked.Add("Range " + min + " " + max);
            return floats.Count > 0 ? floats.Dequeue() : base.Range(min, max);
        }

        public override int RangeInt(int min, int max)
        {
            asked.Add("RangeInt " + min + " " + max);
            return ints.Count > 0 ? ints.Dequeue() : base.RangeInt(min, max);
        }

        public override Vector2 UnitCircle() { return points.Count > 0 ? points.Dequeue() : base.UnitCircle(); }
    }
}
