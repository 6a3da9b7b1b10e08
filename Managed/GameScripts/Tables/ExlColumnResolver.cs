// Resolves the column names of one column-index class against its table slot.
namespace GameScripts.Tables
{
    public struct ExlColumnResolver
    {
        readonly int slot;
        readonly ExlTable table;

        public ExlColumnResolver(int slot, ExlTable table)
        {
            this.slot = slot;
            this.table = table;
        }

        // The column's position; the fallback when the slot is empty; -1 (logged) when the table has
        // no column of that name, which reads as null rather than as the id column.
        public int Find(string name, int fallback)
        {
            if (table == null)
                return fallback;
            int position;
            if (table.TryGetColumnIndex(name, out position))
                return position;
            ExlTableLog.Warning("Table No. " + slot + " (" + ExlTableSet.AssetNames[slot] + ") has no column '" + name + "'");
            return -1;
        }
    }
}
