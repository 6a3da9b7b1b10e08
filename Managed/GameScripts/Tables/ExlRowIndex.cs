// The secondary index over table No. 27: rows by the integer in their rowIndexKey column. A row
// whose key cell is no integer, or repeats an earlier key, is logged and left out (the first row of
// a key is kept), so one bad row never stops the tables from loading.
using System.Collections.Generic;

namespace GameScripts.Tables
{
    public class ExlRowIndex
    {
        public Dictionary<int, ExlRow_kx> map = new Dictionary<int, ExlRow_kx>();

        // Clears and refills from configTable027; empty while that slot is null.
        public void Build()
        {
            map.Clear();
            ExlTable table = ExlTableSet.ConfigTable027;
            if (table == null)
                return;
            int key = ExlColumnIndex027.rowIndexKey;
            for (int i = 0; i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                object cell = row != null ? row.GetCell(key) : null;
                if (!(cell is int))
                    ExlTableLog.Warning("Row index: row " + i + " of table No. 27 has no integer key and is left out");
                else if (map.ContainsKey((int)cell))
                    ExlTableLog.Warning("Row index: row " + i + " of table No. 27 repeats the key " + (int)cell + "; the first row is kept");
                else
                    map.Add((int)cell, row);
            }
        }

        public bool TryGetRow(int key, out ExlRow_kx row) { return map.TryGetValue(key, out row); }
    }
}
