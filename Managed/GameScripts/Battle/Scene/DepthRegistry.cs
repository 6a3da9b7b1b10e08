// Interface draw depths that no two holders use at once: a head bar takes the lowest free depth at
// or above its actor's y and gives it back when it moves or goes away. The taken depths are
// forgotten on every scene load, so depths of bars destroyed without giving theirs back do not stay
// taken for the rest of the run.
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public static class DepthRegistry
    {
        static readonly HashSet<int> takenDepths = new HashSet<int>();

        // The lowest depth at or above start that is free; it is taken from now on.
        public static int Acquire(int start)
        {
            int depth = start;
            while (takenDepths.Contains(depth))
                depth++;
            takenDepths.Add(depth);
            return depth;
        }

        // A depth that is not taken is ignored.
        public static void Release(int depth) { takenDepths.Remove(depth); }

        public static bool IsTaken(int depth) { return takenDepths.Contains(depth); }

        // Run on every scene load.
        public static void Reset() { takenDepths.Clear(); }
    }
}
