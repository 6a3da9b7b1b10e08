// The team battle's configuration tables, loaded by asset name on first use: the entry table (row
// id = entry item id: amount and text) and the team table (row id = team id: name). Tests set the
// fields directly.
using GameScripts.GameState;
using GameScripts.Screens.Rooms;
using GameScripts.Tables;

namespace GameScripts.Screens.TeamBattles
{
    public class TeamBattleTables
    {
        public const string EntryAsset = "tables/team_entry";
        public const string TeamAsset = "tables/team_config";
        public const string AmountColumn = "amount";
        public const string TextColumn = "text";
        public const string NameColumn = "name";

        public ExlTable entryTable;
        public ExlTable teamTable;

        readonly NamedTables named = new NamedTables("Team battle");

        public static TeamBattleTables Instance { get { return Singleton<TeamBattleTables>.instance; } }

        public ExlTable Entries { get { return named.Loaded(ref entryTable, EntryAsset); } }
        public ExlTable Teams { get { return named.Loaded(ref teamTable, TeamAsset); } }

        // The cell as text; empty without the row.
        public static string Cell(ExlTable table, int id, string column)
        {
            return table != null ? RoomTables.Str(table, table.GetRow(id), column) : "";
        }
    }
}
