// Resolves the column names of one column-index class against its table slot.
namespace GameScripts.GameState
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

        public static int[] Positions(int count)
        {
            var positions = new int[count];
            for (int i = 0; i < count; i++)
                positions[i] = -1;
            return positions;
        }

        public static int[,] Grid(int rows, int columns)
        {
            var positions = new int[rows, columns];
            for (int i = 0; i < rows; i++)
                for (int j = 0; j < columns; j++)
                    positions[i, j] = -1;
            return positions;
        }
    }
}
