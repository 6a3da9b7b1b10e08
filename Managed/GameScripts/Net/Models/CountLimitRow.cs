// One row of the count-limit table (configuration table No. 5, 28 named columns, the first
// numbering the rows from 1), read once by its position.
using GameScripts.Tables;
using C = GameScripts.Tables.ExlColumnIndex005;

namespace GameScripts.Net
{
    public class CountLimitRow
    {
        public readonly string column26Text;
        public readonly int column16;
        public readonly bool column15Set;
        public readonly bool column14Set;
        public readonly bool column12Set;
        public readonly int column8;
        public readonly int column7;
        public readonly int column13;
        public readonly int column10;
        public readonly int column25;
        public readonly int column24;
        public readonly int column23;
        public readonly int column6;
        public readonly int column5;
        public readonly int column4;
        public readonly int column2;
        public readonly int rowKey;
        public readonly bool column20Set;
        public readonly int column11;

        public CountLimitRow(ExlTable table, int position)
        {
            object text = table.GetCellAt(position, C.column26);
            column26Text = text != null ? ExlTableScan.TextForm(text) : null;
            column16 = Int(table, position, C.column16);
            column15Set = Int(table, position, C.column15) != 0;
            column14Set = Int(table, position, C.column14) != 0;
            column12Set = Int(table, position, C.column12) != 0;
            column8 = Int(table, position, C.column8);
            column7 = Int(table, position, C.column7);
            column13 = Int(table, position, C.column13);
            column10 = Int(table, position, C.column10);
            column25 = Int(table, position, C.column25);
            column24 = Int(table, position, C.column24);
            column23 = Int(table, position, C.column23);
            column6 = Int(table, position, C.column6);
            column5 = Int(table, position, C.column5);
            column4 = Int(table, position, C.column4);
            column2 = Int(table, position, C.column2);
            rowKey = Int(table, position, C.column1) - 1;
            column20Set = Int(table, position, C.column20) != 0;
            column11 = Int(table, position, C.column11);
        }

        // An empty or missing cell reads 0.
        static int Int(ExlTable table, int position, int column)
        {
            object cell = table.GetCellAt(position, column);
            return cell is int ? (int)cell : 0;
        }
    }
}
