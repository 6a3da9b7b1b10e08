// Sets the static positions of the column-index classes from their generated layouts: one resolver
// for every class, so loading the tables compiles no method per class.
using System;
using System.Reflection;

namespace GameScripts.Tables
{
    public static partial class ExlColumnIndexes
    {
        const BindingFlags StaticFields = BindingFlags.Public | BindingFlags.Static | BindingFlags.DeclaredOnly;

        // Resolves every column-index class against the loaded slots.
        public static void ResolveAll()
        {
            ExlTableSet set = Singleton<ExlTableSet>.instance;
            for (int slot = 1; slot < Classes.Length; slot++)
                if (Classes[slot] != null)
                    Resolve(slot, set.GetSlot(slot));
        }

        // The positions of one slot's loaded columns; -1 (logged) for a name the table lacks, the
        // defaults for an absent table.
        public static void Resolve(int slot)
        {
            if (slot < 1 || slot >= Classes.Length || Classes[slot] == null)
                throw new ArgumentOutOfRangeException("slot", slot, "no column-index class for this table slot");
            Resolve(slot, Singleton<ExlTableSet>.instance.GetSlot(slot));
        }

        static void Resolve(int slot, ExlTable table)
        {
            Type type = Classes[slot];
            var columns = new ExlColumnResolver(slot, table);
            foreach (string word in Layouts[slot].Split(' '))
            {
                int bracket = word.IndexOf('[');
                int mark = bracket >= 0 ? bracket : word.IndexOfAny(FieldEnds);
                FieldInfo field = type.GetField(word.Substring(0, mark), StaticFields);
                field.SetValue(null, Value(word, mark, bracket >= 0, columns));
            }
        }

        static readonly char[] FieldEnds = { '=', '#' };

        static object Value(string word, int mark, bool positions, ExlColumnResolver columns)
        {
            if (word[mark] == '#')
                return Number(word.Substring(mark + 1));
            if (!positions)
            {
                int at = word.LastIndexOf('@');
                return columns.Find(word.Substring(mark + 1, at - mark - 1), Number(word.Substring(at + 1)));
            }
            int close = word.IndexOf(']', mark);
            string[] names = word.Substring(close + 1).Split(',');
            if (close == mark + 1)
            {
                var group = new int[names.Length];
                for (int i = 0; i < names.Length; i++)
                    group[i] = columns.Find(names[i], -1);
                return group;
            }
            int rows = Number(word.Substring(mark + 1, close - mark - 1));
            int across = names.Length / rows;
            var grid = new int[rows, across];
            for (int i = 0; i < names.Length; i++)
                grid[i / across, i % across] = columns.Find(names[i], -1);
            return grid;
        }

        static int Number(string text) { return int.Parse(text, System.Globalization.CultureInfo.InvariantCulture); }
    }
}
