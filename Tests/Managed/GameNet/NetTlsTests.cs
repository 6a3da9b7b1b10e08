// The TLS layer of the link against the test server's TLS listener: the same frames inside, and
// no link to a server whose certificate is not trusted, nor plain frames to another host; a connect
// that gets no answer fails at its timeout.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Net;
using System.Net.Sockets;
using GameScripts.Config;
using GameScripts.Net;
using NUnit.Framework;

namespace GameNetTests
{
    [TestFixture]
    public class NetTlsTests : LinkFixture
    {
        [Test]
        public void FramesTravelThroughTheTlsListener()
        {
            using (var server = new TestServerProcess("default", true))
            {
                client.SetTls(new NetTlsSettings(true, server.certificate));
                Assert.IsTrue(client.Connect("127.0.0.1", server.tlsPort, null));
                Assert.IsTrue(TestServerProcess.Pump(client, () => client.GetState() == NetState.Connected), "connected through TLS");
                Assert.IsTrue(client.SendEmpty(10118));
                Assert.IsTrue(TestServerProcess.Pump(client, () => handler.received.Count == 1));
                Assert.IsTrue(client.Send(10110, new socket_struct.SocketStruct083 { Field1 = 637000000000000000 }));
                Assert.IsTrue(client.SendEmpty(10118));
                Assert.IsTrue(TestServerProcess.Pump(client, () => handler.received.Count == 3));
                CollectionAssert.AreEqual(new[] { 10118, 10111, 10118 }, handler.received.ConvertAll(r => r.id));
                Assert.That(server.Transcript(), Has.Some.Contains("open tls"));
                CollectionAssert.IsEmpty(notices);
            }
        }

        [Test]
        public void AServerWhoseCertificateIsNotTrustedIsRefused()
        {
            using (var other = new TestServerProcess("default", true))
            using (var server = new TestServerProcess("default", true))
            {
                foreach (string trusted in new[] { null, other.certificate })
                {
                    notices.Clear();
                    client.SetTls(new NetTlsSettings(true, trusted));
                    Assert.IsTrue(client.Connect("127.0.0.1", server.tlsPort, null));
                    Assert.IsTrue(TestServerProcess.Pump(client, () => notices.Count > 0), "the handshake fails the link");
                    CollectionAssert.AreEqual(new[] { NetState.Failed }, notices);
                    Assert.IsFalse(client.IsConnected());
                    Assert.That(server.Transcript(), Has.None.Contains("id="), "nothing reached the server");
                    client.Disconnect();
                }
            }
        }

        // Chains made by openssl for this run (MakeCertificateChains.sh): only those that verify up to
        // the pinned certificate and name the host link up; forged ones that carry the pinned
        // certificate behind them do not.
        [Test]
        public void APinnedCertificateTrustsOnlyChainsThatVerifyUpToIt()
        {
            string folder = Path.Combine(Path.GetTempPath(), "tarnu-chains-" + Guid.NewGuid().ToString("N"));
            Directory.CreateDirectory(folder);
            try
            {
                MakeChains(folder);
                var cases = new[]
                {
                    new { chain = "pinned", accepted = true }, new { chain = "genuine", accepted = true },
                    new { chain = "rogue", accepted = false }, new { chain = "self", accepted = false },
                    new { chain = "expired", accepted = false }, new { chain = "otherhost", accepted = false },
                };
                foreach (var c in cases)
                {
                    using (var server = new TestServerProcess("default", Path.Combine(folder, c.chain + ".pem"), Path.Combine(folder, c.chain + ".key")))
                    {
                        notices.Clear();
                        client.SetTls(new NetTlsSettings(true, Path.Combine(folder, "pinned.crt")));
                        Assert.IsTrue(client.Connect("127.0.0.1", server.tlsPort, null), c.chain);
                        Assert.IsTrue(TestServerProcess.Pump(client, () => client.GetState() == NetState.Connected || notices.Count > 0), c.chain);
                        Assert.AreEqual(c.accepted, client.GetState() == NetState.Connected, c.chain);
                        if (c.accepted)
                        {
                            Assert.IsTrue(client.SendEmpty(10118));
                            Assert.IsTrue(TestServerProcess.Pump(client, () => handler.received.Count == 1), c.chain);
                            handler.received.Clear();
                        }
                        else
                        {
                            CollectionAssert.AreEqual(new[] { NetState.Failed }, notices, c.chain);
                        }
                        client.Disconnect();
                    }
                }
            }
            finally
            {
                Directory.Delete(folder, true);
            }
        }

        static void MakeChains(string folder)
        {
            string script = Path.Combine(Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR"), "Tests/Managed/GameNet/MakeCertificateChains.sh");
            using (Process make = Process.Start(new ProcessStartInfo("bash", "\"" + script + "\" \"" + folder + "\"") { UseShellExecute = false }))
                Assert.IsTrue(make.WaitForExit(60000) && make.ExitCode == 0, "the certificate chains are made");
        }

        [Test]
        public void PlainFramesGoOnlyToLoopbackAndAConnectWithoutAnswerFails()
        {
            // Refused before any socket exists: no packet leaves for the other host.
            Assert.IsFalse(client.Connect("192.0.2.1", 8080, null), "plain frames to another host");
            var fillers = new List<Socket>();
            using (Socket listener = SilentListener(fillers))
            {
                client.SetTls(new NetTlsSettings(true, null));
                client.Connection.connectTimeoutMs = 300;
                ushort port = (ushort)((IPEndPoint)listener.LocalEndPoint).Port;
                Assert.IsTrue(client.Connect("127.0.0.1", port, null), "the connect starts");
                Assert.IsTrue(TestServerProcess.Pump(client, () => notices.Count > 0, 30000));
                CollectionAssert.AreEqual(new[] { NetState.Failed }, notices);
                fillers.ForEach(f => f.Close());
            }
        }

        // A loopback listener that never accepts: once its accept queue is full the kernel drops
        // further connection requests unanswered, so a connect to it waits until its timeout.
        static Socket SilentListener(List<Socket> fillers)
        {
            var listener = new Socket(AddressFamily.InterNetwork, SocketType.Stream, ProtocolType.Tcp);
            listener.Bind(new IPEndPoint(IPAddress.Loopback, 0));
            listener.Listen(0);
            for (int i = 0; i < 16; ++i)
            {
                var filler = new Socket(AddressFamily.InterNetwork, SocketType.Stream, ProtocolType.Tcp) { Blocking = false };
                fillers.Add(filler);
                try { filler.Connect(listener.LocalEndPoint); }
                catch (SocketException) { }
                if (!filler.Poll(200000, SelectMode.SelectWrite))
                    return listener;
            }
            Assert.Fail("the listener's accept queue never filled");
            return listener;
        }
    }
}
