// The game's one TCP link to its server. Connects, receives and sends asynchronously on the socket
// layer's completion threads; received bytes wait in a locked, bounded inbox until the main thread's
// Update hands them to the frame reader. Every operation started on a socket carries the generation of
// that socket, so completions of a socket that Close has retired are ignored. Plain frames carry
// the sign-in token in the clear, so they go only to a loopback address; any other host needs the
// TLS layer (the same frames inside, the server's certificate verified).
using System;
using System.Collections.Generic;
using System.IO;
using System.Net;
using System.Net.NetworkInformation;
using System.Net.Security;
using System.Net.Sockets;
using System.Security.Authentication;
using System.Threading;
using GameScripts.Config;
using TarnuEngine;

namespace GameScripts.Net
{
    public class NetConnection
    {
        public const int ReceiveBufferSize = 4096;
        public const int ConnectTimeoutMs = 10000;
        // The received bytes that may wait for the next frame's Update: four frames of the longest.
        public static readonly int InboxLimit = 4 * NetFrameReader.MaxFrameLength;
        const int TlsRecordSize = 16384 + 2048;  // the largest record's plaintext, with room to spare
        const int TlsPollMicroseconds = 100000;
        public const string NoLocalAddressText = "0.0.0.0";
        public const string NoInterfaceText = "unknown";

        class ReceiveState
        {
            public Socket socket;
            public SslStream tls;  // null: the plain socket
            public readonly byte[] buffer = new byte[ReceiveBufferSize];
            public int generation;
        }

        class SendState
        {
            public Socket socket;
            public SslStream tls;
            public byte[] frame;
            public int offset;
            public int generation;
        }

        class ConnectState
        {
            public Socket socket;
            public SslStream tls;
            public int generation;
        }

        // A name service's answer for the attempt of that generation: an address, or why there is none.
        class Resolution
        {
            public int generation;
            public IPAddress address;
            public string failure;
        }

        // The name service asked for a host name, on a pool thread (a test may give its own).
        public Func<string, IPAddress[]> resolveName = Dns.GetHostAddresses;

        Socket socket;
        SslStream tlsStream;
        NetTlsSettings tlsSettings;
        string host = "";
        NetFrameReader frameReader;
        readonly NetFrameWriter frameWriter;
        readonly Queue<byte[]> sendQueue = new Queue<byte[]>();
        readonly NetByteBuffer inbox = new NetByteBuffer();
        readonly List<NetStatusListener> statusChanged = new List<NetStatusListener>();
        Action onConnected;
        ushort port;
        NetState state;
        public int sendTimeoutMs;
        public int receiveTimeoutMs;
        public int connectTimeoutMs = ConnectTimeoutMs;
        bool statusMuted;

        readonly object stateLock = new object();
        int generation;
        bool sendInFlight;  // under the sendQueue lock
        Timer connectTimer;
        bool resolving;          // main thread: a name is being resolved for the attempt
        Resolution resolved;     // handed from the pool thread to Update

        public NetConnection()
        {
            frameReader = new NetFrameReader();
            frameReader.lengthRejected = OnLengthRejected;
            frameWriter = new NetFrameWriter();
            sendTimeoutMs = 3000;
            receiveTimeoutMs = 3000;
            state = NetState.Idle;
        }

        public NetState GetState() { return state; }
        public string GetHost() { return host; }
        public ushort GetPort() { return port; }
        public NetFrameReader FrameReader { get { return frameReader; } }

        public bool IsConnected()
        {
            Socket s = socket;
            return s != null && s.Connected;
        }

        // host: a numeric IPv4 address.
        public bool Connect(string host, ushort port, Action onConnected)
        {
            if (Busy)
                return false;
            Debug.LogMessage("Connecting to " + host);
            IPAddress address;
            if (host == null || !IPAddress.TryParse(host, out address) || address.AddressFamily != AddressFamily.InterNetwork)
            {
                Debug.LogMessage("Cannot connect: " + host + " is no IPv4 address");
                return false;
            }
            if (!MayConnectTo(address))
            {
                Debug.LogMessage("Cannot connect: " + host + " is no loopback address, and this link has no cipher");
                return false;
            }
            NetState before = state;
            int started = BeginAttempt(host, port, onConnected);
            string failure = OpenSocket(address, started);
            if (failure == null)
                return true;
            Debug.LogMessage("Cannot start the connect: " + failure);
            // The failed start leaves nothing behind: no socket, no timer, the state it found.
            StopConnectTimer();
            lock (stateLock)
            {
                ++generation;
                state = before;
            }
            return false;
        }

