// The declared references between a game's tables (the sample's: Data/Sample/TableReferences.txt)
// and the walk that checks them: each cell of a referring column must name a row of its target
// table. The build runs it (TableTool --check-references), so such a fault stops the build.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using GameScripts.Tables;

namespace TableTool
{
    public sealed class TableReference
    {
        public string table, column, target, targetColumn, whenColumn, whenValue;
        public char[] separators;
        public HashSet<string> none = new HashSet<string>();
        public int line;

        public override string ToString() { return table + "." + column + " -> " + target + (targetColumn != null ? "." + targetColumn : ""); }

        // One declaration: "<table>.<column> -> <table>[.<column>] [list <separators>] [none <v>,...] [when <column> = <value>]".
        public static TableReference Parse(string text, int line)
        {
            string[] words = text.Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries);
            if (words.Length < 3 || words[1] != "->")
                throw new FormatException("line " + line + ": expected <table>.<column> -> <table>[.<column>]");
            var reference = new TableReference { line = line };
            SplitName(words[0], line, out reference.table, out reference.column);
            int dot = words[2].IndexOf('.');
            reference.target = dot < 0 ? words[2] : words[2].Substring(0, dot);
            reference.targetColumn = dot < 0 ? null : words[2].Substring(dot + 1);
            for (int i = 3; i < words.Length; i++)
            {
                if (words[i] == "list" && i + 1 < words.Length)
                    reference.separators = words[++i].ToCharArray();
                else if (words[i] == "none" && i + 1 < words.Length)
                    reference.none.UnionWith(words[++i].Split(','));
                else if (words[i] == "when" && i + 3 < words.Length && words[i + 2] == "=")
                {
                    reference.whenColumn = words[i + 1];
                    reference.whenValue = words[i + 3];
                    i += 3;
                }
                else
                    throw new FormatException("line " + line + ": unknown word '" + words[i] + "'");
            }
            return reference;
        }

        static void SplitName(string word, int line, out string table, out string column)
        {
            int dot = word.IndexOf('.');
            if (dot <= 0 || dot == word.Length - 1)
                throw new FormatException("line " + line + ": '" + word + "' is no <table>.<column>");
            table = word.Substring(0, dot);
            column = word.Substring(dot + 1);
        }

        public static List<TableReference> ReadAll(string path)
        {
            var references = new List<TableReference>();
            string[] lines = File.ReadAllLines(path);
            for (int i = 0; i < lines.Length; i++)
            {
                string text = lines[i].Trim();
                if (text.Length > 0 && !text.StartsWith("#", StringComparison.Ordinal))
                    references.Add(Parse(text, i + 1));
            }
            return references;
        }

        // One line per cell that names no row, and per declaration whose table or columns do not exist.
        public static List<string> Check(IEnumerable<TableReference> references, IDictionary<string, ExlTable> tables)
        {
            var faults = new List<string>();
            foreach (TableReference reference in references)
                reference.CheckInto(tables, faults);
            return faults;
        }

        void CheckInto(IDictionary<string, ExlTable> tables, List<string> faults)
        {
            ExlTable source, destination;
            int position, whenPosition = -1, targetPosition = 0;
            string where = "line " + line + " (" + this + "): ";
            if (!tables.TryGetValue(table, out source) || !tables.TryGetValue(target, out destination))
            {
                faults.Add(where + "no table " + (tables.ContainsKey(table) ? target : table));
                return;
            }
            if (!source.TryGetColumnIndex(column, out position) || (whenColumn != null && !source.TryGetColumnIndex(whenColumn, out whenPosition))
                || (targetColumn != null && !destination.TryGetColumnIndex(targetColumn, out targetPosition)))
            {
                faults.Add(where + "a column named here is not in its table");
                return;
            }
            var names = new HashSet<string>();
            for (int i = 0; i < destination.RowCount; i++)
                names.Add(Text(destination.GetCellAt(i, targetPosition)));
            for (int i = 0; i < source.RowCount; i++)
            {
                if (whenColumn != null && Text(source.GetCellAt(i, whenPosition)) != whenValue)
                    continue;
                string cell = Text(source.GetCellAt(i, position));
                if (cell.Length == 0)
                    continue;
                IEnumerable<string> values = separators != null ? cell.Split(separators, StringSplitOptions.RemoveEmptyEntries) : new[] { cell };
                foreach (string value in values.Select(v => v.Trim()))
                    if (!none.Contains(value) && !names.Contains(value))
                        faults.Add(where + "row " + Text(source.GetCellAt(i, 0)) + " names '" + value + "', which is no row of " + target);
            }
        }

        static string Text(object cell) { return cell == null ? "" : Convert.ToString(cell, CultureInfo.InvariantCulture); }
    }
}
