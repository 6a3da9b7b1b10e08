// The account services on loopback HTTPS for the sign-in tests: each posted form is decoded and
// recorded, its signature recomputed (MD5 of the field values in order and the test key) and the
// next scripted reply sent, or "code=999" for a form whose signature does not match. A stalled peer
// answers only its status line until it is disposed.
using System;
using System.Collections.Generic;
using System.Security.Cryptography;
using System.Text;
using System.Threading;
using WebTests;

namespace GameScreenBench
{
    public sealed class AccountServicePeer : IDisposable
    {
        public const string TestKey = "bench-signing-key";
        public const string SignatureField = "sign";
        public const string BadSignatureReply = "code=999";

        readonly LoopbackServer server;
        readonly Queue<string> replies = new Queue<string>();
        readonly List<List<KeyValuePair<string, string>>> forms = new List<List<KeyValuePair<string, string>>>();
        public readonly List<bool> signatureMatched = new List<bool>();
        public readonly bool stalled;

        public AccountServicePeer(params string[] scripted) : this(false, scripted) { }

        public AccountServicePeer(bool stall, params string[] scripted)
        {
            stalled = stall;
            foreach (string reply in scripted)
                replies.Enqueue(reply);
            server = new LoopbackServer(Answer, LoopbackCertificate.Get());
            if (stall)
                server.Gate = new ManualResetEventSlim(false);
        }

        public string Url(string path) { return server.Url(path); }

        // Host and port, for settings that take a host.
        public string Host { get { return new Uri(server.Url("/")).Authority; } }

        public string[] Requests { get { return server.Requests; } }

        public List<List<KeyValuePair<string, string>>> Forms { get { lock (forms) return new List<List<KeyValuePair<string, string>>>(forms); } }

        public static string Field(List<KeyValuePair<string, string>> form, string key)
        {
            foreach (KeyValuePair<string, string> pair in form)
                if (pair.Key == key)
                    return pair.Value;
            return null;
        }

        public static string Md5(string text)
        {
            using (MD5 md5 = MD5.Create())
                return BitConverter.ToString(md5.ComputeHash(Encoding.GetEncoding(28591).GetBytes(text))).Replace("-", "").ToLowerInvariant();
        }

        byte[][] Answer(string request)
        {
            int body = request.IndexOf("\r\n\r\n", StringComparison.Ordinal);
            var form = new List<KeyValuePair<string, string>>();
            if (body >= 0)
                foreach (string piece in request.Substring(body + 4).Split(new[] { '&' }, StringSplitOptions.RemoveEmptyEntries))
                {
                    int joiner = piece.IndexOf('=');
                    if (joiner > 0)
                        form.Add(new KeyValuePair<string, string>(Decode(piece.Substring(0, joiner)), Decode(piece.Substring(joiner + 1))));
                }
            var signed = new StringBuilder();
            string signature = null;
            foreach (KeyValuePair<string, string> pair in form)
                if (pair.Key == SignatureField)
                    signature = pair.Value;
                else
                    signed.Append(pair.Value);
            bool matched = signature == Md5(signed + TestKey);
            string reply;
            lock (forms)
            {
                forms.Add(form);
                signatureMatched.Add(matched);
                reply = replies.Count > 0 ? replies.Dequeue() : "";
            }
            if (stalled)
                return new[] { Encoding.ASCII.GetBytes("HTTP/1.1 200 OK\r\n"), new byte[0] };
            if (signature != null && !matched)
                reply = BadSignatureReply;
            return new[] { LoopbackServer.Response("200 OK", "Connection: close\r\n", Encoding.UTF8.GetBytes(reply)) };
        }

        static string Decode(string text) { return Uri.UnescapeDataString(text.Replace('+', ' ')); }

        public void Dispose()
        {
            if (server.Gate != null)
                server.Gate.Set();
            server.Dispose();
        }
    }
}
