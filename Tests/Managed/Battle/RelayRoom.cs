// Two clients of one room battle on the loopback test server's "senders" scenario: the hub's own
// network client, which joined first and hosts the room, and a guest whose handler records what the
// server relays to it. Both disconnect, and the server stops, with it.
using System;
using System.Collections.Generic;
using System.Linq;
using GameNetTests;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;
using socket_struct;

namespace BattleTests
{
    public sealed class RelayRoom : IDisposable
    {
        public const int BattleRelay = 11101;
        const int Room = 1001;

        public readonly TestServerProcess server;
        public readonly NetClient guest = new NetClient();
        public readonly RecordingHandler received = new RecordingHandler();

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public RelayRoom(long hostId, long guestId)
        {
            guest.SetMessageHandler(received);
            server = new TestServerProcess("senders");
            Assert.IsTrue(Hub.netClient.Connect("127.0.0.1", server.port, null));
            Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Hub.netClient.GetState() == NetState.Connected));
            MsgSender.Send10109(hostId);
            MsgSender.Send10601(Room);
            Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => server.Transcript().Any(l => l.Contains("id=10601"))));
            Assert.IsTrue(guest.Connect("127.0.0.1", server.port, null));
            Assert.IsTrue(TestServerProcess.Pump(guest, () => guest.GetState() == NetState.Connected));
            guest.Send(10109, new SocketStruct083 { Field1 = guestId });
            guest.Send(10601, new SocketStruct091 { Field1 = Room });
            Assert.IsTrue(TestServerProcess.Pump(guest, () => server.Transcript().Count(l => l.Contains("id=10601")) == 2));
        }

        // The battle events relayed to the guest, once at least count of them arrived.
        public List<RecordingHandler.Received> Relayed(int count)
        {
            Assert.IsTrue(TestServerProcess.Pump(guest, () => received.received.Count(r => r.id == BattleRelay) >= count), "relayed");
            return received.received.Where(r => r.id == BattleRelay).ToList();
        }

        public int Dropped() { return server.Transcript().Count(l => l.Contains("dropped")); }

        public void Dispose()
        {
            guest.Disconnect();
            Hub.netClient.Disconnect();
            server.Dispose();
        }
    }
}
