// tarnu-gameserver as a child process for the client's tests: a fresh world file in a temporary
// folder, the sample's tables, a free port read from its first line, and every wait bounded.
using System;
using System.Diagnostics;
using System.IO;
using System.Threading;

namespace GameServerClientTests
{
    public sealed class GameServerProcess : IDisposable
    {
        public readonly ushort port;
        readonly string folder;
        readonly Process process;
        const string Listening = "listening on 127.0.0.1:";

        public GameServerProcess()
        {
            folder = Path.Combine(Path.GetTempPath(), "tarnu-gameserver-" + Guid.NewGuid().ToString("N"));
            Directory.CreateDirectory(folder);
            string tables = Path.Combine(Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR"), "Data/Sample/Tables");
            var start = new ProcessStartInfo(Environment.GetEnvironmentVariable("TARNU_GAMESERVER"),
                                             "--port 0 --time-limit 60 --db " + Path.Combine(folder, "world.db") + " --data " + tables)
            {
                UseShellExecute = false,
                RedirectStandardOutput = true
            };
            process = Process.Start(start);
            string line = null;
            var reader = new Thread(() => line = process.StandardOutput.ReadLine());
            reader.Start();
            if (!reader.Join(10000) || line == null || !line.StartsWith(Listening, StringComparison.Ordinal))
                throw new InvalidOperationException("the game server did not start: " + line);
            port = ushort.Parse(line.Substring(Listening.Length));
        }

        public void Dispose()
        {
            if (!process.HasExited)
                process.Kill();
            process.WaitForExit(5000);
            process.Dispose();
            Directory.Delete(folder, true);
        }
    }
}
