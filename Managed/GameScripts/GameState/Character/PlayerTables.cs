// The character pages' tables, loaded by asset name on first use: the player level table (level,
// experience need), the title table (two texts and an energy cap per title id) and the game
// settings table (a value text per key). Tests set the fields directly.
using UIKit;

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

        // The cell of the named column in the row; null without the row or the column.
        public static object Cell(ExlTable table, ExlRow_kx row, string column)
        {
            int position;
            return row != null && table.TryGetColumnIndex(column, out position) ? row.GetCell(position) : null;
        }
    }
}
