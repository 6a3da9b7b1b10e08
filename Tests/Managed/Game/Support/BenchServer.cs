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
using GameScripts.Config;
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

        // A trigger request with a body, whose fields the scenario's answer takes up.
        public void Trigger<T>(int request, T body)
        {
            Assert.IsTrue(Hub.netClient.Connection.Send(request, ProtoStreamHelper.ToStream(body)), "trigger " + request + " sent");
        }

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
}
