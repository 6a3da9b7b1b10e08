// The guide's tables outside the numbered slots, each loaded by name on first use: the unlock table
// of the main interface's unlock pass (condition quest, message, argument) and the guide menu's
// category table (group, category, label) and entry table.
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Guides
{
    public class GuideNamedTables
    {
        public const string UnlockAsset = "tables/guide_unlock";
        public const string CategoryAsset = "tables/guide_category";
        public const string EntryAsset = "tables/guide_entry";

        public const string ConditionColumn = "condition";
        public const string MessageColumn = "message";
        public const string ArgumentColumn = "argument";

        public const string GroupColumn = "group";
        public const string CategoryColumn = "category";
        public const string LabelColumn = "label";

        public const string NameColumn = "name";
        public const string InfoAColumn = "infoA";
        public const string InfoBColumn = "infoB";
        public const string NoteColumn = "note";
        public const string IconColumn = "icon";
        public const string LevelColumn = "level";
        public const string StarsColumn = "stars";
        public const string ActionColumn = "action";

        public ExlTable unlockTable;
        public ExlTable categoryTable;
        public ExlTable entryTable;

        readonly NamedTables named = new NamedTables("Guide");

        public static GuideNamedTables Instance { get { return Singleton<GuideNamedTables>.instance; } }

        public ExlTable Unlocks { get { return named.Loaded(ref unlockTable, UnlockAsset); } }
        public ExlTable Categories { get { return named.Loaded(ref categoryTable, CategoryAsset); } }
        public ExlTable Entries { get { return named.Loaded(ref entryTable, EntryAsset); } }

        // The cell of the row at the position under the column; null without the column.
        public static object Cell(ExlTable table, int position, string column)
        {
            int index;
            return table.TryGetColumnIndex(column, out index) ? table.GetCellAt(position, index) : null;
        }

        public static int IntCell(ExlTable table, int position, string column)
        {
            object cell = Cell(table, position, column);
            return cell is int ? (int)cell : 0;
        }

        // The cell's text form; "" for an empty cell.
        public static string TextCell(ExlTable table, int position, string column)
        {
            object cell = Cell(table, position, column);
            return cell != null ? System.Convert.ToString(cell, System.Globalization.CultureInfo.InvariantCulture) : "";
        }
    }
}
