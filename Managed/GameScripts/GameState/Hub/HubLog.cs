// Where the hub's operations report refused or dropped work: the engine log, or a sink that tests
// install.
using System;
using TarnuEngine;

namespace GameScripts.GameState
{
    public static class HubLog
    {
        public static Action<string> sink = message => Debug.LogWarningMessage(message);

        public static void Warning(string message) { sink(message); }
    }
}
