// Converts text tables into ExlTableAsset objects of a data description for the data writer:
//     TableTool <output description> <local id> <asset name> <table file> [<local id> <asset name> <table file>]...
// or checks the references declared between the tables of a folder (TableReferences.cs):
//     TableTool --check-references <declarations> <table folder>
// or checks that each table of a folder has every column its slot's column-index class resolves
// (the game's table list, TableList.cs; a slot whose table is not in the folder reads its defaults):
//     TableTool --check-columns <table list> <table folder>
// or prints which program reads which table of a folder (TableReaders.cs):
//     TableTool --readers <table folder> <client table description> <server table list>
// A text table is tab-separated: the column names, then the column types (int, float, text), then
// one row per line; an empty cell is null and a row may end early. The description holds the
// ExlTableAsset script as object 1 and each table as the object of its given local id (2 or more,
// each once), so a table keeps its id whatever other tables are added around it.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Text;
using GameScripts.Tables;

namespace TableTool
{
    sealed class TableError : Exception
    {
        public TableError(string file, int line, int column, string message)
            : base(file + ":" + line + ":" + column + ": " + message) {}
    }

    sealed class LocalIdError : Exception
    {
        public LocalIdError(string message) : base(message) {}
    }

    static class TableToolMain
    {
        static int Main(string[] args)
        {
            if (args.Length == 3 && args[0] == "--check-references")
                return CheckReferences(args[1], args[2]);
            if (args.Length == 3 && args[0] == "--check-columns")
                return CheckColumns(args[1], args[2]);
            if (args.Length == 4 && args[0] == "--readers")
                return PrintReaders(args[1], args[2], args[3]);
            if (args.Length < 4 || (args.Length - 1) % 3 != 0)
            {
                Console.Error.WriteLine("usage: TableTool <output description> <local id> <asset name> <table file> [<local id> <asset name> <table file>]...\n" +
                                        "       TableTool --check-references <declarations> <table folder>\n" +
                                        "       TableTool --check-columns <table list> <table folder>\n" +
                                        "       TableTool --readers <table folder> <client table description> <server table list>");
                return 2;
            }
            var description = new StringBuilder("# Written by TableTool: the ExlTableAsset script, then one table asset per text table.\n");
            description.Append("object 1 MonoScript\n  m_Name = \"ExlTableAsset\"\n  m_ClassName = \"ExlTableAsset\"\n" +
                               "  m_Namespace = \"GameScripts.Tables\"\n  m_AssemblyName = \"GameScripts.dll\"\nend\n");
            var usedIds = new HashSet<long>();
            try
            {
                for (int i = 1; i < args.Length; i += 3)
                {
                    long localId = LocalId(args[i], usedIds);
                    byte[] stored = ExlTableStream.Store(TextTable.Read(args[i + 2]));
                    description.AppendFormat(CultureInfo.InvariantCulture, "object {0} MonoBehaviour\n  m_Script = ref 1\n  m_Name = \"{1}\"\n  bytes = \"{2}\"\nend\n",
                                             localId, args[i + 1], Escaped(stored));
                }
            }
            catch (TableError e)
            {
                Console.Error.WriteLine(e.Message);
                return 1;
            }
            catch (IOException e)
            {
                Console.Error.WriteLine(e.Message);
                return 1;
            }
            catch (LocalIdError e)
            {
                Console.Error.WriteLine(e.Message);
                return 1;
            }
            File.WriteAllText(args[0], description.ToString());
            return 0;
        }

        // Each fault as "<declarations>:<line>: ..."; status 1 when there is any.
        static int CheckReferences(string declarations, string folder)
        {
            try
            {
                var tables = new Dictionary<string, ExlTable>();
                foreach (string file in Directory.GetFiles(folder, "*.txt"))
                    tables[Path.GetFileNameWithoutExtension(file)] = TextTable.Read(file);
                List<string> faults = TableReference.Check(TableReference.ReadAll(declarations), tables);
                foreach (string fault in faults)
                    Console.Error.WriteLine(declarations + ":" + fault.Substring("line ".Length));
                return faults.Count == 0 ? 0 : 1;
            }
            catch (Exception e) when (e is TableError || e is IOException || e is FormatException)
            {
                Console.Error.WriteLine(declarations + ": " + e.Message);
                return 1;
            }
        }

