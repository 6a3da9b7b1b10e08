// The title table's texts and energy cap of a title (or rank) id: the first row whose id is the id;
// null texts and a cap of 0 when there is no such row.
using GameScripts.Tables;

namespace GameScripts.GameState
{
    public static class RoleTableLookup
    {
        public static string GetTextA(int id) { return Cell(id, PlayerTables.TitleTextAColumn) as string; }
        public static string GetTextB(int id) { return Cell(id, PlayerTables.TitleTextBColumn) as string; }

        public static int GetEnergyCap(int id)
        {
            object cell = Cell(id, PlayerTables.EnergyCapColumn);
            return cell is int ? (int)cell : 0;
        }

        static object Cell(int id, string column)
        {
            ExlTable table = PlayerTables.Instance.Titles;
            if (table == null)
                return null;
            for (int i = 0; i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                object rowId = row != null ? row.GetCell(0) : null;
                if (rowId is int && (int)rowId == id)
                    return PlayerTables.Cell(table, row, column);
            }
            return null;
        }
    }
}
