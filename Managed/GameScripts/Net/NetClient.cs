// The game's face of the network layer: one connection, contracts turned into bytes, and message
// ids the protocol's name table does not know refused before anything is sent.
using System;
using System.IO;
using GameScripts.Debugging;
using GameScripts.Messages;

namespace GameScripts.Net
{
    public class NetClient
    {
        const string UnknownIdText = "Not sent: message id {0} is not in the protocol";
        const string UnknownEmptyIdText = "Not sent (no body): message id {0} is not in the protocol";

        static readonly ClientMsgNames names = new ClientMsgNames();

        readonly NetConnection connection;

        public NetClient() { connection = new NetConnection(); }

        public NetConnection Connection { get { return connection; } }

        public bool Connect(string host, ushort port, Action onConnected) { return connection.Connect(host, port, onConnected); }
        public bool ConnectByName(string host, ushort port, Action onConnected) { return connection.ConnectByName(host, port, onConnected); }
        public void Disconnect() { connection.Close(); }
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

        public bool Send<T>(int messageId, T contract)
        {
            if (!IsKnown(messageId, UnknownIdText))
                return false;
            return connection.Send(messageId, MessageSerializer.Serialize(contract));
        }

        public bool SendRaw(int messageId, int eventKind, byte[] bytes)
        {
            return IsKnown(messageId, UnknownIdText) && connection.SendRaw(messageId, eventKind, bytes);
        }

        public bool SendEmpty(int messageId)
        {
            return IsKnown(messageId, UnknownEmptyIdText) && connection.Send(messageId, null);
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
