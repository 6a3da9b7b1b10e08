// The step table's cells read as the step script reads them: every cell by its text form, numbers
// parsed from that text (invariant culture). A cell that is missing or holds no number reads as -1
// (integers, points) or 0 (floats), so a bad row skips or passes its step instead of failing.
using System;
using System.Globalization;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public static class StepCells
    {
        public static string Text(ExlRow_kx row, int column)
        {
            object cell = row != null ? row.GetCell(column) : null;
            return cell != null ? Convert.ToString(cell, CultureInfo.InvariantCulture) : null;
        }

        public static int Int(ExlRow_kx row, int column) { return ParseInt(Text(row, column)); }

        public static float Float(ExlRow_kx row, int column)
        {
            float value;
            return float.TryParse(Text(row, column), NumberStyles.Float, CultureInfo.InvariantCulture, out value) ? value : 0f;
        }

        // (x, y) of a text of exactly two integers separated by ','; (-1, -1) for anything else.
        public static Vector2 Point(ExlRow_kx row, int column)
        {
            string text = Text(row, column);
            string[] parts = text != null ? text.Split(',') : new string[0];
            int x, y;
            if (parts.Length == 2 && TryInt(parts[0], out x) && TryInt(parts[1], out y))
                return new Vector2(x, y);
            return new Vector2(-1f, -1f);
        }

        public static int ParseInt(string text)
        {
            int value;
            return TryInt(text, out value) ? value : -1;
        }

        static bool TryInt(string text, out int value)
        {
            return int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out value);
        }
    }
}
