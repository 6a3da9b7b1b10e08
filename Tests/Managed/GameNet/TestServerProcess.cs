// The loopback test game server as a child process for the link tests: a scenario, a free port,
// a transcript file the tests read, and every wait bounded.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Threading;
using GameScripts.Net;

namespace GameNetTests
{
    public sealed class TestServerProcess : IDisposable
    {
        public readonly ushort port;
        readonly string transcript;
        readonly Process process;

        public TestServerProcess(string scenario, string options = "")
        {
            transcript = Path.Combine(Path.GetTempPath(), "tarnu-transcript-" + Guid.NewGuid().ToString("N") + ".txt");
            var start = new ProcessStartInfo(Environment.GetEnvironmentVariable("TARNU_TESTSERVER"),
                                             "--scenario " + scenario + " --time-limit 60 --transcript " + transcript + " " + options)
            {
                UseShellExecute = false,
                RedirectStandardOutput = true
            };
            process = Process.Start(start);
            string first = null;
            var reader = new Thread(() => first = process.StandardOutput.ReadLine());
            reader.Start();
            if (!reader.Join(5000) || first == null || !first.StartsWith("port ", StringComparison.Ordinal))
                throw new InvalidOperationException("the test server did not start: " + first);
            port = ushort.Parse(first.Substring(5));
        }

        public string[] Transcript()
        {
            using (var stream = new FileStream(transcript, FileMode.Open, FileAccess.Read, FileShare.ReadWrite))
            using (var text = new StreamReader(stream))
                return text.ReadToEnd().Split(new[] { '\n' }, StringSplitOptions.RemoveEmptyEntries);
        }

        // The transcript's frame lines ("id=<n>") in order.
        public List<int> ReceivedIds()
        {
            var ids = new List<int>();
            foreach (string line in Transcript())
            {
                int at = line.IndexOf(" id=", StringComparison.Ordinal);
                if (at >= 0)
                    ids.Add(int.Parse(line.Substring(at + 4, line.IndexOf(' ', at + 4) - at - 4)));
            }
            return ids;
        }

        public void Dispose()
        {
            if (!process.HasExited)
                process.Kill();
            process.WaitForExit(5000);
            process.Dispose();
            File.Delete(transcript);
        }

        // Runs the client's per-frame update until the condition holds or the time is up.
        public static bool Pump(NetClient client, Func<bool> until, int milliseconds = 2000)
        {
            var clock = Stopwatch.StartNew();
            while (true)
            {
                client.Update();
                if (until())
                    return true;
                if (clock.ElapsedMilliseconds > milliseconds)
                    return false;
                Thread.Sleep(2);
            }
        }
    }
}
