// The battle end tests' game server: the loopback test server on Scenarios/results.txt with the
// hub's network client connected. Tests read the requests it received, decoded, up to a marker
// request sent after the step under test, so that "nothing sent" is as certain as "sent".
using System;
using System.Collections.Generic;
using GameNetTests;
using GameScreenBench;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;

namespace BattleTests
{
    public sealed class BattleServer : IDisposable
    {
        // The marker: a request the battle never sends, carrying a count.
        const int MarkerId = 10109;

        public readonly TestServerProcess process;
        long markers;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public BattleServer()
        {
            process = new TestServerProcess(Environment.GetEnvironmentVariable("TARNU_BATTLE_SCENARIO"));
            Assert.IsTrue(Hub.netClient.Connect("127.0.0.1", process.port, null), "connect started");
            Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Hub.netClient.GetState() == NetState.Connected), "connected");
        }

        // Every request received before a marker sent now, in order, markers left out.
        public List<BenchRequest> Requests()
        {
            long marker = ++markers;
            MsgSender.Send10109(marker);
            string text = marker.ToString(System.Globalization.CultureInfo.InvariantCulture);
            List<BenchRequest> received = null;
            Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () =>
            {
                received = Parsed();
                return received.Exists(r => r.id == MarkerId && r.Field(1) == text);
            }), "the marker arrived");
            received.RemoveAll(r => r.id == MarkerId);
            return received;
        }

        List<BenchRequest> Parsed()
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

        // The battle events of the kind received so far, relayed or dropped.
        public int EventCount(int kind)
        {
            Requests();
            string text = " event kind=" + kind.ToString(System.Globalization.CultureInfo.InvariantCulture) + " ";
            return System.Array.FindAll(process.Transcript(), l => l.Contains(text)).Length;
        }

        // The one request of the id received so far (fails unless there is exactly one).
        public BenchRequest Single(int id)
        {
            List<BenchRequest> found = Requests().FindAll(r => r.id == id);
            Assert.AreEqual(1, found.Count, "requests " + id);
            return found[0];
        }

        public void Dispose()
        {
            Hub.netClient.Disconnect();
            process.Dispose();
        }
    }
}
