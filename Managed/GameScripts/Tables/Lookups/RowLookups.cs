// The bracket, row and triple lookups of tables No. 46, 92 and 100.
using System.Collections.Generic;
using S = GameScripts.Tables.ExlTableScan;

namespace GameScripts.Tables
{
    public partial class ExlColumnIndex046
    {
        // The row of the last threshold (column key, ascending) not above value; -1 below the first,
        // the last row when no threshold exceeds value.
        static int Bracket(int value)
        {
            ExlTable table = ExlTableSet.ConfigTable046;
            int count = table.RowCount;
            for (int i = 0; i < count; i++)
                if (value < S.Int(table, i, key))
                    return i - 1;
            return count - 1;
        }

        public static int BracketValue(int value)
        {
            int row = Bracket(value);
            return row < 0 ? -1 : S.Int(ExlTableSet.ConfigTable046, row, column2);
        }

        public static string BracketTextA(int value) { return BracketText(value, column3); }
        public static string BracketTextB(int value) { return BracketText(value, column4); }
        public static string BracketTextC(int value) { return BracketText(value, column5); }
        public static string BracketTextD(int value) { return BracketText(value, column6); }

        // Below the first threshold the first row's text.
        static string BracketText(int value, int column)
        {
            return S.Text(ExlTableSet.ConfigTable046, System.Math.Max(Bracket(value), 0), column);
        }
    }

    public partial class ExlColumnIndex092
    {
        // For each of the six weights above 0 of the key's first row, the text at the same place.
        public static List<string> PositiveTexts(int key)
        {
            ExlTable table = ExlTableSet.ConfigTable092;
            int row = S.First(table, column2, key);
            if (row < 0)
                return null;
            var texts = new List<string>();
            for (int j = 0; j < 6; j++)
                if ((float)table.GetCellAt(row, weights[j]) > 0)
                    texts.Add(S.Text(table, row, ExlColumnIndex092.texts[j]));
            return texts;
        }

        public static List<ExlRow_kx> RowsByKey(int key)
        {
            ExlTable table = ExlTableSet.ConfigTable092;
            var rows = new List<ExlRow_kx>();
            for (int i = 0; i < table.RowCount; i++)
                if (S.Int(table, i, column2) == key)
                    rows.Add(table.GetRowAt(i));
            return rows;
        }
    }

    public partial class ExlColumnIndex100
    {
        public static ExlTripleResult TripleAt(int position) { return Triple(ExlTableSet.ConfigTable100.GetRowAt(position)); }

        public static ExlTripleResult TripleById(int id) { return Triple(ExlTableSet.ConfigTable100.GetRow(id)); }

        // The first non-null row with a non-zero first value and second <= value <= third.
        public static ExlTripleResult TripleInRange(int value)
        {
            ExlTable table = ExlTableSet.ConfigTable100;
            for (int i = 0; i < table.RowCount; i++)
            {
                ExlTripleResult triple = Triple(table.GetRowAt(i));
                if (triple != null && triple.first != 0 && triple.second <= value && value <= triple.third)
                    return triple;
            }
            return null;
        }

        static ExlTripleResult Triple(ExlRow_kx row)
        {
            if (row == null)
                return null;
            return new ExlTripleResult { first = (int)row.GetCell(id), second = (int)row.GetCell(column2), third = (int)row.GetCell(column3) };
        }
    }
}
