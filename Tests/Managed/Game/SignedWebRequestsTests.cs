// The signed records of the account web service: their fields and signature, posted through the
// web request queue to a loopback server when an address is set, kept on the device without one.
using System;
using System.Collections.Generic;
using System.Text;
using GameScreenBench;
using GameScripts;
using GameScripts.GameState;
using GameNetTests;
using GameScripts.Net.Web;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;
using WebTests;

namespace GameTests
{
    [TestFixture]
    public class SignedWebRequestsTests
    {
        ScreenBench bench;
        WebRequestQueue queue;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            queue = bench.Child("web").AddComponentOfType<WebRequestQueue>();
            Singleton<GameEventHub>.instance.selectedServerId = 7;
        }

        [TearDown]
        public void Close()
        {
            Singleton<GameEventHub>.instance.selectedServerId = 0;
            bench.Dispose();
        }

        static string Digest(string text) { return TextDigest.Md5Hex(text); }

        [Test]
        public void ARecordCarriesItsValuesAndTheDigestOfTheKeyAndThem()
        {
            var requests = new SignedWebRequests("svc", "tarnu", "x_", "key", "");
            Dictionary<string, string> signIn = requests.BuildFields(SignedWebRequests.SignInAction, false);
            CollectionAssert.AreEquivalent(new[] { "x_service", "x_game", "x_player", "x_server", "x_time", "x_sign" }, signIn.Keys);
            Assert.AreEqual("7", signIn["x_server"]);
            Assert.AreEqual("0", signIn["x_player"], "no player has signed in");
            long seconds = long.Parse(signIn["x_time"]);
            Assert.That(Math.Abs(GameEventHub.GetServerTimeMs() / 1000 - seconds), Is.LessThanOrEqualTo(1));
            Assert.AreEqual(Digest("key|svc|tarnu|0|7|" + signIn["x_time"]), signIn["x_sign"]);

            Dictionary<string, string> open = requests.BuildFields(SignedWebRequests.OpenAction, true);
            Assert.AreEqual(7, open.Count);
            Assert.AreEqual(Digest("key|svc|tarnu|0|7|" + open["x_time"] + "|open"), open["x_sign"]);
            Assert.AreNotEqual(Digest("other|svc|tarnu|0|7|" + open["x_time"] + "|open"), open["x_sign"], "the key is signed in");
        }

        [Test]
        public void RecordsArePostedOnlyWhenTheServiceHasAnAddress()
        {
            using (var server = new LoopbackServer(request => new[] { LoopbackServer.Response("200 OK", "", Encoding.UTF8.GetBytes("ok=1")) }))
            {
                var silent = new SignedWebRequests("svc", "tarnu", "", "key", "") { queue = queue };
                silent.SignIn();
                Assert.AreEqual(0, queue.queue.Count, "no address: nothing leaves the device");

                var requests = new SignedWebRequests("svc", "tarnu", "", "key", server.Url("/signed")) { queue = queue };
                Assert.AreEqual(SignedWebRequests.ReportText, requests.Report());
                PumpUntilAnswered(server);
                Assert.AreEqual(1, server.Requests.Length);
                string request = server.Requests[0];
                StringAssert.StartsWith("POST /signed HTTP/1.1", request);
                StringAssert.Contains("action=report", request);
                StringAssert.Contains("service=svc", request);
                StringAssert.DoesNotContain("key", request.Substring(request.IndexOf("\r\n\r\n", StringComparison.Ordinal)), "the key itself is never sent");
            }
        }

        [Test]
        public void TheLogShowsTheOutcomeAndLengthOfAReplyNotItsText()
        {
            const string reply = "ok=1&ticket=secret-ticket";
            using (var server = new LoopbackServer(request => new[] { LoopbackServer.Response("200 OK", "", Encoding.UTF8.GetBytes(reply)) }))
            {
                var log = new LogRecorder();
                log.Start(true);
                try
                {
                    new SignedWebRequests("svc", "tarnu", "", "key", server.Url("/signed")) { queue = queue }.Open();
                    PumpUntilAnswered(server);
                }
                finally
                {
                    log.Stop();
                }
                Assert.That(log.messages, Has.Some.EqualTo("Signed request answered: " + server.Url("/signed") + ": " + reply.Length + " characters"));
                Assert.That(log.messages, Has.None.Contains("secret-ticket"));
            }
        }

        [Test]
        public void AnAddressNeitherHttpsNorOnThisMachineIsRefused()
        {
            foreach (string address in new[] { "http://192.0.2.1/signed", "ftp://127.0.0.1/signed", "file:///tmp/signed", "https://user@192.0.2.1/signed", "not an address" })
            {
                var log = new LogRecorder();
                log.Start();
                new SignedWebRequests("svc", "tarnu", "", "key", address) { queue = queue }.SignIn();
                log.Stop();
                Assert.AreEqual(0, queue.queue.Count, address);
                Assert.That(log.messages, Has.Some.StartsWith("Signed request not sent to " + address), address);
            }
        }

        void PumpUntilAnswered(LoopbackServer server)
        {
            DateTime end = DateTime.UtcNow.AddSeconds(10);
            while ((server.Requests.Length == 0 || queue.busy) && DateTime.UtcNow < end)
            {
                Downloads.Pump(10);
                ScriptedInput.Frame();
            }
        }

        [Test]
        public void AReplyTextSplitsIntoItsFields()
        {
            var cases = new[]
            {
                new { text = "", expected = new Dictionary<string, string>() },
                new { text = "a=1&b=2", expected = new Dictionary<string, string> { { "a", "1" }, { "b", "2" } } },
                new { text = "a=1&junk&=x&a=3&c=", expected = new Dictionary<string, string> { { "a", "3" }, { "c", "" } } },
            };
            foreach (var c in cases)
                CollectionAssert.AreEquivalent(c.expected, SignedWebRequests.ParseFields(c.text), c.text);
            Assert.AreEqual(0, SignedWebRequests.ParseFields(null).Count);
        }
    }
}
