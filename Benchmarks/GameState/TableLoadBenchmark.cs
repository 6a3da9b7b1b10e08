using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using GameScripts.Tables;

namespace GameState.Benchmarks
{
    /// <summary>Loads one stored table of 2,000 rows of ints, floats, texts and nulls, repeatedly: with
    /// LoadTable's reader, and with the class library's binary formatter that wrote it.</summary>
    static class TableLoadBenchmark
    {
        const int Rows = 2000;
        const double MinimumSeconds = 2.0;

        static ExlTable MakeTable()
        {
            var columns = new Dictionary<string, int> { { "id", 0 }, { "name", 1 }, { "rate", 2 }, { "level", 3 }, { "note", 4 } };
            var rows = new ExlRow_kx[Rows];
            for (int i = 0; i < Rows; i++)
                rows[i] = new ExlRow_kx(new object[] { 1000 + i, "name " + i, i * 0.5f, i % 90, i % 3 == 0 ? null : "note " + i });
            return new ExlTable(rows, columns);
        }

        static void Measure(string name, int bytes, Func<object> step)
        {
            step();
            int runs = 0;
            Stopwatch clock = Stopwatch.StartNew();
            while (clock.Elapsed.TotalSeconds < MinimumSeconds)
            {
                step();
                runs++;
            }
            double seconds = clock.Elapsed.TotalSeconds;
            Console.WriteLine("{0,-36} {1,8:F3} ms/table {2,8:F1} MB/s  ({3} runs)", name, seconds * 1000 / runs,
                              bytes * (double)runs / seconds / (1 << 20), runs);
        }

        static void Main()
        {
            byte[] stored = ExlTableStream.Store(MakeTable());
            Console.WriteLine("table: {0} rows, {1} bytes stored", Rows, stored.Length);
            Measure("LoadTable", stored.Length, () => ExlTableStream.Load(stored));
            Measure("formatter, no type filter", stored.Length, () =>
            {
                var table = (ExlTable)new BinaryFormatter().Deserialize(new MemoryStream(stored, false));
                table.BuildIdIndex();
                return table;
            });
        }
    }
}
