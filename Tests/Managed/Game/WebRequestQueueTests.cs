// The web request queue against an HTTP server on loopback, on the stepped frame clock: one request
// at a time, the parameters percent-encoded, a form's values kept out of the log, and a stalled
// server timed out so that the next request runs.
using System;
using System.Collections.Generic;
using System.Text;
using System.Threading;
using GameScreenBench;
using GameScripts.Net;
using GameScripts.Net.Web;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;
using WebTests;

namespace GameTests
{
    [TestFixture]
    public class WebRequestQueueTests
    {
        ScreenBench bench;
        WebRequestQueue queue;
        readonly List<WebReply> replies = new List<WebReply>();

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            queue = bench.Child("web").AddComponentOfType<WebRequestQueue>();
            replies.Clear();
        }

        [TearDown]
        public void Close() { bench.Dispose(); }

        static byte[][] Ok(string body) { return new[] { LoopbackServer.Response("200 OK", "", Encoding.UTF8.GetBytes(body)) }; }

        void OnReply(WebReply reply) { replies.Add(reply); }

        // Frames with the transfers pumped until the replies have come (bounded).
        void RunUntilReplies(int count)
        {
            DateTime end = DateTime.UtcNow.AddSeconds(10);
            while (replies.Count < count && DateTime.UtcNow < end)
            {
                Downloads.Pump(10);
                ScriptedInput.Frame();
            }
            Assert.AreEqual(count, replies.Count, "replies");
        }

        static string RequestLine(string request) { return request.Substring(0, request.IndexOf("\r\n", StringComparison.Ordinal)); }

        [Test]
        public void RequestsRunOneAtATimeInTheirOrder()
        {
            using (var server = new LoopbackServer(request => Ok(RequestLine(request))))
            {
                // The first reply stays half sent until the gate opens.
                using (var slow = new LoopbackServer(request => new[] { Encoding.ASCII.GetBytes("HTTP/1.1 200 OK\r\n"),
                                                                        Encoding.ASCII.GetBytes("Content-Length: 4\r\n\r\nslow") }))
                {
                    slow.Gate = new ManualResetEventSlim(false);
                    queue.Query(slow.Url("/first"), null, OnReply);
                    queue.Query(server.Url("/second"), null, OnReply);
                    Assert.IsTrue(queue.busy);
                    for (int i = 0; i < 20; ++i)
                    {
                        Downloads.Pump(10);
                        ScriptedInput.Frame();
                    }
                    Assert.AreEqual(1, slow.Requests.Length, "the first request is out");
                    Assert.AreEqual(0, server.Requests.Length, "the second waits for the first");
                    Assert.AreEqual(2, queue.queue.Count);
                    slow.Gate.Set();
                    RunUntilReplies(2);
                }
            }
            Assert.AreEqual("slow", replies[0].Text());
            Assert.AreEqual("GET /second HTTP/1.1", replies[1].Text());
            Assert.IsFalse(queue.busy);
            Assert.AreEqual(0, queue.queue.Count);
        }

        static readonly object[] QueryCases =
        {
            new object[] { null, "GET /q HTTP/1.1" },
            new object[] { new Dictionary<string, string> { { "id", "7" } }, "GET /q?id=7 HTTP/1.1" },
            new object[] { new Dictionary<string, string> { { "name", "a b&admin=1" }, { "k=ey", "ü" }, { "empty", "" } },
                           "GET /q?name=a%20b%26admin%3D1&k%3Dey=%C3%BC&empty= HTTP/1.1" },
            new object[] { new Dictionary<string, string> { { "long", new string('~', 40000) } }, "GET /q?long=" + new string('~', 40000) + " HTTP/1.1" },
        };

        [TestCaseSource("QueryCases")]
        public void QueryParametersArePercentEncoded(Dictionary<string, string> parameters, string expected)
        {
            using (var server = new LoopbackServer(request => Ok("done")))
            {
                queue.Query(server.Url("/q"), parameters, OnReply);
                RunUntilReplies(1);
                Assert.AreEqual(expected, RequestLine(server.Requests[0]));
            }
            Assert.IsTrue(replies[0].Succeeded);
            Assert.AreEqual("done", replies[0].Text());
        }

