// The secondary index over table No. 27: rows by the integer in their rowIndexKey column.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public class ExlRowIndex
    {
        public Dictionary<int, ExlRow_kx> map = new Dictionary<int, ExlRow_kx>();

        // Clears and refills from configTable027; empty while that slot is null. A repeated key is
        // the map's duplicate-key error.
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
                map.Add((int)row.GetCell(key), row);
            }
        }

        public bool TryGetRow(int key, out ExlRow_kx row) { return map.TryGetValue(key, out row); }
    }
}
