// A chain of table rows, each naming the next by its step id: the rows from the first step on
// until the chain ends at -1, at a step without a row, or at a step already collected (logged with
// the loop text, as such a chain would never end).
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public static class StepChain
    {
        public const int End = -1;

        public static void Collect(int step, Func<int, ExlRow_kx> find, Func<ExlRow_kx, int> next, string loopText, List<ExlRow_kx> rows)
        {
            var seen = new HashSet<int>();
            while (step != End)
            {
                if (!seen.Add(step))
                {
                    Debug.LogWarningMessage(string.Format(CultureInfo.InvariantCulture, loopText, step));
                    return;
                }
                ExlRow_kx row = find(step);
                if (row == null)
                    return;
                rows.Add(row);
                step = next(row);
            }
        }
    }
}
