// A bounded list of logged lines: past the cap the oldest go. The joined text, newest first or
// oldest first, is built only when it is read after a change.
using System.Collections.Generic;

namespace GameScripts.Debugging
{
    public class LogLines
    {
        public const int DefaultCap = 200;
        public const string LineBreak = "\n";

        readonly int cap;
        // Oldest first.
        readonly LinkedList<string> lines = new LinkedList<string>();
        string newestFirst;

        public LogLines() : this(DefaultCap) {}
        public LogLines(int cap) { this.cap = cap; }

        public int Count { get { return lines.Count; } }
        public IEnumerable<string> OldestFirst { get { return lines; } }

        public void Add(string line)
        {
            lines.AddLast(line ?? "");
            while (lines.Count > cap)
                lines.RemoveFirst();
            newestFirst = null;
        }

        public void Clear()
        {
            lines.Clear();
            newestFirst = null;
        }

        public string NewestFirst
        {
            get
            {
                if (newestFirst != null)
                    return newestFirst;
                var reversed = new List<string>(lines);
                reversed.Reverse();
                newestFirst = string.Join(LineBreak, reversed.ToArray());
                return newestFirst;
            }
        }
    }
}
