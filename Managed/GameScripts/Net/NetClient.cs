// The game's face of the network layer: one connection, contracts turned into bytes, and message
// ids the protocol's name table does not know refused before anything is sent. `Dropped` stands for
// the client the hub let go of on quitting: it has no connection and refuses every request.
using System;
using System.IO;
using GameScripts.Config;
using GameScripts.Helpers;
using GameScripts.Messages;

namespace GameScripts.Net
{
    public class NetClient
    {
        const string UnknownIdText = "Not sent: message id {0} is not in the protocol";
        const string UnknownEmptyIdText = "Not sent (no body): message id {0} is not in the protocol";
        const string DroppedText = "Not sent: message id {0} after the network client was closed";

        static readonly ClientMsgNames names = new ClientMsgNames();

        readonly NetConnection connection;

        public static readonly NetClient Dropped = new NetClient(null);

        public NetClient() { connection = new NetConnection(); }

        NetClient(NetConnection none) { connection = none; }

        public NetConnection Connection { get { return connection; } }

        public bool Connect(string host, ushort port, Action onConnected) { return connection.Connect(host, port, onConnected); }
        public bool ConnectByName(string host, ushort port, Action onConnected) { return connection.ConnectByName(host, port, onConnected); }
        // The requests of a closed link get no answer on the next one.
        public void Disconnect()
        {
            connection.Close();
            sceneEntries.Clear();
        }
        public bool IsConnected() { return connection.IsConnected(); }
        public bool HasPendingSends() { return connection.HasPendingSends(); }

        public bool IsConnectedTo(string host, ushort port)
        {
            return connection != null && connection.GetHost() == host && connection.GetPort() == port && connection.IsConnected();
        }

        public NetState GetState() { return connection != null ? connection.GetState() : NetState.Idle; }
        public void Update() { connection.Update(); }
        public void ReportFailure(string reason) { connection.ReportFailure(reason); }
        public void SetNoDelay(bool on) { connection.SetNoDelay(on); }
        public void SetTls(NetTlsSettings settings) { connection.SetTls(settings); }
        public void SetStatusMuted(bool muted) { connection.SetStatusMuted(muted); }
        public void AddStatusListener(NetStatusListener listener) { connection.AddStatusListener(listener); }
        public void RemoveStatusListener(NetStatusListener listener) { connection.RemoveStatusListener(listener); }
        public void SetMessageHandler(IMessageHandler handler) { connection.SetMessageHandler(handler); }
        public void DetachReader() { connection.DetachReader(); }

        // Told of each request refused because the link is not up, with its message id.
        public Action<int> refusedWhileDown;

        // The scene entries the requests sent so far have asked for.
        public readonly SceneEntryRequests sceneEntries = new SceneEntryRequests();

        public bool Send<T>(int messageId, T contract)
        {
            if (!IsOpen(messageId) || !IsKnown(messageId, UnknownIdText))
                return false;
            return Sent(messageId, connection.Send(messageId, MessageSerializer.Serialize(contract)));
        }

        public bool SendRaw(int messageId, int eventKind, byte[] bytes)
        {
            return IsOpen(messageId) && IsKnown(messageId, UnknownIdText) && Sent(messageId, connection.SendRaw(messageId, eventKind, bytes));
        }

        public bool SendEmpty(int messageId)
        {
            return IsOpen(messageId) && IsKnown(messageId, UnknownEmptyIdText) && Sent(messageId, connection.Send(messageId, null));
        }

        bool Sent(int messageId, bool sent)
        {
            if (sent)
                sceneEntries.OnRequestSent(messageId);
            if (!sent && refusedWhileDown != null && connection.GetState() != NetState.Connected)
                refusedWhileDown(messageId);
            return sent;
        }

        // A screen closing while the game quits still sends its closing request: logged, not sent.
        bool IsOpen(int messageId)
        {
            if (connection != null)
                return true;
            DebugLogText.Append(string.Format(DroppedText, messageId));
            return false;
        }

        static bool IsKnown(int messageId, string refusal)
        {
            string name;
            if (names.TryGetName(messageId, out name))
                return true;
            DebugLogText.Append(string.Format(refusal, messageId));
            return false;
        }
    }
}
