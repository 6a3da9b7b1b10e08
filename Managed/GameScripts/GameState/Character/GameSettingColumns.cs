// The game settings table: one value text per key (the row id).
using GameScripts.Tables;

namespace GameScripts.GameState
{
    public static class GameSettingColumns
    {
        public const int LevelCapKey = 1;
        // The text of a key the table lacks.
        public const string MissingText = "";

        public static string GetText(int key)
        {
            ExlTable table = PlayerTables.Instance.Settings;
            string text = table != null ? PlayerTables.Cell(table, table.GetRow(key), PlayerTables.SettingValueColumn) as string : null;
            return text ?? MissingText;
        }
    }
}
