// The resource update's file server for one test: HTTPS on 127.0.0.1 with the test process's
// certificate (LoopbackCertificate), a version document, and the bundles the data writer built, under "/upd/" (updates) and "/full/" (full
// downloads). A path can be given other pieces; anything unknown is a 404.
using System;
using System.Collections.Generic;
using System.IO;
using System.Security.Cryptography;
using System.Text;
using WebTests;

namespace GameKitTests
{
    sealed class UpdateServer : IDisposable
    {
        readonly LoopbackServer server;
        readonly Dictionary<string, byte[][]> overrides = new Dictionary<string, byte[][]>();
        // The version the document announces and the base it names (this server's "/upd/" unless set).
        public string version = "1.2.4.7";
        public string announcedBase;

        public UpdateServer()
        {
            server = new LoopbackServer(Answer, LoopbackCertificate.Get());
            server.PauseMilliseconds = 30000;
        }

        public string Url(string path) { return server.Url(path); }

        public string[] Requests { get { return server.Requests; } }

        // The request paths in arrival order.
        public List<string> Paths()
        {
            var paths = new List<string>();
            foreach (string request in server.Requests)
            {
                string[] words = request.Split(' ');
                if (words.Length > 1)
                    paths.Add(words[1]);
            }
            return paths;
        }

        public void Serve(string path, params byte[][] pieces) { lock (overrides) overrides[path] = pieces; }

        // The body of the path in two responses pieces, the second after the server's pause, split at
        // the share of the body.
        public void ServeStalling(string path, byte[] body, double share)
        {
            byte[] response = Response("200 OK", body);
            int cut = response.Length - body.Length + (int)(body.Length * share);
            byte[] first = new byte[cut], second = new byte[response.Length - cut];
            Array.Copy(response, first, cut);
            Array.Copy(response, cut, second, 0, second.Length);
            Serve(path, first, second);
        }

        // A whole response that also ends its connection (the engine's transfers would otherwise
        // keep it for the next request while this server closes it).
        public static byte[] Response(string status, byte[] body) { return LoopbackServer.Response(status, "Connection: close\r\n", body); }

        public static byte[] KitBundle(string name) { return File.ReadAllBytes(Path.Combine(Environment.GetEnvironmentVariable("TARNU_KIT_BUNDLES"), name)); }

        public static byte[] UpdateBundle(string name) { return File.ReadAllBytes(Path.Combine(Environment.GetEnvironmentVariable("TARNU_UPDATE_BUNDLES"), name)); }

        // The stamps the file list announces, by name.
        public static Dictionary<string, string> ListedStamps()
        {
            return new Dictionary<string, string>
            {
                { "bundles/a.assetbundle", Sha256(KitBundle("a.tarnu3d")) },
                { "bundles/b.assetbundle", Sha256(KitBundle("b.tarnu3d")) },
                { "bundles/c.assetbundle", Sha256(KitBundle("c.tarnu3d")) },
                { "bundles/ui/common.assetbundle", Sha256(KitBundle("b.tarnu3d")) },
            };
        }

        public static string Sha256(byte[] bytes)
        {
            using (SHA256 sha = SHA256.Create())
                return BitConverter.ToString(sha.ComputeHash(bytes)).Replace("-", "").ToLowerInvariant();
        }

        byte[][] Answer(string request)
        {
            string[] words = request.Split(' ');
            string path = words.Length > 1 ? words[1] : "";
            lock (overrides)
            {
                byte[][] pieces;
                if (overrides.TryGetValue(path, out pieces))
                    return pieces;
            }
            byte[] body = Body(path);
            return body != null ? new[] { Response("200 OK", body) } : new[] { Response("404 Not Found", Encoding.ASCII.GetBytes("not here")) };
        }

        byte[] Body(string path)
        {
            if (path == "/version.xml")
                return Encoding.UTF8.GetBytes("<?xml version=\"1.0\"?><update version=\"" + version + "\" note=\"7\" base=\"" +
                                              (announcedBase ?? Url("/upd/")) + "\"/>");
            string name = path.StartsWith("/upd/", StringComparison.Ordinal) ? path.Substring(5)
                        : path.StartsWith("/full/", StringComparison.Ordinal) ? path.Substring(6) : null;
            switch (name)
            {
                case "filelist.tarnu3d": return UpdateBundle("filelist.tarnu3d");
                case "index.tarnu3d": return UpdateBundle("index.tarnu3d");
                case "data.tarnu3d": return UpdateBundle("data.tarnu3d");
                case "bundles/a.tarnu3d": return KitBundle("a.tarnu3d");
                case "bundles/b.tarnu3d": return KitBundle("b.tarnu3d");
                case "bundles/c.tarnu3d": return KitBundle("c.tarnu3d");
                case "bundles/ui/common.tarnu3d": return KitBundle("b.tarnu3d");
                default: return null;
            }
        }

        public void Dispose() { server.Dispose(); }
    }
}
