// The network client and its connection over real TCP against the loopback test game server.
using System.Collections.Generic;
using System.Diagnostics;
using System.Net;
using System.Net.Sockets;
using System.Threading;
using GameScripts.Helpers;
using GameScripts.Net;
using NUnit.Framework;

namespace GameNetTests
{
    [TestFixture]
    public class NetLinkTests : LinkFixture
    {
        void ConnectTo(TestServerProcess server)
        {
            bool called = false;
            Assert.IsTrue(client.Connect("127.0.0.1", server.port, () => called = true));
            // The state turns Connected just before the callback runs on the completion thread.
            Assert.IsTrue(TestServerProcess.Pump(client, () => client.GetState() == NetState.Connected && called), "connected, callback run");
            Assert.IsTrue(client.IsConnectedTo("127.0.0.1", server.port));
            Assert.IsFalse(client.IsConnectedTo("127.0.0.1", (ushort)(server.port + 1)));
        }

        List<int> ReceivedIds()
        {
            var ids = new List<int>();
            foreach (RecordingHandler.Received r in handler.received)
                ids.Add(r.id);
            return ids;
        }

        [Test]
        public void FramesSplitByteByByteOrCoalescedAreDispatchedOnceEachInOrder()
        {
            using (var server = new TestServerProcess("faults"))
            {
                ConnectTo(server);
                Assert.IsTrue(client.SendEmpty(10118));
                Assert.IsTrue(TestServerProcess.Pump(client, () => handler.received.Count >= 1));
                CollectionAssert.AreEqual(new byte[] { 0x08, 0x07 }, handler.received[0].body);
                Assert.IsTrue(client.SendEmpty(10203));
                Assert.IsTrue(TestServerProcess.Pump(client, () => handler.received.Count >= 4));
                Assert.IsTrue(client.SendEmpty(10109));
                Assert.IsTrue(TestServerProcess.Pump(client, () => handler.received.Count >= 7));
                TestServerProcess.Pump(client, () => false, 100);
                CollectionAssert.AreEqual(new[] { 10118, 10203, 10118, 10118, 10118, 10110, 10118 }, ReceivedIds(),
                                          "ids 0 and -1 are dropped");
                CollectionAssert.IsEmpty(notices);
            }
        }

        [TestCase("faults", 10201, TestName = "ALengthOf7")]
        [TestCase("faults", 10601, TestName = "ALengthOf2048001")]
        [TestCase("faults", 10602, TestName = "ACloseInMidFrame")]
        [TestCase("default", 10102, TestName = "AZeroByteReceiveAfterARefusal")]
        public void EachFailureOfTheLinkIsReportedOnce(string scenario, int request)
        {
            using (var server = new TestServerProcess(scenario))
            {
                ConnectTo(server);
                Assert.IsTrue(client.SendEmpty(request));
                Assert.IsTrue(TestServerProcess.Pump(client, () => notices.Count > 0), "a failure is reported");
                TestServerProcess.Pump(client, () => false, 200);
                CollectionAssert.AreEqual(new[] { NetState.Failed }, notices);
                Assert.IsFalse(client.IsConnected());
                Assert.IsFalse(client.SendEmpty(10118), "no send on a failed link");
            }
        }