        // host: a name or an address; the first IPv4 address of the name service's answer is taken.
        // A name is resolved on a pool thread within the connect's time-out, so a slow or silent name
        // service never holds the frame: the connect goes on in the Update after the answer, and a
        // name that does not resolve fails the link.
        public bool ConnectByName(string host, ushort port, Action onConnected)
        {
            if (Busy)
                return false;
            IPAddress address;
            if (host != null && IPAddress.TryParse(host, out address))
                return Connect(host, port, onConnected);
            if (host == null || Uri.CheckHostName(host) != UriHostNameType.Dns)
            {
                Debug.LogMessage("Cannot connect: " + host + " is no host name");
                return false;
            }
            Debug.LogMessage("Connecting to " + host);
            int started = BeginAttempt(host, port, onConnected);
            resolving = true;
            Func<string, IPAddress[]> resolve = resolveName;
            ThreadPool.QueueUserWorkItem(_ => Resolve(resolve, host, started));
            return true;
        }

        // Null or disabled: plain frames, to loopback addresses only.
        public void SetTls(NetTlsSettings settings) { tlsSettings = settings; }

        bool UsesTls { get { return tlsSettings != null && tlsSettings.enabled; } }

        bool MayConnectTo(IPAddress address) { return IPAddress.IsLoopback(address) || UsesTls; }

        // A socket, or a name being resolved for one.
        bool Busy { get { return socket != null || resolving; } }

        // The attempt's generation, with the state Connecting and the time-out running.
        int BeginAttempt(string host, ushort port, Action onConnected)
        {
            int started;
            lock (stateLock)
            {
                started = ++generation;
                state = NetState.Connecting;
            }
            this.host = host;
            this.port = port;
            this.onConnected = onConnected;
            connectTimer = new Timer(_ => OnConnectTimeout(started), null, connectTimeoutMs, Timeout.Infinite);
            return started;
        }

        // Null once the connect is on its way, else why it could not start (no socket is left).
        string OpenSocket(IPAddress address, int started)
        {
            Socket s = null;
            try
            {
                s = new Socket(AddressFamily.InterNetwork, SocketType.Stream, ProtocolType.Tcp);
                socket = s;
                s.BeginConnect(new IPEndPoint(address, port), OnConnected, new ConnectState { socket = s, generation = started });
                // The socket carries the attempt from here (a failed start leaves it to the name's
                // failure, which Update reports).
                resolving = false;
                return null;
            }
            catch (Exception e)
            {
                if (s != null)
                    s.Close();
                socket = null;
                return e.Message;
            }
        }

        // On a pool thread: the answer waits for the next Update.
        void Resolve(Func<string, IPAddress[]> resolve, string name, int started)
        {
            var answer = new Resolution { generation = started };
            try
            {
                foreach (IPAddress address in resolve(name))
                {
                    if (address.AddressFamily == AddressFamily.InterNetwork)
                    {
                        answer.address = address;
                        break;
                    }
                }
                if (answer.address == null)
                    answer.failure = name + " has no IPv4 address";
            }
            catch (Exception e)
            {
                answer.failure = e.Message;
            }
            Interlocked.Exchange(ref resolved, answer);
        }

        // On the main thread: the resolved attempt connects, unless it was closed or timed out meanwhile.
        void ConnectResolved(Resolution answer)
        {
            if (IsStale(answer.generation) || !resolving || state != NetState.Connecting)
                return;
            string failure = answer.failure;
            if (failure == null && !MayConnectTo(answer.address))
                failure = "it is no loopback address, and this link has no cipher";
            if (failure == null)
                failure = OpenSocket(answer.address, answer.generation);
            if (failure != null)
                Fail("cannot connect to " + host + ": " + failure);
        }

