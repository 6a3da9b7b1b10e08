// Where the data models report refused input: the engine log, or a sink that tests install.
using System;
using TarnuEngine;

namespace GameScripts.GameData
{
    public static class GameDataLog
    {
        public static Action<string> sink = message => Debug.LogWarningMessage(message);

        public static void Warning(string message) { sink(message); }
    }
}