        // A name service that does not answer must not hold the frame: the connect returns at once and
        // fails at its time-out; an answer goes on to the connect, a failed lookup fails the link.
        [Test]
        public void ANameIsResolvedAwayFromTheFrame()
        {
            using (var server = new TestServerProcess("default"))
            using (var gate = new ManualResetEventSlim(false))
            {
                client.Connection.connectTimeoutMs = 300;
                client.Connection.resolveName = name => { gate.Wait(); return new[] { IPAddress.Loopback }; };
                var call = new Thread(() => client.ConnectByName("game.example", server.port, null));
                call.Start();
                Assert.IsTrue(call.Join(30000), "the connect returns while the name service is silent");
                Assert.AreEqual(NetState.Connecting, client.GetState());
                Assert.IsTrue(TestServerProcess.Pump(client, () => notices.Count > 0, 30000), "the time-out fails the link");
                CollectionAssert.AreEqual(new[] { NetState.Failed }, notices);
                gate.Set();
                TestServerProcess.Pump(client, () => false, 200);
                Assert.AreEqual(NetState.Failed, client.GetState(), "a late answer starts nothing");
                CollectionAssert.AreEqual(new[] { NetState.Failed }, notices);
                CollectionAssert.IsEmpty(server.ReceivedIds());

                notices.Clear();
                client.Connection.connectTimeoutMs = NetConnection.ConnectTimeoutMs;
                Assert.IsTrue(client.ConnectByName("game.example", server.port, null));
                Assert.IsTrue(TestServerProcess.Pump(client, () => client.GetState() == NetState.Connected), "the answer connects");
                Assert.IsTrue(client.SendEmpty(10118));
                Assert.IsTrue(TestServerProcess.Pump(client, () => handler.received.Count == 1));
                client.Disconnect();

                client.Connection.resolveName = name => { throw new SocketException((int)SocketError.HostNotFound); };
                Assert.IsTrue(client.ConnectByName("game.example", server.port, null));
                Assert.IsTrue(TestServerProcess.Pump(client, () => notices.Count > 0), "a failed lookup fails the link");
                CollectionAssert.AreEqual(new[] { NetState.Failed }, notices);
                Assert.IsFalse(client.ConnectByName("bad name\u0001", server.port, null), "no name service asked about garbage");
            }
        }

        // A peer that sends more than the inbox holds and keeps the link open; no frame runs meanwhile,
        // so nothing drains the inbox. (The receiving thread logs why the link failed.)
        [Test]
        public void AServerThatFloodsTheInboxFailsTheLink()
        {
            var listener = new TcpListener(IPAddress.Loopback, 0);
            listener.Start();
            using (var done = new ManualResetEventSlim(false))
            {
                var flooder = new Thread(() => Flood(listener, done)) { IsBackground = true };
                flooder.Start();
                try
                {
                    Assert.IsTrue(client.Connect("127.0.0.1", (ushort)((IPEndPoint)listener.LocalEndpoint).Port, null));
                    var clock = Stopwatch.StartNew();
                    while (client.GetState() != NetState.Failed && clock.ElapsedMilliseconds < 10000)
                        Thread.Sleep(5);
                    Assert.AreEqual(NetState.Failed, client.GetState(), "the flood fails the link before any frame reads it");
                    Assert.IsTrue(TestServerProcess.Pump(client, () => notices.Count > 0));
                }
                finally
                {
                    done.Set();
                    flooder.Join(5000);
                    listener.Stop();
                }
                CollectionAssert.AreEqual(new[] { NetState.Failed }, notices);
                Assert.IsFalse(client.IsConnected());
            }
        }

        static void Flood(TcpListener listener, ManualResetEventSlim done)
        {
            try
            {
                using (Socket peer = listener.AcceptSocket())
                {
                    // A client that stopped reading leaves a send waiting: it gives up.
                    peer.SendTimeout = 1000;
                    var chunk = new byte[65536];
                    for (long sent = 0; sent < NetConnection.InboxLimit + 16L * chunk.Length && !done.IsSet;)
                        sent += peer.Send(chunk);
                    done.Wait(15000);
                }
            }
            catch (SocketException)
            {
            }
        }

        [Test]
        public void ThreeSendsInOneFrameLeaveInCallOrder()
        {
            using (var server = new TestServerProcess("default"))
            {
                ConnectTo(server);
                var stage = new socket_struct.SocketStruct091 { Field1 = 7 };
                Assert.IsTrue(client.SendEmpty(10118));
                Assert.IsTrue(client.Send(10201, stage));
                Assert.IsTrue(client.SendEmpty(10203));
                Assert.IsTrue(TestServerProcess.Pump(client, () => handler.received.Count >= 3));
                CollectionAssert.AreEqual(new[] { 10118, 10201, 10203 }, server.ReceivedIds());
                CollectionAssert.AreEqual(new[] { 10118, 10201, 10203 }, ReceivedIds());
            }
        }

