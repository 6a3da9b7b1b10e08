// Collects the warnings and errors the engine log hands to scripts while a test runs.
using System.Collections.Generic;
using TarnuEngine;

namespace GameNetTests
{
    public class LogRecorder
    {
        public readonly List<string> messages = new List<string>();

        public void Start()
        {
            messages.Clear();
            Application.SetLogHandler((message, trace, type) => { if (type != LogType.Log) messages.Add(message); });
        }

        public void Stop() { Application.SetLogHandler(null); }
    }
}
