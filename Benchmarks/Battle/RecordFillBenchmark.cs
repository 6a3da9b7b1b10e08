using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.Reflection;
using GameScripts.Battle;
using GameScripts.Tables;

namespace Battle.Benchmarks
{
    /// <summary>Filling bullet records from a 500-row table: the record filler (cached field tables,
    /// compiled stores, staged values) next to the obvious alternative, reflection over the class's
    /// fields and FieldInfo.SetValue on every fill.</summary>
    static class RecordFillBenchmark
    {
        const int Rows = 500;
        const double MinimumSeconds = 1.0;
        static long sum;

        static void Measure(string name, Action<ExlRow_kx> fill, ExlTable table)
        {
            Action batch = () => { for (int i = 0; i < Rows; i++) fill(table.GetRowAt(i)); };
            batch();
            long runs = 0;
            Stopwatch clock = Stopwatch.StartNew();
            while (clock.Elapsed.TotalSeconds < MinimumSeconds)
            {
                batch();
                runs += Rows;
            }
            Console.WriteLine("{0,-40} {1,10:F1} ns/row", name, clock.Elapsed.TotalSeconds * 1e9 / runs);
        }

        static ExlTable BulletTable()
        {
            FieldInfo[] fields = typeof(BulletPojo_kx).GetFields();
            var columns = new Dictionary<string, int>();
            for (int i = 0; i < fields.Length; i++)
                columns[fields[i].Name.ToLowerInvariant()] = i;
            var rows = new ExlRow_kx[Rows];
            for (int r = 0; r < Rows; r++)
            {
                var cells = new object[fields.Length];
                for (int i = 0; i < fields.Length; i++)
                    cells[i] = fields[i].FieldType == typeof(string) ? (object)("clip" + r) : fields[i].FieldType == typeof(float) ? (object)(r * 0.5f) : r + i;
                rows[r] = new ExlRow_kx(cells);
            }
            return new ExlTable(rows, columns);
        }

        static void ReflectionFill(object record, ExlTable table, ExlRow_kx row)
        {
            foreach (FieldInfo field in record.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance))
            {
                int position;
                if (!table.TryGetColumnIndex(field.Name.ToLowerInvariant(), out position) && !table.TryGetColumnIndex(field.Name, out position))
                    continue;
                object cell = row.GetCell(position);
                Type type = field.FieldType;
                if (type == typeof(float) || type == typeof(int) || type == typeof(long) || type == typeof(double))
                    field.SetValue(record, cell == null ? Activator.CreateInstance(type) : Convert.ChangeType(cell, type, CultureInfo.InvariantCulture));
                else if (type == typeof(string))
                    field.SetValue(record, cell == null ? "" : Convert.ToString(cell, CultureInfo.InvariantCulture));
            }
        }

        static void Main()
        {
            ExlTable table = BulletTable();
            Measure("FillRecordFromRow", row =>
            {
                var record = new BulletPojo_kx();
                PojoBase.FillRecordFromRow(record, table, row);
                sum += record.hitAreaId;
            }, table);
            Measure("reflection and FieldInfo.SetValue", row =>
            {
                var record = new BulletPojo_kx();
                ReflectionFill(record, table, row);
                sum += record.hitAreaId;
            }, table);
            Console.WriteLine("(checksum {0})", sum);
        }
    }
}
