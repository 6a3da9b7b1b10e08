// The TLS layer of the link against the test server's TLS listener: the same frames inside, and
// no link to a server whose certificate is not trusted, nor plain frames to another host.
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

        [Test]
        public void PlainFramesGoOnlyToLoopbackAndAConnectWithoutAnswerFails()
        {
            Assert.IsFalse(client.Connect("192.0.2.1", 8080, null), "plain frames to another host");
            client.SetTls(new NetTlsSettings(true, null));
            client.Connection.connectTimeoutMs = 300;
            Assert.IsTrue(client.Connect("192.0.2.1", 9, null), "with TLS the connect starts");
            Assert.IsTrue(TestServerProcess.Pump(client, () => notices.Count > 0, 3000));
            CollectionAssert.AreEqual(new[] { NetState.Failed }, notices);
        }
    }
}
