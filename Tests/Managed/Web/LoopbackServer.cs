using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Net;
using System.Net.Sockets;
using System.Runtime.InteropServices;
using System.Text;
using System.Threading;
using TarnuEngine;

namespace WebTests
{
    // An HTTP server on 127.0.0.1 (HTTPS with a certificate): each connection carries one request,
    // recorded as its text, and gets the handler's pieces (a pause between them, or the gate's
    // opening when a gate is set), then the connection closes. A client that leaves early ends its
    // connection only. HTTPS is OpenSSL's in a TLS front program that relays each connection to this
    // server in the clear, so the handshakes are a real peer's.
    sealed class LoopbackServer : IDisposable
    {
        readonly TcpListener m_Listener = new TcpListener(IPAddress.Loopback, 0);
        readonly Func<string, byte[][]> m_Handler;
        readonly Process m_Front;
        readonly int m_FrontPort;
        readonly Thread m_Thread;
        readonly List<string> m_Requests = new List<string>();
        volatile bool m_Stopping;
        public int PauseMilliseconds = 200;
        // When set, the next piece waits for it (at most 30 s) instead of the pause: a test that
        // looks at a half-done transfer opens it once it has seen what it wanted, however slow the
        // machine.
        public ManualResetEventSlim Gate;

        public LoopbackServer(Func<string, byte[][]> handler) : this(handler, null) {}

        public LoopbackServer(Func<string, byte[][]> handler, LoopbackCertificate certificate)
        {
            m_Handler = handler;
            m_Listener.Start();
            if (certificate != null)
                m_Front = StartFront(certificate, ((IPEndPoint)m_Listener.LocalEndpoint).Port, out m_FrontPort);
            m_Thread = new Thread(Serve) { IsBackground = true };
            m_Thread.Start();
        }

        public string Url(string path)
        {
            return m_Front != null ? "https://127.0.0.1:" + m_FrontPort + path
                                   : "http://127.0.0.1:" + ((IPEndPoint)m_Listener.LocalEndpoint).Port + path;
        }

        // The front listens once it has printed its port; it ends when its standard input closes.
        static Process StartFront(LoopbackCertificate certificate, int backendPort, out int port)
        {
            var start = new ProcessStartInfo(LoopbackCertificate.FrontProgram(),
                                             "--certificate \"" + certificate.certificateFile + "\" --key \"" + certificate.keyFile + "\" --forward " + backendPort)
            {
                UseShellExecute = false,
                RedirectStandardInput = true,
                RedirectStandardOutput = true,
            };
            Process front = Process.Start(start);
            string line = front.StandardOutput.ReadLine();
            if (line == null || !line.StartsWith("port ") || !int.TryParse(line.Substring(5), out port))
            {
                front.StandardInput.Close();
                front.WaitForExit(2000);
                throw new InvalidOperationException("the TLS front did not start: '" + line + "'");
            }
            return front;
        }

        public string[] Requests { get { lock (m_Requests) return m_Requests.ToArray(); } }

        public static byte[] Response(string status, string headers, byte[] body)
        {
            byte[] head = Encoding.ASCII.GetBytes("HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + body.Length + "\r\n\r\n");
            byte[] all = new byte[head.Length + body.Length];
            head.CopyTo(all, 0);
            body.CopyTo(all, head.Length);
            return all;
        }

        void Serve()
        {
            while (!m_Stopping)
            {
                TcpClient client;
                try { client = m_Listener.AcceptTcpClient(); }
                catch (SocketException) { return; }
                using (client)
                {
                    try
                    {
                        Answer(client.GetStream());
                    }
                    catch (Exception e) when (e is IOException || e is SocketException || e is ObjectDisposedException)
                    {
                    }
                }
            }
        }

        void Answer(Stream stream)
        {
            string request = ReadRequest(stream);
            lock (m_Requests) m_Requests.Add(request);
            byte[][] pieces = m_Handler(request);
            for (int i = 0; i < pieces.Length; i++)
            {
                if (i > 0 && Gate != null)
                    Gate.Wait(30000);
                else if (i > 0)
                    Thread.Sleep(PauseMilliseconds);
                stream.Write(pieces[i], 0, pieces[i].Length);
            }
        }

        static string ReadRequest(Stream stream)
        {
            List<byte> text = new List<byte>();
            byte[] buffer = new byte[4096];
            int headerEnd = -1, bodyLength = 0;
            while (headerEnd < 0 || text.Count < headerEnd + bodyLength)
            {
                int read = stream.Read(buffer, 0, buffer.Length);
                if (read <= 0)
                    break;
                for (int i = 0; i < read; i++)
                    text.Add(buffer[i]);
                string sofar = Encoding.ASCII.GetString(text.ToArray());
                if (headerEnd < 0 && (headerEnd = sofar.IndexOf("\r\n\r\n")) >= 0)
                {
                    headerEnd += 4;
                    int at = sofar.IndexOf("\r\nContent-Length: ");
                    if (at >= 0 && at < headerEnd)
                        bodyLength = int.Parse(sofar.Substring(at + 18, sofar.IndexOf("\r\n", at + 2) - at - 18));
                }
            }
            return Encoding.ASCII.GetString(text.ToArray());
        }

        public void Dispose()
        {
            m_Stopping = true;
            m_Listener.Stop();
            m_Thread.Join(2000);
            if (m_Front == null)
                return;
            m_Front.StandardInput.Close();
            if (!m_Front.WaitForExit(2000))
                m_Front.Kill();
            m_Front.Dispose();
        }
    }

    static class Downloads
    {
        [DllImport("__Internal")]
        static extern int TarnuTestHost_PumpDownloads(int waitMilliseconds);

        // Pumps the platform's transfers until the download is done (at most ten seconds).
        public static WWW Finish(WWW www)
        {
            DateTime end = DateTime.UtcNow.AddSeconds(10);
            while (!www.isDone && DateTime.UtcNow < end)
                TarnuTestHost_PumpDownloads(10);
            return www;
        }

        public static void Pump(int milliseconds) { TarnuTestHost_PumpDownloads(milliseconds); }
    }
}
