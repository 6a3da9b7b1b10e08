// Opens the hub's link afresh: the old socket is closed first (a connect while a socket exists does
// nothing), the configured cipher is set and the host resolved. The connection's completion comes on
// a socket thread: a MainThreadSignal carries it to the next frame of the script that asked.
using System;
using GameScripts.Config;
using GameScripts.GameState;

namespace GameScripts.Net
{
    public static class ServerLink
    {
        public static bool Reconnect(string host, ushort port, Action onConnected)
        {
            NetClient client = Singleton<GameEventHub>.instance.netClient;
            client.Disconnect();
            client.SetTls(ServerAddressConfig.TlsSettings());
            return client.ConnectByName(host, port, onConnected);
        }
    }

    // Raised on any thread, taken once on the main thread.
    public sealed class MainThreadSignal
    {
        volatile bool pending;

        public void Raise() { pending = true; }

        public void Clear() { pending = false; }

        public bool Take()
        {
            if (!pending)
                return false;
            pending = false;
            return true;
        }
    }
}
