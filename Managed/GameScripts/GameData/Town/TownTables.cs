// The town's NPC data: the NPC table's cells by column name (kind, function, greeting talk,
// function list, portrait, visibility conditions, marker offset), the talk table's greeting and talk
// texts, and the NPC function table (its required level), loaded by asset name on first use. Tests
// set the function table directly.
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Town
{
    public class TownTables
    {
        public const string FunctionAsset = "tables/npc_function";
        public const string KindColumn = "kind";
        public const string FunctionColumn = "function";
        public const string GreetingTalkColumn = "greeting";
        public const string FunctionListColumn = "functions";
        public const string PortraitColumn = "portrait";
        public const string ConditionsColumn = "conditions";
        public const string MarkerOffsetColumn = "marker";
        public const string NameColumn = "name";
        public const string GreetingTextColumn = "greeting";
        public const string TalkTextColumn = "text";
        public const string LevelColumn = "level";

        public ExlTable functionTable;

        readonly NamedTables named = new NamedTables("NPC function");

        public static TownTables Instance { get { return Singleton<TownTables>.instance; } }

        public ExlTable Functions { get { return named.Loaded(ref functionTable, FunctionAsset); } }

        public static ExlTable Npcs { get { return ExlTableSet.ConfigTable036; } }
        public static ExlTable Talks { get { return ExlTableSet.ConfigTable071; } }

        public static bool HasNpc(int npc) { return Npcs != null && Npcs.GetRow(npc) != null; }

        // Null without the table, the row or the column, or for a cell that is no text.
        public static string NpcText(int npc, string column) { return Cell(Npcs, npc, column) as string; }

        // 0 without the table, the row or the column.
        public static int NpcInt(int npc, string column) { return IntOf(Cell(Npcs, npc, column)); }

        public static string TalkText(int talk, string column) { return Cell(Talks, talk, column) as string; }

        // The level a function needs; 0 for a function without a row.
        public int RequiredLevel(int function) { return IntOf(Cell(Functions, function, LevelColumn)); }

        static object Cell(ExlTable table, int id, string column)
        {
            return table != null && table.GetRow(id) != null ? table.GetCellByColumnName(id, column) : null;
        }

        static int IntOf(object cell) { return cell is int ? (int)cell : 0; }
    }
}
