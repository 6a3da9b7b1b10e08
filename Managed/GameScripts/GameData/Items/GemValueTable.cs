// The value of a gem: the gem attribute table's row whose key column holds the gem's configuration
// id gives it, scanned in row order.
using GameScripts.Tables;

namespace GameScripts.GameData.Items
{
    public static class GemValueTable
    {
        // Null when no row has the id (or the table is not loaded).
        public static object FindValue(int configId)
        {
            ExlTable table = ItemTables.GemAttributes;
            if (table == null)
                return null;
            int row = ExlTableScan.First(table, ExlColumnIndex009.column2, configId);
            return row < 0 ? null : table.GetCellAt(row, ExlColumnIndex009.column3);
        }
    }
}