        bool IsStale(int operationGeneration)
        {
            lock (stateLock)
                return operationGeneration != generation;
        }

        void StopConnectTimer()
        {
            Timer timer = Interlocked.Exchange(ref connectTimer, null);
            if (timer != null)
                timer.Dispose();
        }

        void OnConnectTimeout(int started)
        {
            if (!IsStale(started) && state == NetState.Connecting)
                Fail("no answer to the connect within " + connectTimeoutMs + " ms");
        }

        void OnConnected(IAsyncResult result)
        {
            var op = (ConnectState)result.AsyncState;
            try
            {
                op.socket.EndConnect(result);
                if (IsStale(op.generation))
                    return;
                if (!UsesTls)
                {
                    op.socket.Blocking = false;
                    op.socket.SendTimeout = sendTimeoutMs;
                    op.socket.ReceiveTimeout = receiveTimeoutMs;
                    OnLinkUp(op);
                    return;
                }
                // The time-out goes on running through the handshake. The stream under TLS blocks, and
                // reads it in the background: a receive time-out there would end every idle link.
                op.socket.Blocking = true;
                NetTlsSettings settings = tlsSettings;
                string connectedHost = host;
                op.tls = new SslStream(new NetworkStream(op.socket, false), false,
                                       (sender, certificate, chain, errors) => settings.Accepts(connectedHost, certificate, chain, errors));
                tlsStream = op.tls;
                op.tls.BeginAuthenticateAsClient(host, null, SslProtocols.Tls12, false, OnAuthenticated, op);
            }
            catch (Exception e)
            {
                if (!IsStale(op.generation))
                    Fail(e.Message);
            }
        }

        void OnAuthenticated(IAsyncResult result)
        {
            var op = (ConnectState)result.AsyncState;
            try
            {
                op.tls.EndAuthenticateAsClient(result);
                if (!IsStale(op.generation))
                    OnLinkUp(op);
            }
            catch (Exception e)
            {
                if (!IsStale(op.generation))
                    Fail("TLS: " + (e.InnerException != null ? e.InnerException.Message : e.Message));
            }
        }

        void OnLinkUp(ConnectState op)
        {
            StopConnectTimer();
            lock (stateLock)
            {
                if (op.generation != generation)
                    return;
                state = NetState.Connected;
            }
            statusMuted = false;
            Action callback = onConnected;
            onConnected = null;
            if (callback != null)
                callback();
            var receive = new ReceiveState { socket = op.socket, tls = op.tls, generation = op.generation };
            if (op.tls == null)
            {
                BeginReceive(receive);
                return;
            }
            var reader = new Thread(() => ReadTls(receive)) { IsBackground = true, Name = "TLS receive" };
            reader.Start();
        }

        // The TLS stream holds one lock over reading and writing, and a pending read blocks inside it,
        // which would hold every send back: this thread reads only once the socket has bytes, a
        // whole record at a time (none is left waiting inside the stream).
        void ReadTls(ReceiveState receive)
        {
            var record = new byte[TlsRecordSize];
            try
            {
                while (!IsStale(receive.generation))
                {
                    if (!receive.socket.Poll(TlsPollMicroseconds, SelectMode.SelectRead))
                        continue;
                    int n = receive.tls.Read(record, 0, record.Length);
                    if (IsStale(receive.generation))
                        return;
                    if (n <= 0)
                    {
                        Fail("the server closed the connection");
                        return;
                    }
                    if (!TakeIntoInbox(record, n))
                        return;
                }
            }
            catch (Exception e)
            {
                if (!IsStale(receive.generation))
                    Fail(e.Message);
            }
        }

        void BeginReceive(ReceiveState receive)
        {
            if (state != NetState.Connected)
                return;
            try
            {
                receive.socket.BeginReceive(receive.buffer, 0, ReceiveBufferSize, SocketFlags.None, OnReceive, receive);
            }
            catch (Exception e)
            {
                if (!IsStale(receive.generation))
                    Fail(e.Message);
            }
        }

