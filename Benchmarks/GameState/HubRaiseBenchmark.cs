using System;
using System.Collections.Generic;
using System.Diagnostics;
using GameScripts;
using GameScripts.GameState;

namespace GameState.Benchmarks
{
    /// <summary>The hub's raise operations (no subscriber, one, three) next to a direct delegate call and
    /// a loop over a list of handlers, the obvious alternatives.</summary>
    static class HubRaiseBenchmark
    {
        const int Batch = 1000000;
        const double MinimumSeconds = 1.0;
        static long sum;

        static void Measure(string name, Action batch)
        {
            batch();
            long runs = 0;
            Stopwatch clock = Stopwatch.StartNew();
            while (clock.Elapsed.TotalSeconds < MinimumSeconds)
            {
                batch();
                runs += Batch;
            }
            Console.WriteLine("{0,-40} {1,8:F2} ns/raise", name, clock.Elapsed.TotalSeconds * 1e9 / runs);
        }

        static void Add(int a, int b, int c) { sum += a + b + c; }

        static void Main()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            Measure("RaiseSignal072, no subscriber", () => { for (int i = 0; i < Batch; i++) GameEventHub.RaiseSignal072(i, 1, 2); });
            hub.Signal072 += Add;
            Measure("RaiseSignal072, one subscriber", () => { for (int i = 0; i < Batch; i++) GameEventHub.RaiseSignal072(i, 1, 2); });
            Signal072Handler direct = Add;
            Measure("direct delegate call", () => { for (int i = 0; i < Batch; i++) direct(i, 1, 2); });
            hub.Signal072 += Add;
            hub.Signal072 += Add;
            Measure("RaiseSignal072, three subscribers", () => { for (int i = 0; i < Batch; i++) GameEventHub.RaiseSignal072(i, 1, 2); });
            var list = new List<Signal072Handler> { Add, Add, Add };
            Measure("loop over a list of three handlers", () =>
            {
                for (int i = 0; i < Batch; i++)
                    foreach (Signal072Handler handler in list.ToArray())
                        handler(i, 1, 2);
            });
            Console.WriteLine("(checksum {0})", sum);
        }
    }
}
