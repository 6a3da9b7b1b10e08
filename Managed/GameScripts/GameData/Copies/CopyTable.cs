// The copy table's columns under their roles in the copy code (the table's column names are
// generic): id, texts, the link key and type, the category, the chapter, the successor list and
// the repeated value columns.
using GameScripts.Tables;
using C = GameScripts.Tables.ExlColumnIndex031;

namespace GameScripts.GameData.Copies
{
    public static class CopyTable
    {
        // IsPassed and IsOpen read the chapter by this column name.
        public const string ChapterColumnName = "column11";

        public static ExlTable Table { get { return ExlTableSet.ConfigTable031; } }

        public static int Id { get { return C.column1; } }
        public static int TextC { get { return C.column2; } }
        public static int ValueA { get { return C.column4; } }
        public static int LinkKey { get { return C.column5; } }
        public static int CopyType { get { return C.column6; } }
        public static int Category { get { return C.column9; } }
        public static int Chapter { get { return C.column11; } }
        public static int Successors { get { return C.column12; } }
        public static int TextA { get { return C.column17; } }
        public static int TextB { get { return C.column18; } }
        public static int ValueCount { get { return C.partCount; } }
        public static int[] ValueColumns { get { return C.parts; } }

        public static int RowCount { get { return Table != null ? Table.RowCount : 0; } }

        public static int IntAt(int position, int column) { return (int)Table.GetCellAt(position, column); }

        // The copy screens' columns, read by name: the portrait, the predecessor, the required
        // level, the two figures of the entry dialog, the daily sweep limit (a text), the sweep's
        // possible rewards (a text of the interface kit's codec) and the energy an entry takes.
        public const string PortraitColumn = "portrait";
        public const string PredecessorColumn = "predecessor";
        public const string LevelColumn = "level";
        public const string FigureAColumn = "figureA";
        public const string FigureBColumn = "figureB";
        public const string SweepLimitColumn = "sweeps";
        public const string SweepRewardsColumn = "rewards";
        public const string EnergyColumn = "energy";

        // The fallback for a missing table, row or column, or a cell that is no integer.
        public static int IntByName(int id, string column, int fallback)
        {
            object cell = Table != null ? Table.GetCellByColumnName(id, column) : null;
            return cell is int ? (int)cell : fallback;
        }

        // The empty text for a missing table, row or column.
        public static string TextByName(int id, string column)
        {
            return (Table != null ? Table.GetCellByColumnName(id, column) as string : null) ?? "";
        }

        // The copy's kind (1 to 4 are known); 0 without one.
        public static int KindOf(int id)
        {
            object cell = Table != null ? Table.GetCell(id, C.copyKind) : null;
            return cell is int ? (int)cell : 0;
        }

        public static int CategoryOf(int id)
        {
            object cell = Table != null ? Table.GetCell(id, Category) : null;
            return cell is int ? (int)cell : 0;
        }
    }
}
