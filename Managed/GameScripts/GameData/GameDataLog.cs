// Where the data models report refused input and their diagnostic lines: the engine log, or sinks
// that tests install. A line that a server's frame causes passes the dispatcher's limiter (PeerLog).
using System;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.GameData
{
    public static class GameDataLog
    {
        public static Action<string> sink = message => Debug.LogWarningMessage(message);
        public static Action<string> infoSink = message => Debug.LogMessage(message);

        const string WarningKey = "Game data warning", InfoKey = "Game data line";

        public static void Warning(string message) { PeerLog.Write(WarningKey, message, sink); }

        public static void Info(string message) { PeerLog.Write(InfoKey, message, infoSink); }
    }
}
