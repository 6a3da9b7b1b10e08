// A subscriber that fails ends the raise and reaches the code that raised the event; on its way out
// through nested raises it is logged once, with the event it broke (through the dispatcher's
// limiter when a server's frame raised it).
using System;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.GameState
{
    public static class HubEventFailure
    {
        const string LoggedKey = "GameEventHub.logged";
        const string FailureText = "A handler of the hub event {0} failed: {1}";

        // The engine log, or a sink that tests install.
        public static Action<string> sink = message => Debug.LogErrorMessage(message);

        public static void Report(string eventName, Exception failure)
        {
            if (failure.Data.Contains(LoggedKey))
                return;
            failure.Data[LoggedKey] = true;
            PeerLog.Write(FailureText, string.Format(FailureText, eventName, failure.Message), sink);
        }
    }
}
