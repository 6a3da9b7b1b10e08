// One configuration row read by column name with each cell's kind checked: a missing column or a
// cell of another kind is logged with the table, row and column, and marks the row failed, so the
// reader skips the row instead of taking a wrong value.
using GameScripts.Tables;

namespace GameScripts.GameData.Achievements
{
    public sealed class CheckedRow
    {
        readonly ExlTable table;
        readonly ExlRow_kx row;
        readonly string tableName;
        bool failed;

        public CheckedRow(string tableName, ExlTable table, ExlRow_kx row)
        {
            this.tableName = tableName;
            this.table = table;
            this.row = row;
        }

        // False once any read of the row failed.
        public bool Ok { get { return !failed; } }

        public int Int(string column)
        {
            object cell = Cell(column);
            if (cell is int)
                return (int)cell;
            Fail(column, cell, "a number");
            return 0;
        }

        // A table without the column gives 0; a cell of another kind fails as above.
        public int OptionalInt(string column)
        {
            int position;
            return table.TryGetColumnIndex(column, out position) ? Int(column) : 0;
        }

        public string Text(string column)
        {
            object cell = Cell(column);
            var text = cell as string;
            if (text != null)
                return text;
            Fail(column, cell, "a text");
            return "";
        }

        object Cell(string column)
        {
            int position;
            if (row == null || row.cells == null || !table.TryGetColumnIndex(column, out position) || position >= row.cells.Length)
                return null;
            return row.cells[position];
        }

        void Fail(string column, object cell, string expected)
        {
            if (failed)
                return;
            failed = true;
            object id = row != null && row.cells != null && row.cells.Length > 0 ? row.cells[0] : null;
            ExlTableLog.Warning(string.Format("{0} table row {1}: column {2} holds {3}, not {4}; the row is skipped",
                tableName, id ?? "?", column, cell == null ? "nothing" : "\"" + cell + "\"", expected));
        }
    }
}
