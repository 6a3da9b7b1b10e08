using System.Collections.Generic;
using System.Reflection;
using GameScripts;
using GameScripts.Tables;

namespace GameStateTests
{
    // Small tables built in code, for the stream and lookup tests.
    static class TableFixtures
    {
        public static ExlTable Table(string[] columnNames, params object[][] rows)
        {
            var columns = new Dictionary<string, int>();
            for (int i = 0; i < columnNames.Length; i++)
                columns[columnNames[i]] = i;
            var made = new ExlRow_kx[rows.Length];
            for (int i = 0; i < rows.Length; i++)
                made[i] = new ExlRow_kx(rows[i]);
            return new ExlTable(made, columns);
        }

        // Every cell kind, a null cell, and rows of different lengths.
        public static ExlTable Mixed()
        {
            return Table(new[] { "id", "name", "rate", "count" },
                         new object[] { 10, "ten", 1.5f, 7 },
                         new object[] { 20, null, -0.25f },
                         new object[] { 1, "one" });
        }

        // The table with its rows indexed by id (cell 0).
        public static ExlTable Indexed(ExlTable table)
        {
            table.BuildIdIndex();
            return table;
        }

        public static ExlTable Indexed(string[] columnNames, params object[][] rows) { return Indexed(Table(columnNames, rows)); }

        public static byte[] Stored(object table) { return ExlTableStream.Store(table); }

        // The table set as before its first load: every slot empty and no rows indexed.
        public static void UnloadTableSet()
        {
            ExlTableSet set = Singleton<ExlTableSet>.instance;
            foreach (FieldInfo field in typeof(ExlTableSet).GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic))
                if (field.FieldType == typeof(ExlTable))
                    field.SetValue(set, null);
            set.rowIndex = new ExlRowIndex();
        }
    }
}
