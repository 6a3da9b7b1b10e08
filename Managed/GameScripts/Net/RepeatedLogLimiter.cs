// Keeps the log lines a server can cause once per frame bounded: a line repeated under one key (its
// text and a message id) is written at its first occurrence and then at most once per interval,
// with the count of the repeats held back since the last one written. The keys themselves are
// bounded too: past MaxKeys, the ids of a text not yet seen share one overflow key.
using System.Collections.Generic;
using System.Globalization;
using TarnuEngine;

namespace GameScripts.Net
{
    public sealed class RepeatedLogLimiter
    {
        public const double IntervalSeconds = 10;
        public const int MaxKeys = 256;
        const int OverflowId = int.MinValue;

        struct Key
        {
            public string text;
            public int id;
        }

        sealed class KeyComparer : IEqualityComparer<Key>
        {
            public bool Equals(Key a, Key b) { return a.id == b.id && ReferenceEquals(a.text, b.text); }
            public int GetHashCode(Key k) { return k.id * 31 + System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(k.text); }
        }

        sealed class Entry
        {
            public double lastWritten;
            public int heldBack;
        }

        readonly Dictionary<Key, Entry> entries = new Dictionary<Key, Entry>(new KeyComparer());
        readonly System.Diagnostics.Stopwatch clock = System.Diagnostics.Stopwatch.StartNew();

        // Seconds since the limiter was made; tests replace it to step through intervals.
        public System.Func<double> now;

        public RepeatedLogLimiter() { now = () => clock.Elapsed.TotalSeconds; }

        // text: a constant line of its caller (the key compares it by reference); id: the message id.
        public void Message(string text, int id) { Write(text, id, false); }
        public void Warning(string text, int id) { Write(text, id, true); }

        // -1 when this occurrence is held back, else the number of repeats held back before it.
        public int Admit(string text, int id)
        {
            var key = new Key { text = text, id = id };
            Entry entry;
            if (!entries.TryGetValue(key, out entry) && entries.Count >= MaxKeys)
            {
                key.id = OverflowId;
                entries.TryGetValue(key, out entry);
            }
            double time = now();
            if (entry == null)
            {
                entries[key] = new Entry { lastWritten = time };
                return 0;
            }
            if (time - entry.lastWritten < IntervalSeconds)
            {
                ++entry.heldBack;
                return -1;
            }
            int heldBack = entry.heldBack;
            entry.lastWritten = time;
            entry.heldBack = 0;
            return heldBack;
        }

        // The suffix that counts the held-back repeats, empty when there were none.
        public static string HeldBackSuffix(int heldBack)
        {
            return heldBack > 0 ? string.Format(CultureInfo.InvariantCulture, " ({0} such lines held back)", heldBack) : "";
        }

        void Write(string text, int id, bool warning)
        {
            int heldBack = Admit(text, id);
            if (heldBack < 0)
                return;
            string line = text + id.ToString(CultureInfo.InvariantCulture) + HeldBackSuffix(heldBack);
            if (warning)
                Debug.LogWarningMessage(line);
            else
                Debug.LogMessage(line);
        }
    }
}
