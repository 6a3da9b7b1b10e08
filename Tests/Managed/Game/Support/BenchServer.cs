// The screen bench's game server: the loopback test server on the bench's scenario, with the hub's
// real network client connected to it, its real dispatcher and the hub's link-status reaction. Tests
// read each request the server received as its id and decoded fields, and push server messages
// through the scenario's trigger requests.
//   using (var server = bench.StartServer()) { server.Connect(); ... }
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using GameNetTests;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;

namespace GameScreenBench
{
    public sealed class BenchServer : IDisposable
    {
        // The scenario's triggers: the heartbeat reply pushed, the link dropped by the server.
        public const int PushHeartbeatReply = 900001;
        public const int DropLink = 900002;

        public readonly TestServerProcess process;

        public BenchServer() : this(null) { }

        // scenario: a file beside the bench's scenario ("<name>.txt"), one of the server's own (a name
        // without extension), or null for the bench's own.
        public BenchServer(string scenario)
        {
            string benchScenario = Environment.GetEnvironmentVariable("TARNU_SCREEN_SCENARIO");
            if (scenario == null)
                scenario = benchScenario;
            else if (scenario.EndsWith(".txt", StringComparison.Ordinal))
                scenario = Path.Combine(Path.GetDirectoryName(benchScenario), scenario);
            process = new TestServerProcess(scenario);
            NetClient client = Hub.netClient;
            client.SetMessageHandler(new MsgDispatcher());
            client.AddStatusListener(Hub.OnConnectionStatus);
            ServerAddressConfig.GameHost = "127.0.0.1";
            ServerAddressConfig.GamePort = process.port;
        }

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        public void Connect()
        {
            Assert.IsTrue(Hub.netClient.Connect("127.0.0.1", process.port, null), "connect started");
            Assert.IsTrue(Pump(() => Hub.GetConnectionState() == NetState.Connected), "connected to the test server");
        }

        // The client's per-frame update until the condition holds (bounded).
        public bool Pump(Func<bool> until) { return TestServerProcess.Pump(Hub.netClient, until); }

        public bool Pump(Func<bool> until, int milliseconds) { return TestServerProcess.Pump(Hub.netClient, until, milliseconds); }

        // A trigger request of the scenario, whose answer arrives at the next pumps.
        public void Trigger(int request) { Assert.IsTrue(Hub.netClient.Connection.Send(request, null), "trigger " + request + " sent"); }

        // Every request received so far, in order.
        public List<BenchRequest> Requests()
        {
            var requests = new List<BenchRequest>();
            foreach (string line in process.Transcript())
            {
                BenchRequest request = BenchRequest.Parse(line);
                if (request != null)
                    requests.Add(request);
            }
            return requests;
        }

        // How many connections the server has accepted so far.
        public int Connections() { return Array.FindAll(process.Transcript(), line => line.EndsWith(" open", StringComparison.Ordinal)).Length; }

        // The requests of one id, once at least count have arrived (bounded).
        public List<BenchRequest> WaitFor(int id, int count)
        {
            List<BenchRequest> found = null;
            Pump(() => (found = Requests().FindAll(request => request.id == id)).Count >= count);
            return found;
        }

        public void Dispose()
        {
            NetClient client = Hub.netClient;
            client.RemoveStatusListener(Hub.OnConnectionStatus);
            client.Disconnect();
            client.SetStatusMuted(false);
            process.Dispose();
        }
    }

    // One request as the test server decoded it: its id and its top-level fields as text (strings
    // unquoted; a nested message as its text between braces).
    public sealed class BenchRequest
    {
        public int id;
        public readonly List<KeyValuePair<int, string>> fields = new List<KeyValuePair<int, string>>();

        // The first value of the field; none when absent (a zero number is not sent).
        public string Field(int number)
        {
            foreach (KeyValuePair<int, string> field in fields)
                if (field.Key == number)
                    return field.Value;
            return null;
        }

        // A transcript line "conn=1 id=10102 tag=0 bytes=9 SocketStruct011 {field1: 2 field3 { field1: 4 }}";
        // none for a line that is no received frame.
        public static BenchRequest Parse(string line)
        {
            int at = line.IndexOf(" id=", StringComparison.Ordinal);
            if (at < 0)
                return null;
            int end = line.IndexOf(' ', at + 4);
            var request = new BenchRequest { id = int.Parse(end < 0 ? line.Substring(at + 4) : line.Substring(at + 4, end - at - 4), CultureInfo.InvariantCulture) };
            int open = line.IndexOf('{');
            if (open >= 0)
                ReadFields(line.Substring(open + 1, line.LastIndexOf('}') - open - 1), request.fields);
            return request;
        }

        static void ReadFields(string text, List<KeyValuePair<int, string>> fields)
        {
            int i = 0;
            while (true)
            {
                int start = text.IndexOf("field", i, StringComparison.Ordinal);
                if (start < 0)
                    return;
                int digits = start + 5;
                int stop = digits;
                while (stop < text.Length && char.IsDigit(text[stop]))
                    stop++;
                int number = int.Parse(text.Substring(digits, stop - digits), CultureInfo.InvariantCulture);
                string value;
                if (text[stop] == ':')
                    value = ReadValue(text, stop + 2, out i);
                else
                    value = ReadNested(text, text.IndexOf('{', stop), out i);
                fields.Add(new KeyValuePair<int, string>(number, value));
            }
        }

        static string ReadValue(string text, int start, out int next)
        {
            if (text[start] == '"')
            {
                int close = text.IndexOf('"', start + 1);
                next = close + 1;
                return text.Substring(start + 1, close - start - 1);
            }
            int space = text.IndexOf(' ', start);
            next = space < 0 ? text.Length : space;
            return text.Substring(start, next - start);
        }

        static string ReadNested(string text, int open, out int next)
        {
            int depth = 0;
            for (int i = open; i < text.Length; i++)
            {
                if (text[i] == '{')
                    depth++;
                else if (text[i] == '}' && --depth == 0)
                {
                    next = i + 1;
                    return text.Substring(open + 1, i - open - 1).Trim();
                }
            }
            next = text.Length;
            return text.Substring(open + 1).Trim();
        }
    }
}
