// The room screens' tables, loaded by asset name on first use: the dungeon table (row id = dungeon
// id; its group column joins the dungeons of one lobby, and the row of a group's own id marks the
// group), the rate table (row id = kind, one value), the class table (row id = class id: name and
// group) and the team tables: the stages (row order: stage id, unlocked flag, two bounds) and the
// class-bound values (kind, class group, value). Tests set the fields directly.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Screens.Rooms
{
    public class RoomTables
    {
        public const string DungeonAsset = "tables/pve_dungeon";
        public const string RateAsset = "tables/pve_rate";
        public const string ClassAsset = "tables/team_class";
        public const string StageAsset = "tables/team_stage";
        public const string ClassBoundAsset = "tables/team_class_bound";

        public const string GroupColumn = "group";
        public const string ValueColumn = "value";
        public const string NameColumn = "name";
        public const string KindColumn = "kind";
        public const string UnlockedColumn = "unlocked";
        public const string LowColumn = "low";
        public const string HighColumn = "high";

        public ExlTable dungeonTable;
        public ExlTable rateTable;
        public ExlTable classTable;
        public ExlTable stageTable;
        public ExlTable classBoundTable;

        readonly NamedTables named = new NamedTables("Room");

        public static RoomTables Instance { get { return Singleton<RoomTables>.instance; } }

        public ExlTable Dungeons { get { return named.Loaded(ref dungeonTable, DungeonAsset); } }
        public ExlTable Rates { get { return named.Loaded(ref rateTable, RateAsset); } }
        public ExlTable Classes { get { return named.Loaded(ref classTable, ClassAsset); } }
        public ExlTable Stages { get { return named.Loaded(ref stageTable, StageAsset); } }
        public ExlTable ClassBounds { get { return named.Loaded(ref classBoundTable, ClassBoundAsset); } }

        // The cell as an integer: a number, or a decimal text; 0 otherwise.
        public static int Int(ExlTable table, ExlRow_kx row, string column)
        {
            object cell = table != null ? PlayerTables.Cell(table, row, column) : null;
            if (cell is int)
                return (int)cell;
            int value;
            string text = cell as string;
            return text != null && int.TryParse(text.Trim(), NumberStyles.Integer, CultureInfo.InvariantCulture, out value) ? value : 0;
        }

        public static string Str(ExlTable table, ExlRow_kx row, string column)
        {
            object cell = table != null ? PlayerTables.Cell(table, row, column) : null;
            return cell != null ? System.Convert.ToString(cell, CultureInfo.InvariantCulture) : "";
        }

        // The value of the rate row of the kind; 0 without it.
        public int Rate(int kind)
        {
            ExlTable table = Rates;
            return table != null ? Int(table, table.GetRow(kind), ValueColumn) : 0;
        }

        public static IEnumerable<ExlRow_kx> Rows(ExlTable table)
        {
            if (table == null || table.rows == null)
                yield break;
            foreach (ExlRow_kx row in table.rows)
                if (row != null)
                    yield return row;
        }
    }
}
