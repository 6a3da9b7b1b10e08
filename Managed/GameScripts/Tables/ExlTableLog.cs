// Where the table code reports: the engine log, or a sink that tests install.
using System;
using TarnuEngine;

namespace GameScripts.Tables
{
    public static class ExlTableLog
    {
        public static Action<string> sink = message => Debug.LogWarningMessage(message);

        public static void Warning(string message) { sink(message); }
    }
}
