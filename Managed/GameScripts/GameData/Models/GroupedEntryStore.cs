// Lists the server sends by group key: each group's entry keys in message order and each entry's
// two values. Every message names a scope; a message of another scope discards all kept so far.
using System;
using System.Collections.Generic;

namespace GameScripts.GameData
{
    // One entry of a grouped list as its message delivers it.
    public struct GroupedEntry
    {
        public object key;
        public object firstValue;
        public object secondValue;

        public GroupedEntry(object key, object firstValue, object secondValue)
        {
            this.key = key;
            this.firstValue = firstValue;
            this.secondValue = secondValue;
        }
    }

    public class GroupedEntryStore
    {
        // The fields scope, keysByGroup, firstValueByKey and secondValueByKey, as auto-properties.
        public string Scope { get; set; } = string.Empty;
        public Dictionary<int, List<object>> KeysByGroup { get; set; } = new Dictionary<int, List<object>>();
        public Dictionary<object, object> FirstValueByKey { get; set; } = new Dictionary<object, object>();
        public Dictionary<object, object> SecondValueByKey { get; set; } = new Dictionary<object, object>();

        event Action<int> changed;

        public void AddChanged(Action<int> handler) { changed += handler; }

        public void RemoveChanged(Action<int> handler) { changed -= handler; }

        public void Clear()
        {
            Scope = string.Empty;
            if (KeysByGroup != null)
                KeysByGroup.Clear();
            if (FirstValueByKey != null)
                FirstValueByKey.Clear();
            if (SecondValueByKey != null)
                SecondValueByKey.Clear();
        }

        // Values of keys that leave a list stay until the next Clear.
        public void Apply(string scope, int groupKey, IEnumerable<GroupedEntry> entries)
        {
            if (!string.IsNullOrEmpty(Scope) && !string.Equals(Scope, scope, StringComparison.Ordinal))
                Clear();
            Scope = scope;
            var keys = new List<object>();
            foreach (GroupedEntry entry in entries)
            {
                keys.Add(entry.key);
                FirstValueByKey[entry.key] = entry.firstValue;
                SecondValueByKey[entry.key] = entry.secondValue;
            }
            KeysByGroup[groupKey] = keys;
            Action<int> handlers = changed;
            if (handlers != null)
                handlers(groupKey);
        }
    }
}