        // Each table's missing column as "<table file>:1: ..."; status 1 when there is any.
        static int CheckColumns(string listPath, string folder)
        {
            try
            {
                int faults = 0;
                foreach (TableSlot slot in TableList.Read(listPath).slots.Where(s => s.entries != null))
                {
                    string file = Path.Combine(folder, Path.GetFileName(slot.asset) + ".txt");
                    if (!File.Exists(file))
                        continue;
                    ExlTable table = TextTable.Read(file);
                    int position;
                    foreach (string column in slot.entries.SelectMany(e => e.names).Where(c => !table.TryGetColumnIndex(c, out position)))
                    {
                        Console.Error.WriteLine(file + ":1: no column '" + column + "', which " + slot.className + " resolves (" + listPath + ":" + slot.line + ")");
                        faults++;
                    }
                }
                return faults == 0 ? 0 : 1;
            }
            catch (Exception e) when (e is TableError || e is IOException || e is FormatException)
            {
                Console.Error.WriteLine(e.Message);
                return 1;
            }
        }

        static int PrintReaders(string folder, string clientDescription, string serverList)
        {
            try
            {
                Console.Write(TableReaders.Markdown(folder, clientDescription, serverList));
                return 0;
            }
            catch (IOException e)
            {
                Console.Error.WriteLine(e.Message);
                return 1;
            }
        }

        // The table's local id: a number of 2 or more (1 is the script) not given before.
        static long LocalId(string text, HashSet<long> usedIds)
        {
            long id;
            if (!long.TryParse(text, NumberStyles.None, CultureInfo.InvariantCulture, out id) || id < 2)
                throw new LocalIdError("'" + text + "' is no table local id (a whole number of 2 or more)");
            if (!usedIds.Add(id))
                throw new LocalIdError("the table local id " + id + " is given twice");
            return id;
        }

        static string Escaped(byte[] bytes)
        {
            var text = new StringBuilder(bytes.Length * 4);
            foreach (byte b in bytes)
                text.Append("\\x").Append(b.ToString("x2", CultureInfo.InvariantCulture));
            return text.ToString();
        }
    }

    public static class TextTable
    {
        // The table of the file; TableError names the file, line and column of the first fault.
        public static ExlTable Read(string path)
        {
            string[] lines = File.ReadAllLines(path, Encoding.UTF8);
            if (lines.Length < 2)
                throw new TableError(path, lines.Length + 1, 1, "a table needs a line of column names and a line of types");
            string[] names = lines[0].Split('\t');
            string[] types = lines[1].Split('\t');
            var columns = new Dictionary<string, int>();
            for (int c = 0; c < names.Length; c++)
            {
                if (names[c].Length == 0 || columns.ContainsKey(names[c]))
                    throw new TableError(path, 1, c + 1, "the column name '" + names[c] + "' is empty or repeated");
                columns[names[c]] = c;
            }
            if (types.Length != names.Length)
                throw new TableError(path, 2, Math.Min(types.Length, names.Length) + 1, "there are " + names.Length + " columns but " + types.Length + " types");
            for (int c = 0; c < types.Length; c++)
                if (types[c] != "int" && types[c] != "float" && types[c] != "text")
                    throw new TableError(path, 2, c + 1, "unknown type '" + types[c] + "' (int, float or text)");
            if (types[0] != "int")
                throw new TableError(path, 2, 1, "the id column must be of type int");

            var rows = new List<ExlRow_kx>();
            var ids = new Dictionary<int, int>();
            for (int l = 2; l < lines.Length; l++)
            {
                if (lines[l].Length == 0)
                    continue;
                string[] cells = lines[l].Split('\t');
                if (cells.Length > names.Length)
                    throw new TableError(path, l + 1, names.Length + 1, "the row has more cells than the table has columns");
                var row = new object[cells.Length];
                for (int c = 0; c < cells.Length; c++)
                    row[c] = Cell(path, l + 1, c + 1, types[c], cells[c]);
                if (row[0] == null)
                    throw new TableError(path, l + 1, 1, "the row has no id");
                int earlier;
                if (ids.TryGetValue((int)row[0], out earlier))
                    throw new TableError(path, l + 1, 1, "the id " + row[0] + " is the id of line " + earlier + " already");
                ids[(int)row[0]] = l + 1;
                rows.Add(new ExlRow_kx(row));
            }
            return new ExlTable(rows.ToArray(), columns);
        }

        static object Cell(string path, int line, int column, string type, string text)
        {
            if (text.Length == 0)
                return null;
            if (type == "text")
                return text.Replace("\\n", "\n").Replace("\\t", "\t");
            if (type == "int")
            {
                int value;
                if (!int.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value))
                    throw new TableError(path, line, column, "'" + text + "' is no 32-bit integer");
                return value;
            }
            float number;
            if (!float.TryParse(text, NumberStyles.Float, CultureInfo.InvariantCulture, out number))
                throw new TableError(path, line, column, "'" + text + "' is no number");
            return number;
        }
    }
}
