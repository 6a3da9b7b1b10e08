// Where the data models report refused input and their diagnostic lines: the engine log, or sinks
// that tests install.
using System;
using TarnuEngine;

namespace GameScripts.GameData
{
    public static class GameDataLog
    {
        public static Action<string> sink = message => Debug.LogWarningMessage(message);
        public static Action<string> infoSink = message => Debug.LogMessage(message);

        public static void Warning(string message) { sink(message); }

        public static void Info(string message) { infoSink(message); }
    }
}
