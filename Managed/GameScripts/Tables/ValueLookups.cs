// The number lookups of tables No. 5, 6, 9, 27, 28, 31, 52, 61, 68, 77, 88 and 101.
using System;
using System.Collections.Generic;
using System.Globalization;
using S = GameScripts.Tables.ExlTableScan;

namespace GameScripts.Tables
{
    public partial class ExlColumnIndex005
    {
        public static int ValueByNextKey(int key)
        {
            ExlTable table = ExlTableSet.ConfigTable005;
            int row = S.First(table, column1, key + 1);
            return row < 0 ? 0 : S.Int(table, row, column2);
        }
    }

    public partial class ExlColumnIndex006
    {
        static readonly char[] Comma = { ',' };

        // Every number listed in the text columns 8 to 11 of every row, in reading order; pieces
        // that are no invariant decimal integer are skipped.
        public static List<int> ListedValues()
        {
            ExlTable table = ExlTableSet.ConfigTable006;
            int[] textColumns = { column8, column9, column10, column11 };
            var values = new List<int>();
            for (int i = 0; i < table.RowCount; i++)
                foreach (int column in textColumns)
                    foreach (string piece in S.TextForm(table.GetCellAt(i, column)).Split(Comma, StringSplitOptions.RemoveEmptyEntries))
                    {
                        int value;
                        if (int.TryParse(piece, NumberStyles.Integer, CultureInfo.InvariantCulture, out value))
                            values.Add(value);
                    }
            return values;
        }
    }

    public partial class ExlColumnIndex009
    {
        public static int ValueByKey(int key)
        {
            ExlTable table = ExlTableSet.ConfigTable009;
            int row = S.First(table, column2, key);
            return row < 0 ? 0 : S.Int(table, row, column3);
        }
    }

    public partial class ExlColumnIndex027
    {
        public static int KeyByValue(int key)
        {
            ExlTable table = ExlTableSet.ConfigTable027;
            int row = S.First(table, column2, key);
            return row < 0 ? 0 : S.Int(table, row, rowIndexKey);
        }
    }

    public partial class ExlColumnIndex028
    {
        // The position of the 1-based index in the group of two (A) or of four (B); -1 outside it.
        public static int GroupPositionA(int index) { return index < 1 || index > countA ? -1 : groupA[index - 1]; }
        public static int GroupPositionB(int index) { return index < 1 || index > countB ? -1 : groupB[index - 1]; }
        public static int SecondColumn() { return column2; }
    }

    public partial class ExlColumnIndex031
    {
        public static ExlRow_kx RowByKey(int key)
        {
            ExlTable table = ExlTableSet.ConfigTable031;
            int row = S.First(table, column1, key);
            return row < 0 ? null : table.GetRowAt(row);
        }

        public static int LastValueByKey(int key)
        {
            ExlTable table = ExlTableSet.ConfigTable031;
            int row = S.Last(table, column1, key);
            return row < 0 ? 1 : S.Int(table, row, column2);
        }
    }

    public partial class ExlColumnIndex052
    {
        public static int ValueAtA(int position) { return S.Int(ExlTableSet.ConfigTable052, position - 1, column2); }
        public static int ValueAtB(int position) { return S.Int(ExlTableSet.ConfigTable052, position - 1, column3); }
    }

    public partial class ExlColumnIndex061
    {
        public static int MaxValue()
        {
            ExlTable table = ExlTableSet.ConfigTable061;
            int max = 1;
            for (int i = 0; i < table.RowCount; i++)
                max = Math.Max(max, S.Int(table, i, towerFloorNumber));
            return max;
        }
    }

    public partial class ExlColumnIndex068
    {
        public static int SmallestAbove(int key, int threshold)
        {
            ExlTable table = ExlTableSet.ConfigTable068;
            int smallest = -1;
            for (int i = 0; i < table.RowCount; i++)
            {
                if (S.Int(table, i, column2) != key)
                    continue;
                int value = S.Int(table, i, column3);
                if (value > threshold && (smallest < 0 || value < smallest))
                    smallest = value;
            }
            return smallest;
        }

        public static int ValueByTwoKeys(int key1, int key2)
        {
            ExlTable table = ExlTableSet.ConfigTable068;
            for (int i = 0; i < table.RowCount; i++)
                if (S.Int(table, i, column2) == key1 && S.Int(table, i, column3) == key2)
                    return S.Int(table, i, column4);
            return -1;
        }
    }

    public partial class ExlColumnIndex077
    {
        public static int ValueByKey(int key)
        {
            ExlTable table = ExlTableSet.ConfigTable077;
            int row = S.First(table, column1, key);
            return row < 0 ? 0 : S.Int(table, row, column2);
        }
    }

    public partial class ExlColumnIndex088
    {
        // Column 1 holds the second key, column 2 the first.
        public static int ValueByTwoKeys(int key1, int key2)
        {
            ExlTable table = ExlTableSet.ConfigTable088;
            for (int i = 0; i < table.RowCount; i++)
                if (S.Int(table, i, column1) == key2 && S.Int(table, i, column2) == key1)
                    return S.Int(table, i, column3);
            return 0;
        }
    }

    public partial class ExlColumnIndex101
    {
        public static int ValueByKey(int key)
        {
            ExlTable table = ExlTableSet.ConfigTable101;
            for (int i = 0; i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if (row != null && (int)row.GetCell(column2) == key)
                    return (int)row.GetCell(column3);
            }
            return -1;
        }
    }
}
