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
        public readonly ushort tlsPort;
        // With TLS: the server's certificate (chain); by default a self-signed one for 127.0.0.1, made
        // for this server.
        public readonly string certificate;
        readonly string folder;
        readonly string transcript;
        readonly Process process;

        public TestServerProcess(string scenario, bool tls = false) : this(scenario, tls, null, null) {}

        // With TLS over the given certificate chain (PEM, the leaf first) and the leaf's key.
        public TestServerProcess(string scenario, string certificateChain, string key) : this(scenario, true, certificateChain, key) {}

        TestServerProcess(string scenario, bool tls, string certificateChain, string key)
        {
            folder = Path.Combine(Path.GetTempPath(), "tarnu-testserver-" + Guid.NewGuid().ToString("N"));
            Directory.CreateDirectory(folder);
            transcript = Path.Combine(folder, "transcript.txt");
            string options = "--scenario " + scenario + " --time-limit 60 --transcript " + transcript;
            if (tls)
            {
                certificate = certificateChain;
                if (certificate == null)
                {
                    certificate = Path.Combine(folder, "server.crt");
                    key = Path.Combine(folder, "server.key");
                    using (Process make = Start("--make-certificate " + certificate + " " + key))
                        if (!make.WaitForExit(10000) || make.ExitCode != 0)
                            throw new InvalidOperationException("no certificate for the test server");
                }
                options += " --tls-port 0 --tls-certificate " + certificate + " --tls-key " + key;
            }
            process = Start(options);
            port = (ushort)ReadValue("port");
            if (tls)
                tlsPort = (ushort)ReadValue("tls-port");
        }

        static Process Start(string arguments)
        {
            var start = new ProcessStartInfo(Environment.GetEnvironmentVariable("TARNU_TESTSERVER"), arguments)
            {
                UseShellExecute = false,
                RedirectStandardOutput = true
            };
            return Process.Start(start);
        }

        int ReadValue(string key)
        {
            string line = null;
            var reader = new Thread(() => line = process.StandardOutput.ReadLine());
            reader.Start();
            if (!reader.Join(5000) || line == null || !line.StartsWith(key + " ", StringComparison.Ordinal))
                throw new InvalidOperationException("the test server did not start: " + line);
            return int.Parse(line.Substring(key.Length + 1));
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
            Directory.Delete(folder, true);
        }

        // Runs the client's per-frame update until the condition holds or the time is up. The
        // default bound is generous: a first TLS handshake compiles the runtime's TLS stack, which
        // takes seconds on a loaded machine.
        public static bool Pump(NetClient client, Func<bool> until, int milliseconds = 10000)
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
