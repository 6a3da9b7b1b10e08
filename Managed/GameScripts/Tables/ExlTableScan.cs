// The scans the table lookups share: rows by position, cells read through GetCellAt, so a null
// cell read as a number is a null-reference error as everywhere else.
using System.Globalization;

namespace GameScripts.Tables
{
    public static class ExlTableScan
    {
        // The text shown for an absent or empty text.
        public const string Placeholder = "--";

        // The position of the first row whose int at column equals key; -1 when none.
        public static int First(ExlTable table, int column, int key)
        {
            int count = table.RowCount;
            for (int i = 0; i < count; i++)
                if ((int)table.GetCellAt(i, column) == key)
                    return i;
            return -1;
        }

        // The position of the last such row; -1 when none.
        public static int Last(ExlTable table, int column, int key)
        {
            int found = -1;
            int count = table.RowCount;
            for (int i = 0; i < count; i++)
                if ((int)table.GetCellAt(i, column) == key)
                    found = i;
            return found;
        }

        public static int Int(ExlTable table, int position, int column) { return (int)table.GetCellAt(position, column); }

        public static string Text(ExlTable table, int position, int column) { return (string)table.GetCellAt(position, column); }

        // The cell's own text: the invariant decimal form of a number, the string itself.
        public static string TextForm(object cell)
        {
            var number = cell as System.IFormattable;
            return number != null ? number.ToString(null, CultureInfo.InvariantCulture) : cell.ToString();
        }
    }
}
