// The base of the typed records that wrap one table row.
namespace GameScripts.GameState
{
    public class ExlRecord
    {
        public ExlRow_kx row;

        // A failed load leaves the record unbound.
        public bool Load(int id, ExlTable table)
        {
            row = table.GetRow(id);
            return row != null;
        }

        public object GetCell(int column) { return row.GetCell(column); }

        public void SetRow(ExlRow_kx row) { this.row = row; }

        public void Clear() { row = null; }
    }
}
