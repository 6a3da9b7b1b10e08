// A configuration table: rows addressed by id (cell 0, through idIndex) or by position, columns by
// position or by name. Read-only once loaded; lookups never allocate.
using System;
using System.Collections.Generic;

namespace GameScripts.Tables
{
    [Serializable]
    public class ExlTable
    {
        public Dictionary<int, int> idIndex;
        public ExlRow_kx[] rows;
        public object tableExtra;
        public Dictionary<string, int> columns;

        public ExlTable() {}

        public ExlTable(ExlRow_kx[] rows, Dictionary<string, int> columns)
        {
            this.rows = rows;
            this.columns = columns;
        }

        public ExlRow_kx GetRowAt(int position)
        {
            return position >= 0 && position < rows.Length ? rows[position] : null;
        }

        // Without an id index the id is taken as a position.
        public ExlRow_kx GetRow(int id)
        {
            if (idIndex == null)
                return GetRowAt(id);
            int position;
            return idIndex.TryGetValue(id, out position) ? GetRowAt(position) : null;
        }

        public object GetCellAt(int position, int column)
        {
            ExlRow_kx row = GetRowAt(position);
            return row != null ? row.GetCell(column) : null;
        }

        public object GetCell(int id, int column)
        {
            ExlRow_kx row = GetRow(id);
            return row != null ? row.GetCell(column) : null;
        }

        public object GetCellByColumnName(int id, string name)
        {
            int position;
            return TryGetColumnIndex(name, out position) ? GetCell(id, position) : null;
        }

        // False and position 0 for a missing name; a null name is the map's argument error.
        public bool TryGetColumnIndex(string name, out int position)
        {
            if (columns.TryGetValue(name, out position))
                return true;
            position = 0;
            return false;
        }

        public string GetColumnName(int position)
        {
            foreach (KeyValuePair<string, int> entry in columns)
                if (entry.Value == position)
                    return entry.Key;
            return null;
        }

        public bool HasRow(int id) { return idIndex.ContainsKey(id); }

        public int RowCount { get { return rows.Length; } }

        public int ColumnCount { get { return columns.Count; } }

        public int GetFirstRowInt(int column) { return (int)rows[0].cells[column]; }

        // Once. The index is stored before the loop, so a repeated id leaves the ids before it
        // indexed when the add fails.
        public void BuildIdIndex()
        {
            if (idIndex != null)
                return;
            int count = RowCount;
            idIndex = new Dictionary<int, int>(count);
            for (int i = 0; i < count; i++)
                idIndex.Add((int)GetCellAt(i, 0), i);
        }
    }
}
