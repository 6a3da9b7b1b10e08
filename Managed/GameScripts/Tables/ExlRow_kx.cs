// One row of a configuration table: its cells in column order, each a boxed int, a boxed float, a
// string or null.
using System;

namespace GameScripts.Tables
{
    [Serializable]
    public class ExlRow_kx
    {
        public object[] cells;

        public ExlRow_kx() {}

        public ExlRow_kx(object[] cells) { this.cells = cells; }

        // Null for a column outside the row: rows may have different cell counts.
        public object GetCell(int column)
        {
            return column >= 0 && column < cells.Length ? cells[column] : null;
        }
    }
}
