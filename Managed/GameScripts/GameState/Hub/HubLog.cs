// Where the hub's operations report refused or dropped work: the engine log, or a sink that tests
// install. A line that a server's frame causes passes the dispatcher's limiter (PeerLog).
using System;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.GameState
{
    public static class HubLog
    {
        const string Key = "Hub warning";

        public static Action<string> sink = message => Debug.LogWarningMessage(message);

        public static void Warning(string message) { PeerLog.Write(Key, message, sink); }
    }
}