        [Test]
        public void AFormIsPostedAndOnlyItsAddressAndKeysAreLogged()
        {
            var logged = new List<string>();
            Application.SetLogHandler((message, stack, type) => logged.Add(message));
            try
            {
                using (var server = new LoopbackServer(request => Ok("posted")))
                {
                    var fields = new Dictionary<string, string> { { "account", "secret-account" }, { "token", "tok&en=1" } };
                    queue.Post(server.Url("/form"), fields, OnReply);
                    queue.Post(server.Url("/empty"), null, OnReply);
                    RunUntilReplies(2);
                    string first = server.Requests[0];
                    StringAssert.StartsWith("POST /form HTTP/1.1", first);
                    StringAssert.EndsWith("\r\n\r\naccount=secret-account&token=tok%26en%3d1", first);
                    // The engine sends a download without a body as a GET.
                    StringAssert.StartsWith("GET /empty HTTP/1.1", server.Requests[1], "an empty form");
                    StringAssert.EndsWith("\r\n\r\n", server.Requests[1]);
                }
            }
            finally
            {
                Application.SetLogHandler(null);
            }
            string log = string.Join("\n", logged.ToArray());
            StringAssert.Contains("/form with fields: account,token", log);
            StringAssert.DoesNotContain("secret-account", log);
            StringAssert.DoesNotContain("tok&en", log);
        }

        [Test]
        public void AStalledServerTimesOutAndTheNextRequestRuns()
        {
            using (var server = new LoopbackServer(request => Ok("next")))
            using (var stalled = new LoopbackServer(request => new[] { Encoding.ASCII.GetBytes("HTTP/1.1 200 OK\r\n"), new byte[0] }))
            {
                stalled.Gate = new ManualResetEventSlim(false);
                queue.Query(stalled.Url("/stuck"), null, OnReply);
                queue.Query(server.Url("/next"), null, OnReply);
                Downloads.Pump(10);
                ScriptedInput.Frame(WebRequestQueue.DefaultTimeoutSeconds - 1.0);
                Downloads.Pump(10);
                ScriptedInput.Frame();
                Assert.AreEqual(0, replies.Count, "still waiting before the time-out");
                ScriptedInput.Frame(1.0);
                Assert.AreEqual(1, replies.Count, "timed out");
                Assert.AreEqual(WebRequestQueue.TimeoutError, replies[0].error);
                Assert.IsNull(replies[0].download);
                Assert.IsNull(replies[0].Text());
                RunUntilReplies(2);
                stalled.Gate.Set();
            }
            Assert.AreEqual("next", replies[1].Text());
        }

        [Test]
        public void TheGlobalObjectCarriesTheGamesQueue()
        {
            var controller = new GameObject(GlobalController.ObjectName).AddComponentOfType<GlobalController>();
            try
            {
                Assert.IsNotNull(controller.webRequests);
                Assert.AreSame(controller.webRequests, WebRequestQueue.AttachTo(controller.GameObjectGetter()), "one queue");
                using (var server = new LoopbackServer(request => Ok("global")))
                {
                    controller.webRequests.Query(server.Url("/g"), null, OnReply);
                    RunUntilReplies(1);
                }
                Assert.AreEqual("global", replies[0].Text());
            }
            finally
            {
                TarnuEngine.Object.DestroyImmediateDefault(controller.GameObjectGetter());
                GlobalController.Instance = null;
            }
        }

        [Test]
        public void ARefusedConnectionFailsItsCallbackAndAnUnknownKindIsDropped()
        {
            string address;
            using (var server = new LoopbackServer(request => Ok("")))
                address = server.Url("/gone");
            queue.Enqueue(new WebRequest(address, "PUT", null, OnReply));
            Assert.AreEqual(0, queue.queue.Count, "an unknown kind would block the queue");
            queue.Query(address, null, OnReply);
            RunUntilReplies(1);
            Assert.IsFalse(replies[0].Succeeded);
            Assert.IsNotNull(replies[0].error);
        }
    }
}