        void OnReceive(IAsyncResult result)
        {
            var receive = (ReceiveState)result.AsyncState;
            if (receive.socket == null)
                return;
            try
            {
                int n = receive.socket.EndReceive(result);
                if (IsStale(receive.generation))
                    return;
                if (n <= 0)
                {
                    // The server closed the link; receiving again would only see the same end.
                    Fail("the server closed the connection");
                    return;
                }
                if (TakeIntoInbox(receive.buffer, n))
                    BeginReceive(receive);
            }
            catch (Exception e)
            {
                if (!IsStale(receive.generation))
                    Fail(e.Message);
            }
        }

        // On a receiving thread: the bytes wait in the inbox unless it would outgrow its bound (a
        // server sending faster than the frames read it), which empties it and fails the link.
        // Whether to receive on.
        bool TakeIntoInbox(byte[] bytes, int count)
        {
            lock (inbox)
            {
                if (inbox.Length + count <= InboxLimit)
                {
                    inbox.Write(bytes, 0, count);
                    return true;
                }
                inbox.Reset();
            }
            Fail("more than " + InboxLimit + " received bytes wait to be read: the server floods the link");
            return false;
        }

        void OnLengthRejected(int length)
        {
            Fail("a frame of length " + length + " is out of range; the stream cannot be read on");
        }

        // The per-frame pump, on the main thread.
        public void Update()
        {
            Resolution answer = Interlocked.Exchange(ref resolved, null);
            if (answer != null)
                ConnectResolved(answer);
            lock (inbox)
            {
                if (inbox.Length > 0)
                {
                    if (frameReader != null)
                        frameReader.Feed(inbox.GetBuffer(), (int)inbox.Length);
                    inbox.Reset();
                }
            }
            bool failed;
            lock (stateLock)
                failed = state > NetState.Connected && Busy;
            if (!failed)
                return;
            Close();
            Fail("the link failed (state " + (int)NetState.Failed + ")");
            NotifyStatus(NetState.Failed);
        }

        public bool Send(int messageId, MemoryStream body)
        {
            lock (sendQueue)
                return Queue(frameWriter.BuildFrame(messageId, body));
        }

        public bool SendRaw(int messageId, int eventKind, byte[] bytes)
        {
            lock (sendQueue)
            {
                byte[] raw = frameWriter.BuildRawBody(eventKind, bytes);
                return Queue(frameWriter.BuildFrame(messageId, new MemoryStream(raw, 0, raw.Length, false, true)));
            }
        }

        // Whether frames are still on their way out (a close now would drop them).
        public bool HasPendingSends()
        {
            lock (sendQueue)
                return sendInFlight || sendQueue.Count > 0;
        }

        // Under the sendQueue lock: one send in flight, the others wait in call order; a link that is
        // not up takes nothing, even behind a send in flight.
        bool Queue(byte[] frame)
        {
            if (state != NetState.Connected)
                return false;
            if (!sendInFlight)
                return BeginSend(frame, 0);
            sendQueue.Enqueue(frame);
            return true;
        }

        // Under the sendQueue lock.
        bool BeginSend(byte[] frame, int offset)
        {
            Socket s = socket;
            if (state != NetState.Connected || s == null)
                return false;
            var op = new SendState { socket = s, tls = tlsStream, frame = frame, offset = offset };
            lock (stateLock)
                op.generation = generation;
            try
            {
                sendInFlight = true;
                if (op.tls != null)
                    op.tls.BeginWrite(frame, offset, frame.Length - offset, OnSent, op);
                else
                    s.BeginSend(frame, offset, frame.Length - offset, SocketFlags.None, OnSent, op);
                return true;
            }
            catch (Exception e)
            {
                sendInFlight = false;
                Fail(e.Message);
                return false;
            }
        }

        void OnSent(IAsyncResult result)
        {
            var op = (SendState)result.AsyncState;
            try
            {
                int n = Written(op, result);
                lock (sendQueue)
                {
                    if (IsStale(op.generation))
                        return;
                    sendInFlight = false;
                    // A partial send goes on with the rest of the same frame before the next one.
                    if (op.offset + n < op.frame.Length)
                        BeginSend(op.frame, op.offset + n);
                    else if (sendQueue.Count > 0)
                        BeginSend(sendQueue.Dequeue(), 0);
                }
            }
            catch (Exception e)
            {
                if (IsStale(op.generation))
                    return;
                lock (sendQueue)
                    sendInFlight = false;
                Fail(e.Message);
            }
        }

