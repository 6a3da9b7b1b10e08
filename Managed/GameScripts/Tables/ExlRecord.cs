// The base of the typed records that wrap one table row.
namespace GameScripts.Tables
{
    public class ExlRecord
    {
        public ExlRow_kx row;

        public const string TableNotLoadedText = "Table record: row {0} asked of a table that is not loaded";

        // A failed load leaves the record unbound; a table not loaded (yet) is logged.
        public bool Load(int id, ExlTable table)
        {
            row = null;
            if (table == null)
            {
                ExlTableLog.Warning(string.Format(System.Globalization.CultureInfo.InvariantCulture, TableNotLoadedText, id));
                return false;
            }
            row = table.GetRow(id);
            return row != null;
        }

        public object GetCell(int column) { return row.GetCell(column); }

        public void SetRow(ExlRow_kx row) { this.row = row; }

        public void Clear() { row = null; }
    }
}
