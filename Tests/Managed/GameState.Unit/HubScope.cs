using System;
using System.Collections.Generic;
using System.Reflection;
using GameScripts;
using GameScripts.GameState;

namespace GameStateTests
{
    // Records what the hub's operations log for one test; disposing drops every subscriber of the
    // hub's events and puts the log back.
    sealed class HubScope : IDisposable
    {
        public readonly List<string> logged = new List<string>();
        readonly Action<string> previousSink;

        public HubScope()
        {
            previousSink = HubLog.sink;
            HubLog.sink = logged.Add;
        }

        public static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Dispose()
        {
            foreach (FieldInfo field in typeof(GameEventHub).GetFields(BindingFlags.Instance | BindingFlags.NonPublic))
                if (typeof(Delegate).IsAssignableFrom(field.FieldType))
                    field.SetValue(Hub, null);
            HubLog.sink = previousSink;
        }
    }
}
