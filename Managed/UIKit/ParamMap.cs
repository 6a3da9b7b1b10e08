// Values of a parameter tree under non-empty text keys (compared character by character), in the
// order they were added. The class also counts as a map from text to object, but that base map
// stays empty: every entry lives in the node's own map.
using System;
using System.Collections.Generic;

namespace UIKit
{
    public class ParamMap : Dictionary<string, object>
    {
        readonly Dictionary<string, object> entries = new Dictionary<string, object>(StringComparer.Ordinal);

        public new int Count { get { return entries.Count; } }

        // The node's own entries.
        public Dictionary<string, object> Entries { get { return entries; } }

        public new bool ContainsKey(string key) { return key != null && entries.ContainsKey(key); }

        // Null for a missing key.
        public object GetValue(string key)
        {
            object value;
            return key != null && entries.TryGetValue(key, out value) ? value : null;
        }

        // A null or empty key changes nothing; a null value removes the entry (and never makes one).
        public void SetValue(string key, object value)
        {
            if (string.IsNullOrEmpty(key))
                return;
            if (value == null)
                entries.Remove(key);
            else
                entries[key] = value;
        }

        public override string ToString() { return ParamTextWriter.WriteMap(entries, false); }
    }
}
