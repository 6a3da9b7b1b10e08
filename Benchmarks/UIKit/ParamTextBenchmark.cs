using System;
using System.Diagnostics;
using System.Text;
using JsonKit;
using UIKit;

namespace UIKit.Benchmarks
{
    /// <summary>The parameter tree's text form, read and written, next to JsonKit on the same text (the
    /// obvious alternative: the document is valid JSON).</summary>
    static class ParamTextBenchmark
    {
        const double MinimumSeconds = 1.0;

        // A reward document of many groups, each with counted, single and listed entries.
        static string MakeDocument(int groups)
        {
            var text = new StringBuilder("{\"target\":\"7\",\"groups\":[");
            for (int g = 0; g < groups; g++)
            {
                if (g > 0)
                    text.Append(',');
                text.AppendFormat("{{\"entries\":[{{\"item\":\"1001#1002#{0}\",\"picks\":\"7\"}},{{\"kind\":\"single\",\"item\":\"2001\",\"nested\":\"{0}\"}}," +
                                  "{{\"kind\":\"listed\",\"item\":\"1004\",\"count\":\"1\",\"ids\":\"1004#1005\",\"note\":\"a, b: c\"}}]}}", g);
            }
            return text.Append("]}").ToString();
        }

        static void Measure(string name, int bytes, Action run)
        {
            run();
            long runs = 0;
            Stopwatch clock = Stopwatch.StartNew();
            while (clock.Elapsed.TotalSeconds < MinimumSeconds)
            {
                run();
                runs++;
            }
            Console.WriteLine("{0,-32} {1,8:F1} MB/s", name, bytes * (double)runs / clock.Elapsed.TotalSeconds / 1e6);
        }

        static void Main()
        {
            foreach (int groups in new[] { 4, 200 })
            {
                string document = MakeDocument(groups);
                int bytes = Encoding.UTF8.GetByteCount(document);
                Console.WriteLine("document of {0} groups: {1} bytes", groups, bytes);
                ParamMap tree = ParamText.ParseMap(document);
                var kitTree = JsonTypeMapper.ImportValue(document);
                Measure("read   ParamText.ParseMap", bytes, () => ParamText.ParseMap(document));
                Measure("read   JsonKit", bytes, () => JsonTypeMapper.ImportValue(document));
                Measure("write  ParamText.MapToText", bytes, () => ParamText.MapToText(tree));
                Measure("write  JsonKit", bytes, () => kitTree.ToJsonText());
            }
        }
    }
}
