// The roads from a workbench row into a copy: the copy a table row names, chosen only when it is
// open to the player.
using GameScripts.GameData.Copies;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Screens.Workbench
{
    public static class CopyChoice
    {
        // The copy the table's row holds in the column; false without the table or the row, or for a
        // cell that is no number.
        public static bool TryCopyOfRow(ExlTable table, int rowId, string column, out int copyId)
        {
            ExlRow_kx row = rowId > 0 && table != null ? table.GetRow(rowId) : null;
            object cell = row != null ? PlayerTables.Cell(table, row, column) : null;
            copyId = cell is int ? (int)cell : 0;
            return cell is int;
        }

        // Chooses the copy in the mode when it is open to the player; false (nothing chosen) otherwise.
        public static bool ChooseIfOpen(int copyId, int mode)
        {
            GameCopyCatalog catalog = Singleton<GameEventHub>.instance.gameCopyCatalog;
            if (catalog == null || !catalog.IsCopyOpen(copyId))
                return false;
            catalog.ChooseCopy(copyId, mode);
            return true;
        }
    }
}
