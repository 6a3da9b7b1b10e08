using System;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Text;
using NUnit.Framework;
using TarnuEngine;

namespace WebTests
{
    [TestFixture]
    public class WWWTests
    {
        static byte[] Ascii(string text) { return Encoding.ASCII.GetBytes(text); }

        [Test]
        public void ADownloadReadsBytesTextAndHeadersOnlyOnceDone()
        {
            // "é" in Latin-1, announced with a charset parameter in an awkward spelling.
            byte[] body = { 0x63, 0x61, 0x66, 0xE9 };
            byte[] response = LoopbackServer.Response("200 OK", "Content-Type: text/plain; CHARSET = 'iso-8859-1'; format=flowed\r\nX-Note: hi\r\n", body);
            using (LoopbackServer server = new LoopbackServer(r => new[] { response.Take(response.Length - 2).ToArray(), response.Skip(response.Length - 2).ToArray() }))
            using (WWW www = new WWW(server.Url("/text")))
            {
                Assert.IsFalse(www.isDone);
                Assert.AreEqual(0, www.bytes.Length, "empty, not null, while running");
                Assert.Throws<TarnuException>(() => www.TextGetter());
                Assert.Throws<TarnuException>(() => www.ResponseHeadersGetter());
                Downloads.Finish(www);
                Assert.IsTrue(www.isDone);
                Assert.IsNull(www.error);
                CollectionAssert.AreEqual(body, www.bytes);
                Assert.AreEqual("café", www.TextGetter());
                Assert.AreEqual(1.0f, www.progress);
                Assert.AreEqual("hi", www.ResponseHeadersGetter()["X-NOTE"]);
                StringAssert.StartsWith("GET /text ", server.Requests[0]);
            }
        }

        [Test]
        public void AnUnknownCharsetFallsBackToUTF8WithAMessage()
        {
            byte[] body = Encoding.UTF8.GetBytes("naïve");
            byte[] response = LoopbackServer.Response("200 OK", "Content-Type: text/plain; charset=\"no-such-set\"\r\n", body);
            var messages = new List<string>();
            Application.SetLogHandler((message, trace, type) => messages.Add(message));
            try
            {
                using (LoopbackServer server = new LoopbackServer(r => new[] { response }))
                using (WWW www = Downloads.Finish(new WWW(server.Url("/"))))
                    Assert.AreEqual("naïve", www.TextGetter());
            }
            finally
            {
                Application.SetLogHandler(null);
            }
            CollectionAssert.Contains(messages, "Unsupported encoding: 'no-such-set'");
        }

        [Test]
        public void AnErrorStatusIsDoneWithItsErrorText()
        {
            using (LoopbackServer server = new LoopbackServer(r => new[] { LoopbackServer.Response("404 Gone Fishing", "", Ascii("nope")) }))
            using (WWW www = Downloads.Finish(new WWW(server.Url("/missing"))))
            {
                Assert.IsTrue(www.isDone);
                Assert.AreEqual("404 Not Found", www.error);
                Assert.AreEqual("nope", Encoding.ASCII.GetString(www.bytes));
                Assert.IsNull(www.assetBundle, "not a bundle");
            }
        }

        [Test]
        public void AFormPostsItsBodyWithTheFormContentType()
        {
            DownloadForm form = new DownloadForm();
            form.AddTextField("name", "a b");
            form.AddTextField("x&y", "é/+");
            Assert.AreEqual("name=a+b&x%26y=%c3%a9%2f%2b", Encoding.ASCII.GetString(form.BodyGetter()));
            using (LoopbackServer server = new LoopbackServer(r => new[] { LoopbackServer.Response("200 OK", "", Ascii("ok")) }))
            using (WWW www = Downloads.Finish(new WWW(server.Url("/form"), form)))
            {
                Assert.IsNull(www.error);
                string request = server.Requests[0];
                StringAssert.StartsWith("POST /form ", request);
                StringAssert.Contains("\r\nContent-Type: application/x-www-form-urlencoded\r\n", request);
                StringAssert.Contains("\r\nContent-Length: 27\r\n", request);
                StringAssert.EndsWith("\r\n\r\nname=a+b&x%26y=%c3%a9%2f%2b", request);
            }
        }

        [Test]
        public void AnOddHeaderArrayIgnoresItsLastElement()
        {
            using (LoopbackServer server = new LoopbackServer(r => new[] { LoopbackServer.Response("200 OK", "", Ascii("ok")) }))
            {
                WWW www = (WWW)FormatterServices.GetUninitializedObject(typeof(WWW));
                MethodInfo init = typeof(WWW).GetMethod("InitWWW", BindingFlags.Instance | BindingFlags.NonPublic);
                init.Invoke(www, new object[] { server.Url("/odd"), Ascii("a=1"), new[] { "X-One", "1", "X-One", "2", "X-Lone" } });
                Downloads.Finish(www);
                string request = server.Requests[0];
                StringAssert.Contains("\r\nX-One: 2\r\n", request, "a later equal name wins");
                StringAssert.DoesNotContain("X-Lone", request);
                www.Dispose();
            }
        }

        [Test]
        public void EveryMemberOfADisposedDownloadRaises()
        {
            using (LoopbackServer server = new LoopbackServer(r => new[] { LoopbackServer.Response("200 OK", "", Ascii("ok")) }))
            {
                WWW www = new WWW(server.Url("/"));
                www.Dispose();
                www.Dispose();
                var reads = new Dictionary<string, Func<object>>
                {
                    { "bytes", () => www.bytes }, { "error", () => www.error }, { "isDone", () => www.isDone },
                    { "progress", () => www.progress }, { "responseHeadersString", () => www.responseHeadersString },
                    { "assetBundle", () => www.assetBundle },
                };
                foreach (var read in reads)
                {
                    NullReferenceException raised = Assert.Throws<NullReferenceException>(() => read.Value(), read.Key);
                    Assert.AreEqual("WWW class has already been disposed.", raised.Message, read.Key);
                }
                Downloads.Pump(20);
            }
        }

