using System;
using System.Diagnostics;
using System.Globalization;
using System.Text;
using JsonKit;
using Newtonsoft.Json;
using Newtonsoft.Json.Linq;
using KitValue = JsonKit.JsonValue;
using SystemJsonValue = System.Json.JsonValue;

namespace JsonKit.Benchmarks
{
    /// <summary>Reads (text to tree) and writes (tree to text) a 1 MB document with each library.</summary>
    static class JsonKitBenchmark
    {
        const int TargetBytes = 1 << 20;
        const double MinimumSeconds = 2.0;

        /// <summary>A deterministic document of objects, arrays, numbers and strings.</summary>
        static string MakeDocument()
        {
            Random random = new Random(2024);
            StringBuilder text = new StringBuilder("{\"players\":[");
            for (int i = 0; text.Length < TargetBytes; i++)
            {
                if (i > 0)
                    text.Append(',');
                text.AppendFormat(CultureInfo.InvariantCulture,
                    "{{\"id\":{0},\"name\":\"player_{1}\",\"level\":{2},\"score\":{3},\"ratio\":{4},\"online\":{5}," +
                    "\"title\":\"Knight of the \\\"{6}\\\" order\\n\",\"items\":[{7},{8},{9}],\"stats\":{{\"hp\":{10},\"mp\":{11}," +
                    "\"speed\":{12}}},\"guild\":null}}",
                    i, random.Next(100000), random.Next(1, 99), (long)random.Next() * 1000, random.NextDouble().ToString("R", CultureInfo.InvariantCulture),
                    random.Next(2) == 0 ? "true" : "false", random.Next(50), random.Next(1000), random.Next(1000), random.Next(1000),
                    random.Next(5000), random.Next(3000), (random.NextDouble() * 10).ToString("R", CultureInfo.InvariantCulture));
            }
            text.Append("],\"version\":3}");
            return text.ToString();
        }

        static void Measure(string name, int bytes, Action step)
        {
            step();
            step();
            int runs = 0;
            Stopwatch clock = Stopwatch.StartNew();
            while (clock.Elapsed.TotalSeconds < MinimumSeconds)
            {
                step();
                runs++;
            }
            double seconds = clock.Elapsed.TotalSeconds;
            Console.WriteLine("{0,-28} {1,10:F1} MB/s  ({2} runs)", name, bytes * (double)runs / seconds / (1 << 20), runs);
        }

        static void Main()
        {
            string document = MakeDocument();
            int bytes = Encoding.UTF8.GetByteCount(document);
            Console.WriteLine("document: {0} bytes", bytes);

            KitValue kitTree = JsonTypeMapper.ImportValue(document);
            JToken newtonsoftTree = JToken.Parse(document);
            SystemJsonValue systemTree = SystemJsonValue.Parse(document);

            Measure("read   JsonKit", bytes, () => JsonTypeMapper.ImportValue(document));
            Measure("read   JsonKit tokens only", bytes, () =>
            {
                JsonTokenReader reader = new JsonTokenReader(document);
                while (reader.Next())
                {
                }
            });
            Measure("read   Newtonsoft.Json", bytes, () => JToken.Parse(document));
            Measure("read   System.Json", bytes, () => SystemJsonValue.Parse(document));

            MeasureAlternating(bytes, new[] { "write  JsonKit", "write  Newtonsoft.Json", "write  System.Json" },
                new Action[] { () => kitTree.ToJsonText(), () => newtonsoftTree.ToString(Formatting.None), () => systemTree.ToString() });
        }

        /// <summary>
        /// The libraries take turns, one short round each, so that a change in the machine's load
        /// falls on all of them alike; each reports its median round and its ratio to the first.
        /// </summary>
        static void MeasureAlternating(int bytes, string[] names, Action[] steps)
        {
            const int Rounds = 15;
            const double RoundSeconds = 0.15;
            double[][] rates = new double[steps.Length][];
            for (int s = 0; s < steps.Length; s++)
            {
                rates[s] = new double[Rounds];
                steps[s]();
            }
            for (int round = 0; round < Rounds; round++)
            {
                for (int s = 0; s < steps.Length; s++)
                {
                    int runs = 0;
                    Stopwatch clock = Stopwatch.StartNew();
                    while (clock.Elapsed.TotalSeconds < RoundSeconds)
                    {
                        steps[s]();
                        runs++;
                    }
                    rates[s][round] = bytes * (double)runs / clock.Elapsed.TotalSeconds / (1 << 20);
                }
            }
            double first = Median(rates[0]);
            for (int s = 0; s < steps.Length; s++)
            {
                double median = Median(rates[s]);
                Console.WriteLine("{0,-28} {1,10:F1} MB/s  (median of {2} alternating rounds; first / this {3:F2}x)", names[s], median, Rounds,
                                  first / median);
            }
        }

        static double Median(double[] values)
        {
            double[] sorted = (double[])values.Clone();
            Array.Sort(sorted);
            return sorted[sorted.Length / 2];
        }
    }
}