        // A TLS write always takes the whole rest of the frame.
        static int Written(SendState op, IAsyncResult result)
        {
            if (op.tls == null)
                return op.socket.EndSend(result);
            op.tls.EndWrite(result);
            return op.frame.Length - op.offset;
        }

        public void Close()
        {
            lock (stateLock)
                ++generation;
            StopConnectTimer();
            Socket s = socket;
            if (s != null)
            {
                try
                {
                    if (s.Connected)
                        s.Shutdown(SocketShutdown.Both);
                }
                catch (Exception e)
                {
                    Debug.LogMessage("Socket shutdown failed: " + e.Message);
                }
                if (tlsStream != null)
                    tlsStream.Dispose();
                tlsStream = null;
                s.Close();
                socket = null;
            }
            resolving = false;
            if (frameReader != null)
                frameReader.Reset();
            lock (sendQueue)
            {
                sendQueue.Clear();
                sendInFlight = false;
            }
            // Bytes of the retired socket must not reach the next link's reader.
            lock (inbox)
                inbox.Reset();
            lock (stateLock)
                state = NetState.Idle;
        }

        void Fail(string reason)
        {
            Debug.LogMessage("Network link failure: " + reason);
            lock (stateLock)
                state = NetState.Failed;
        }

        public void ReportFailure(string reason)
        {
            Fail(reason);
            NotifyStatus(state);
        }

        void NotifyStatus(NetState current)
        {
            if (statusMuted)
                return;
            NetStatusListener[] listeners;
            lock (statusChanged)
                listeners = statusChanged.ToArray();
            foreach (NetStatusListener listener in listeners)
            {
                try
                {
                    listener(current, host, port);
                }
                catch (Exception e)
                {
                    Debug.LogMessage("A network status listener failed: " + e.Message);
                }
            }
        }

        public void AddStatusListener(NetStatusListener listener)
        {
            lock (statusChanged)
                statusChanged.Add(listener);
        }

        public void RemoveStatusListener(NetStatusListener listener)
        {
            lock (statusChanged)
                statusChanged.Remove(listener);
        }

        public void SetNoDelay(bool on)
        {
            Socket s = socket;
            if (s != null)
                s.SetSocketOption(SocketOptionLevel.Tcp, SocketOptionName.NoDelay, on ? 1 : 0);
        }

        public void SetStatusMuted(bool muted) { statusMuted = muted; }

        public void SetMessageHandler(IMessageHandler handler)
        {
            if (frameReader != null)
                frameReader.GetSink().SetHandler(handler);
        }

        // Later bytes are consumed by Update and dropped.
        public void DetachReader()
        {
            if (frameReader != null)
                frameReader.GetSink().SetHandler(null);
            frameReader = null;
        }

        public static IPAddress GetLocalAddress()
        {
            try
            {
                foreach (IPAddress address in Dns.GetHostAddresses(Dns.GetHostName()))
                    return address;
            }
            catch (Exception)
            {
            }
            return null;
        }

        public static string GetLocalAddressText()
        {
            IPAddress address = GetLocalAddress();
            return address != null ? address.ToString() : NoLocalAddressText;
        }

        // The hardware address of the first interface that carries the local address.
        public static string GetLocalInterfaceText()
        {
            IPAddress local = GetLocalAddress();
            if (local == null)
                return NoInterfaceText;
            try
            {
                foreach (NetworkInterface nic in NetworkInterface.GetAllNetworkInterfaces())
                    foreach (UnicastIPAddressInformation unicast in nic.GetIPProperties().UnicastAddresses)
                        if (unicast.Address.Equals(local))
                            return nic.GetPhysicalAddress().ToString();
            }
            catch (Exception)
            {
            }
            return NoInterfaceText;
        }
    }
}