        [Test]
        public void ARefusedRequestIsDoneWithAnError()
        {
            WWW www = new WWW("ftp://127.0.0.1/file");
            Assert.IsTrue(www.isDone);
            Assert.AreEqual("WWW: only http and https URLs can be downloaded", www.error);
            www.Dispose();
        }

        [Test]
        public void AnHttpsDownloadFollowsOnlyHttpsRedirects()
        {
            using (LoopbackServer plain = new LoopbackServer(r => new[] { LoopbackServer.Response("200 OK", "", Ascii("in the clear")) }))
            using (LoopbackServer secure = new LoopbackServer(r =>
                r.StartsWith("GET /to-plain ") ? new[] { LoopbackServer.Response("302 Found", "Location: " + plain.Url("/taken") + "\r\n", Ascii("moved")) }
                : r.StartsWith("GET /to-secure ") ? new[] { LoopbackServer.Response("301 Moved Permanently", "Location: /final\r\n", Ascii("moved")) }
                : new[] { LoopbackServer.Response("200 OK", "", Ascii("secure")) }, LoopbackCertificate.Get()))
            {
                using (WWW www = Downloads.Finish(new WWW(secure.Url("/to-plain"))))
                {
                    Assert.IsTrue(www.isDone);
                    Assert.AreEqual("WWW: a redirect to another scheme was refused", www.error);
                    Assert.AreEqual(0, www.bytes.Length);
                }
                Assert.AreEqual(0, plain.Requests.Length, "nothing went out in the clear");
                using (WWW www = Downloads.Finish(new WWW(secure.Url("/to-secure"))))
                {
                    Assert.IsNull(www.error);
                    Assert.AreEqual("secure", Encoding.ASCII.GetString(www.bytes));
                }
            }
        }
    }

    [TestFixture]
    public class HeaderAndFormTests
    {
        [Test]
        public void ParseHeadersKeepsTheStatusLineAndUpperCaseKeys()
        {
            Dictionary<string, string> headers = WWW.ParseHeaders("HTTP/1.1 200 OK\r\nContent-Type: a\nno separator here\r\nX-Twice: 1\rx-twice: 2\r\nEmpty: \n");
            Assert.AreEqual("HTTP/1.1 200 OK", headers[WWW.StatusKey]);
            Assert.AreEqual("a", headers["CONTENT-TYPE"]);
            Assert.AreEqual("2", headers["X-TWICE"]);
            Assert.AreEqual("", headers["EMPTY"]);
            Assert.AreEqual(4, headers.Count);
            Assert.IsFalse(WWW.ParseHeaders("X: 1\nHTTP/1.1 200 OK").ContainsKey(WWW.StatusKey), "only a first line is a status line");
            Assert.Throws<ArgumentException>(() => WWW.ParseHeaders(null));
        }

        [Test]
        public void FlattenHeadersPairsNamesAndValues()
        {
            Assert.IsNull(WWW.FlattenHeaders(null));
            System.Collections.Hashtable table = new System.Collections.Hashtable { { "A", "1" } };
            CollectionAssert.AreEqual(new[] { "A", "1" }, WWW.FlattenHeaders(table));
            Assert.AreEqual("application/x-www-form-urlencoded", new DownloadForm().HeadersGetter()["Content-Type"]);
        }

        [Test]
        public void MakingAFormTakesFortyDrawsOfTheEngineSequence()
        {
            TarnuEngine.Random.seed = 1234;
            new DownloadForm();
            int afterForm = TarnuEngine.Random.RangeInt(0, 1000000);
            TarnuEngine.Random.seed = 1234;
            for (int i = 0; i < 40; i++)
                TarnuEngine.Random.RangeInt(48, 110);
            Assert.AreEqual(TarnuEngine.Random.RangeInt(0, 1000000), afterForm);
            Assert.AreEqual(0, new DownloadForm().BodyGetter().Length, "an empty form has an empty body");
        }

        [Test]
        public void TheEscaperEscapesUnprintableAndForbiddenBytes()
        {
            byte[] input = { 0x00, 0x1F, 0x20, 0x41, 0x7E, 0x7F, 0xFF, (byte)'&', (byte)'-', (byte)'.', (byte)'_' };
            Assert.AreEqual("%00%1f+A~%7f%ff%26-._", Encoding.ASCII.GetString(DownloadEscaper.UrlEncodeBytes(input)));
            Assert.AreEqual("%00%7F%FF", Encoding.ASCII.GetString(DownloadEscaper.EncodeBytes(new byte[] { 0, 0x7F, 0xFF }, 37, 43, new byte[0], true)),
                "always escaped, even with nothing forbidden");
            Assert.AreEqual("a_b=3D=C3=A9", DownloadEscaper.QuotedPrintableEncode("a b=é", Encoding.UTF8));
            Assert.IsTrue(DownloadEscaper.IsSevenBitClean("plain text ~", Encoding.UTF8));
            Assert.IsFalse(DownloadEscaper.IsSevenBitClean("é", Encoding.UTF8));
            Assert.IsFalse(DownloadEscaper.IsSevenBitCleanBytes(new byte[] { 10 }));
        }
    }
}
