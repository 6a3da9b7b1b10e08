// The message-side models that GameEventHub keeps for its whole life and clears on a reset. They
// hold what their clear operation empties; the message handlers that fill them give them the rest.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public class MessageModelA
    {
        public readonly List<string> texts = new List<string>();
        public readonly List<object> entries = new List<object>();
        public int value;

        public void Clear()
        {
            texts.Clear();
            entries.Clear();
            value = 0;
        }
    }

    public class MessageModelB
    {
        public const string FixedText = "default";
        public string text;
    }

    public class MessageModelC
    {
        public readonly List<object> list = new List<object>();
        public bool flagA;
        public bool flagB;

        public void Clear()
        {
            flagA = false;
            flagB = false;
            list.Clear();
        }
    }

    // A limit with its used count, kept up to date by the row-key event (Signal124) while attached.
    public class LimitRecord
    {
        public readonly List<long> keys = new List<long>();
        public int limit;
        public int used;

        public void Attach(GameEventHub hub) { hub.Signal124 += OnRowKey; }

        public void Clear(GameEventHub hub)
        {
            keys.Clear();
            used = 0;
            hub.Signal124 -= OnRowKey;
        }

        void OnRowKey(long key) { keys.Add(key); }
    }
}
