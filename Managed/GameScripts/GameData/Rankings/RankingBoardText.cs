// The server's answer to a ranking type's request, as one text: a first line "<type>\t<date>", then
// per category a line "#<key>" with its column headers after tabs, and its entry lines
// "<rank>\t<name>\t<value>\t<state>\t<player id>" (the player's own placing first). Loaded whole
// into the ranking record, replacing what it held of that type; a text of another form loads
// nothing.
using System.Collections.Generic;
using System.Globalization;

namespace GameScripts.GameData.Rankings
{
    public static class RankingBoardText
    {
        const char Cell = '\t';
        const char Line = '\n';
        const string CategoryMark = "#";

        // The ranking type loaded, or -1 when the text is not a ranking type's answer.
        public static int Load(RankingRecord record, string text)
        {
            string[] lines = (text ?? "").Split(Line);
            string[] head = lines[0].Split(Cell);
            int type;
            if (head.Length != 2 || !TryInt(head[0], out type))
                return -1;
            var keys = new List<string>();
            var headers = new Dictionary<string, List<string>>();
            var entries = new Dictionary<string, List<RankingEntry>>();
            string key = null;
            for (int i = 1; i < lines.Length; i++)
            {
                if (lines[i].Length == 0)
                    continue;
                string[] cells = lines[i].Split(Cell);
                if (cells[0].StartsWith(CategoryMark, System.StringComparison.Ordinal))
                {
                    key = cells[0].Substring(CategoryMark.Length);
                    keys.Add(key);
                    headers[key] = new List<string>(cells).GetRange(1, cells.Length - 1);
                    entries[key] = new List<RankingEntry>();
                    continue;
                }
                RankingEntry entry;
                if (key == null || !TryEntry(cells, out entry))
                    return -1;
                entries[key].Add(entry);
            }
            record.dateKey = head[1];
            record.keysByType[type] = keys;
            foreach (string each in keys)
            {
                record.headers[each] = headers[each];
                record.entries[each] = entries[each];
            }
            return type;
        }

        static bool TryEntry(string[] cells, out RankingEntry entry)
        {
            entry = new RankingEntry();
            if (cells.Length != 5)
                return false;
            entry.name = cells[1];
            return TryInt(cells[0], out entry.rank) && TryInt(cells[2], out entry.value) && TryInt(cells[3], out entry.state) &&
                   long.TryParse(cells[4], NumberStyles.Integer, CultureInfo.InvariantCulture, out entry.playerId);
        }

        static bool TryInt(string text, out int value)
        {
            return int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out value);
        }
    }
}
