// The kit scripts of the test data, and the log captured for one test.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace SpriteAnimEngineTests
{
    public static class KitScripts
    {
        // Registers the kit's script classes by loading their script assets.
        public static void Load()
        {
            foreach (string script in new[] { "sprites/scripts/sprite", "sprites/scripts/group", "sprites/scripts/template", "sprites/scripts/clip",
                                              "sprites/scripts/library", "fonts/scripts/font" })
                if (Resources.LoadByPath(script) == null)
                    throw new InvalidOperationException("the kit script '" + script + "' is not in the test data");
        }
    }

    public sealed class KitLog : IDisposable
    {
        public readonly List<string> messages = new List<string>();

        public KitLog() { Application.SetLogHandler((message, trace, type) => messages.Add(message)); }

        public int Count(string part) { return messages.FindAll(m => m.Contains(part)).Count; }

        public void Dispose() { Application.SetLogHandler(null); }
    }
}
