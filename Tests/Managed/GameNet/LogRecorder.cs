// Collects the warnings and errors (and, when asked, the plain entries) the engine log hands to
// scripts while a test runs.
using System.Collections.Generic;
using TarnuEngine;

namespace GameNetTests
{
    public class LogRecorder
    {
        public readonly List<string> messages = new List<string>();

        // Plain log entries too when asked.
        public void Start(bool plainToo = false)
        {
            messages.Clear();
            Application.SetLogHandler((message, trace, type) => { if (plainToo || type != LogType.Log) messages.Add(message); });
        }

        public void Stop() { Application.SetLogHandler(null); }
    }
}
