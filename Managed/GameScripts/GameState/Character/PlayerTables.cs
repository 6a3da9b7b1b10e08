// The character pages' tables, loaded by asset name on first use: the player level table (level,
// experience need, and the player's fraction of it), the title table (two texts and an energy cap
// per title id) and the game settings table (a value text per key). Tests set the fields directly.
using GameScripts.Tables;
using socket_struct;

namespace GameScripts.GameState
{
    public class PlayerTables
    {
        public const string LevelAsset = "tables/player_level";
        public const string TitleAsset = "tables/player_title";
        public const string SettingsAsset = "tables/game_settings";

        public const string LevelColumn = "level";
        public const string ExperienceColumn = "experience";
        public const string TitleTextAColumn = "textA";
        public const string TitleTextBColumn = "textB";
        public const string EnergyCapColumn = "energyCap";
        public const string SettingValueColumn = "value";

        public ExlTable levelTable;
        public ExlTable titleTable;
        public ExlTable settingsTable;

        readonly NamedTables named = new NamedTables("Player");

        public static PlayerTables Instance { get { return Singleton<PlayerTables>.instance; } }

        public ExlTable Levels { get { return named.Loaded(ref levelTable, LevelAsset); } }
        public ExlTable Titles { get { return named.Loaded(ref titleTable, TitleAsset); } }
        public ExlTable Settings { get { return named.Loaded(ref settingsTable, SettingsAsset); } }

        // The experience the level table names for the level; 0 without the level's row or its need.
        public int ExperienceNeed(long level)
        {
            ExlTable table = Levels;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                object rowLevel = Cell(table, row, LevelColumn);
                object need = Cell(table, row, ExperienceColumn);
                if (rowLevel is int && (int)rowLevel == level)
                    return need is int ? (int)need : 0;
            }
            return 0;
        }

        // The player's experience over the need of the player's level; 0 when the level has no need.
        public float ExperienceFraction(SocketStruct102 player)
        {
            int need = player != null ? ExperienceNeed(PlayerFields.Level(player)) : 0;
            return need > 0 ? (float)PlayerFields.Experience(player) / need : 0f;
        }

        // The cell of the named column in the row; null without the row or the column.
        public static object Cell(ExlTable table, ExlRow_kx row, string column)
        {
            int position;
            return row != null && table.TryGetColumnIndex(column, out position) ? row.GetCell(position) : null;
        }
    }
}