        [Test]
        public void ConnectionControlRefusesWhatItCannotDo()
        {
            Assert.AreEqual(NetState.Idle, client.GetState());
            Assert.IsFalse(client.SendEmpty(10118), "no send before connecting");
            Assert.IsFalse(client.Connect("not an address", 1, null));
            Assert.IsFalse(client.Connect("192.0.2.1", 8080, null), "plain frames only to loopback");
            Assert.AreEqual(NetState.Idle, client.GetState());
            client.SetNoDelay(true);
            using (var server = new TestServerProcess("default"))
            {
                ConnectTo(server);
                Assert.IsFalse(client.Connect("127.0.0.1", server.port, null), "connect twice");
                client.SetNoDelay(true);

                client.ReportFailure("the server stopped answering");
                CollectionAssert.AreEqual(new[] { NetState.Failed }, notices, "told at once");
                Assert.IsFalse(client.SendEmpty(10118));
                client.Update();
                CollectionAssert.AreEqual(new[] { NetState.Failed, NetState.Failed }, notices, "and once more by the next update");
                Assert.IsFalse(client.IsConnected());

                // Closed, the client connects again.
                notices.Clear();
                ConnectTo(server);
                Assert.IsTrue(client.SendEmpty(10118));
                Assert.IsTrue(TestServerProcess.Pump(client, () => handler.received.Count == 1));
            }
        }

        [Test]
        public void CompletionsOfAClosedSocketNeverReachTheNextLink()
        {
            using (var faults = new TestServerProcess("faults"))
            using (var server = new TestServerProcess("default"))
            {
                Assert.IsTrue(client.Connect("127.0.0.1", faults.port, null));
                Assert.IsTrue(TestServerProcess.Pump(client, () => client.GetState() == NetState.Connected));
                // The server will close this socket in mid-frame; the client leaves first and connects again.
                Assert.IsTrue(client.SendEmpty(10602));
                client.Disconnect();
                ConnectTo(server);
                Assert.IsTrue(client.SendEmpty(10118));
                Assert.IsTrue(TestServerProcess.Pump(client, () => handler.received.Count == 1));
                TestServerProcess.Pump(client, () => false, 300);
                CollectionAssert.IsEmpty(notices, "the old socket's end is not this link's");
                Assert.AreEqual(NetState.Connected, client.GetState());
                CollectionAssert.AreEqual(new[] { 10118 }, ReceivedIds());
            }
        }

        [Test]
        public void AfterDetachReaderNothingIsDispatched()
        {
            using (var server = new TestServerProcess("default"))
            {
                ConnectTo(server);
                client.DetachReader();
                Assert.IsTrue(client.SendEmpty(10118));
                Assert.IsTrue(TestServerProcess.Pump(client, () => server.ReceivedIds().Count == 1));
                TestServerProcess.Pump(client, () => false, 200);
                CollectionAssert.IsEmpty(handler.received);
            }
        }

        [Test]
        public void AnIdOutsideTheProtocolIsNeverSent()
        {
            DebugLogText.enabled = true;
            DebugLogText.text = "";
            try
            {
                using (var server = new TestServerProcess("default"))
                {
                    ConnectTo(server);
                    Assert.IsFalse(client.SendEmpty(40000));
                    Assert.IsFalse(client.Send(-5, new socket_struct.SocketStruct091()));
                    Assert.IsTrue(client.SendEmpty(10118));
                    Assert.IsTrue(TestServerProcess.Pump(client, () => handler.received.Count == 1));
                    CollectionAssert.AreEqual(new[] { 10118 }, server.ReceivedIds());
                    Assert.AreEqual("Not sent: message id -5 is not in the protocol\nNot sent (no body): message id 40000 is not in the protocol",
                                    DebugLogText.text);
                }
            }
            finally
            {
                DebugLogText.enabled = false;
                DebugLogText.text = "";
            }
        }
    }
}
