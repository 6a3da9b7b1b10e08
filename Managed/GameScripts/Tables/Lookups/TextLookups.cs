// The text lookups of tables No. 3, 8, 24, 30, 81, 103 and 108.
using System.Collections.Generic;
using S = GameScripts.Tables.ExlTableScan;

namespace GameScripts.Tables
{
    public partial class ExlColumnIndex003
    {
        public static string TextByKeyA(int key) { return TextByKey(key, column3); }
        public static string TextByKeyB(int key) { return TextByKey(key, column4); }

        static string TextByKey(int key, int textColumn)
        {
            ExlTable table = ExlTableSet.ConfigTable003;
            int row = S.First(table, column2, key);
            return row < 0 ? null : S.Text(table, row, textColumn);
        }
    }

    public partial class ExlColumnIndex008
    {
        // Null for id 0 or below (the table is not touched), an absent table, or an empty or placeholder text.
        public static string TextOrNull(int id)
        {
            ExlTable table = ExlTableSet.ConfigTable008;
            if (id <= 0 || table == null)
                return null;
            string text = S.TextForm(table.GetCell(id, column2));
            return string.IsNullOrEmpty(text) || text == S.Placeholder ? null : text;
        }
    }

    public partial class ExlColumnIndex024
    {
        static readonly int[] Listed = { 3, 5, 8, 13, 21, 34, 55, 89, 101, 202, 303, 404, 505, 606, 707 };

        public static string TextByKey(int key)
        {
            ExlTable table = ExlTableSet.SecondaryTextTable;
            int row = S.First(table, column2, key);
            return row < 0 ? null : S.Text(table, row, column3);
        }

        public static bool IsListed(int value) { return System.Array.IndexOf(Listed, value) >= 0; }
    }

    public partial class ExlColumnIndex030
    {
        public static int ValueByKey(int key)
        {
            ExlTable table = ExlTableSet.ConfigTable030;
            int row = S.First(table, column2, key);
            return row < 0 ? 0 : S.Int(table, row, column3);
        }

        public static string LastTextByKeyA(int key) { return LastText(key, column4); }
        public static string LastTextByKeyB(int key) { return LastText(key, column5); }

        static string LastText(int key, int textColumn)
        {
            ExlTable table = ExlTableSet.ConfigTable030;
            int row = S.Last(table, column2, key);
            return row < 0 ? "" : S.Text(table, row, textColumn);
        }
    }

    public partial class ExlColumnIndex081
    {
        public static string TextA(int id) { return TextOf(id, column2); }
        public static string TextB(int id) { return TextOf(id, column3); }

        static string TextOf(int id, int column)
        {
            ExlTable table = ExlTableSet.ConfigTable081;
            return id <= 0 || table == null ? null : S.TextForm(table.GetCell(id, column));
        }
    }

    public partial class ExlColumnIndex103
    {
        public static string TextOrPlaceholder(int id)
        {
            ExlRow_kx row = ExlTableSet.ConfigTable103.GetRow(id);
            return row == null ? S.Placeholder : S.TextForm(row.GetCell(column2));
        }
    }

    public partial class ExlColumnIndex108
    {
        public static List<string> AllTexts()
        {
            ExlTable table = ExlTableSet.ConfigTable108;
            var texts = new List<string>();
            for (int i = 0; i < table.RowCount; i++)
                texts.Add(S.Text(table, i, column2));
            return texts;
        }
    }
}
