// The id lists of the battle tables (skills, action steps, speech lines of a player or monster
// row): ids separated by ';', the one rule for the tables and every reader of these columns. An
// empty piece gives 0, and so does a piece that is no number, which is reported.
using System;
using System.Globalization;

namespace GameScripts.Battle
{
    public static class IdListText
    {
        public const char Separator = ';';

        // Null for a null text.
        public static int[] Parse(string text, char[] separators, Action<string> badPiece)
        {
            if (text == null)
                return null;
            string[] pieces = text.Split(separators);
            var ids = new int[pieces.Length];
            for (int i = 0; i < pieces.Length; i++)
                if (pieces[i].Length > 0 && !int.TryParse(pieces[i], NumberStyles.Integer, CultureInfo.InvariantCulture, out ids[i]))
                {
                    ids[i] = 0;
                    badPiece(pieces[i]);
                }
            return ids;
        }
    }
}
