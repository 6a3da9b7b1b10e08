// The game's table list (Managed/GameScripts/Tables/ExlTableList.txt) read into its slots,
// their column-index classes with every entry expanded into the column names it resolves, and the
// constant holders. TableClassGen writes the classes from it, and TableTool --check-columns checks
// with it that a table holds every column its slot's class resolves.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using GeneratorKit;

namespace TableTool
{
    enum ColumnKind { Plain, Count, Group, Grid, Pair }

    // One entry of a column-index class: its field and the names of the columns it resolves.
    sealed class ColumnEntry
    {
        public ColumnKind kind;
        public string field;
        public string fallback = "-1";  // Plain: the position an absent table gives
        public string count;            // Count: its value; Group and Grid: the count (of rows) as written
        public string columnCount;      // Grid: the count of columns as written
        public string prefix;           // Group and Grid: the names' common start
        public int value;               // Count: its value; Grid: its count of rows (counts resolved)
        public List<string> names = new List<string>();
    }

    sealed class TableSlot
    {
        public int number;
        public string field;
        public string asset;
        public string className;           // the column-index class ExlColumnIndexNNN, NNN the slot
        public List<ColumnEntry> entries;  // null: no column-index class
        public bool component;             // the class is also a script component
        public int line;
    }

    sealed class TableList
    {
        public readonly string path;
        public readonly List<TableSlot> slots = new List<TableSlot>();
        public readonly List<string[]> constants = new List<string[]>();

        TableList(string path) { this.path = path; }

        // FormatException names the list's line of the first fault.
        public static TableList Read(string path)
        {
            var list = new TableList(path);
            foreach (TableLine line in TableLines.Read(path))
            {
                if (line.words[0] == "constants")
                    list.constants.Add(line.words.Skip(1).ToArray());
                else
                    list.slots.Add(list.Slot(line.words, line.number));
            }
            for (int i = 0; i < list.slots.Count; i++)
                if (list.slots[i].number != i + 1)
                    throw new FormatException(path + ":" + list.slots[i].line + ": slot " + (i + 1) + " expected");
            return list;
        }

        TableSlot Slot(string[] words, int line)
        {
            int colon = Array.IndexOf(words, ":");
            if ((colon < 0 && words.Length != 3) || (colon >= 0 && colon != 4))
                throw new FormatException(path + ":" + line + ": expected <slot> <field> <asset> [<class> : <columns>]");
            int number = int.Parse(words[0], CultureInfo.InvariantCulture);
            var slot = new TableSlot
            {
                number = number,
                field = words[1],
                asset = words[2],
                className = string.Format(CultureInfo.InvariantCulture, "ExlColumnIndex{0:D3}", number),
                line = line,
            };
            if (colon < 0)
                return slot;
            if (words[3] != slot.className)
                throw new FormatException(path + ":" + line + ": the column-index class of slot " + number + " is " + slot.className);
            List<string> columns = words.Skip(5).ToList();
            slot.component = columns.Remove("component");
            slot.entries = new List<ColumnEntry>();
            foreach (string word in columns)
            {
                if (word.StartsWith("*", StringComparison.Ordinal))
                    slot.entries.AddRange(Generic(int.Parse(word.Substring(1), CultureInfo.InvariantCulture), slot));
                else
                    slot.entries.Add(Entry(word, slot, line));
            }
            return slot;
        }

        // The entry of one word: <field>=<name>[@<default>], A, B, count:, group:, grid: or pair:.
        ColumnEntry Entry(string word, TableSlot slot, int line)
        {
            int colon = word.IndexOf(':');
            string kind = colon < 0 ? "" : word.Substring(0, colon);
            string[] pair = (colon < 0 ? word : word.Substring(colon + 1)).Split(new[] { '=' }, 2);
            if (word == "A" || word == "B")
                return Plain(word == "A" ? "id" : "key", word == "A" ? "id" : "key");
            if (kind == "count")
                return new ColumnEntry { kind = ColumnKind.Count, field = pair[0], count = pair[1], value = Count(pair[1], slot, line) };
            if (kind == "group" || kind == "grid")
            {
                string[] parts = pair[1].Split('/');
                var entry = new ColumnEntry { kind = kind == "group" ? ColumnKind.Group : ColumnKind.Grid, field = pair[0], prefix = parts[0], count = parts[1] };
                int rows = Count(parts[1], slot, line);
                entry.value = rows;
                if (entry.kind == ColumnKind.Group)
                    for (int i = 1; i <= rows; i++)
                        entry.names.Add(parts[0] + i.ToString(CultureInfo.InvariantCulture));
                else
                {
                    entry.columnCount = parts[2];
                    int columns = Count(parts[2], slot, line);
                    for (int i = 1; i <= rows; i++)
                        for (int j = 1; j <= columns; j++)
                            entry.names.Add(parts[0] + i.ToString(CultureInfo.InvariantCulture) + j.ToString(CultureInfo.InvariantCulture));
                }
                return entry;
            }
            if (kind == "pair")
            {
                var entry = new ColumnEntry { kind = ColumnKind.Pair, field = pair[0] };
                entry.names.AddRange(pair[1].Split(','));
                return entry;
            }
            if (kind != "")
                throw new FormatException(path + ":" + line + ": unknown column entry '" + word + "'");
            string column = pair.Length > 1 ? pair[1] : pair[0];
            int at = column.IndexOf('@');
            ColumnEntry plain = Plain(pair[0], at < 0 ? column : column.Substring(0, at));
            if (at >= 0)
                plain.fallback = column.Substring(at + 1);
            return plain;
        }

        static ColumnEntry Plain(string field, string column)
        {
            var entry = new ColumnEntry { kind = ColumnKind.Plain, field = field };
            entry.names.Add(column);
            return entry;
        }

        // *N: N entries named column<k>, k counting every plain entry of the slot from 1.
        static IEnumerable<ColumnEntry> Generic(int count, TableSlot slot)
        {
            int before = slot.entries.Count(e => e.kind == ColumnKind.Plain);
            return Enumerable.Range(before + 1, count).Select(k => "column" + k.ToString(CultureInfo.InvariantCulture)).Select(name => Plain(name, name)).ToList();
        }

        // A count as written: a number, a count field of the slot given before, or <holder>.<constant>.
        int Count(string text, TableSlot slot, int line)
        {
            int value;
            if (int.TryParse(text, NumberStyles.None, CultureInfo.InvariantCulture, out value))
                return value;
            ColumnEntry field = slot.entries.FirstOrDefault(e => e.kind == ColumnKind.Count && e.field == text);
            if (field != null)
                return Count(field.count, slot, line);
            string[] dotted = text.Split('.');
            string[] holder = dotted.Length == 2 ? constants.FirstOrDefault(h => h[0] == dotted[0]) : null;
            string constant = holder == null ? null : holder.Skip(1).FirstOrDefault(c => c.StartsWith(dotted[1] + "=", StringComparison.Ordinal));
            if (constant != null && int.TryParse(constant.Substring(dotted[1].Length + 1), NumberStyles.None, CultureInfo.InvariantCulture, out value))
                return value;
            throw new FormatException(path + ":" + line + ": the count '" + text + "' is no number, count field or constant");
        }
    }
}
