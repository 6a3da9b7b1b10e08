// One line an actor can say, a row of the speech-line table, and the weighted pick over a list of
// them.
using System;
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public class SpeechLine : PojoBase
    {
        // An empty text shows nothing.
        public string lineText;
        public int lineValue;
        public int weight;
        // Shown for this many seconds; 0 or less shows nothing.
        public int durationSeconds;
        // 2: an event line; any other value: a line said from time to time.
        public int lineKind;

        // Picks never measure against less than this total, so light lists are often silent.
        public const int MinimumTotal = 10000;

        // Sorts the list by weight, draws up to its total (at least MinimumTotal) and returns the first
        // line whose running sum reaches the draw; null when none does. draw(total) returns a float
        // from 0 up to total.
        public static SpeechLine Pick(List<SpeechLine> lines, Func<float, float> draw)
        {
            if (lines == null || lines.Count == 0)
                return null;
            lines.Sort((a, b) => a.weight.CompareTo(b.weight));
            int total = 0;
            foreach (SpeechLine line in lines)
                total += line.weight;
            float drawn = draw(Math.Max(total, MinimumTotal));
            float sum = 0;
            foreach (SpeechLine line in lines)
            {
                sum += line.weight;
                if (sum >= drawn)
                    return line;
            }
            return null;
        }
    }
}
