// Two lists of server entries: entries keyed by a 32-bit number, replaced by key, and groups of
// (key, value) pairs whose values updates overwrite; and two flags of typed (type, value) pairs.
using System.Collections.Generic;

namespace GameScripts.GameData
{
    // A server entry of the keyed list.
    public interface IKeyedEntry
    {
        int EntryKey { get; }
    }

    public class KeyedPair
    {
        public int key;
        public int value;
    }

    public class KeyedPairGroup
    {
        public int groupId;
        public List<KeyedPair> pairs = new List<KeyedPair>();
    }

    public class KeyedEntryLists
    {
        public readonly List<IKeyedEntry> entries = new List<IKeyedEntry>();
        public readonly List<KeyedPairGroup> groups = new List<KeyedPairGroup>();
        public int valueC;
        public bool flagType2, flagType3;

        // Type 2 and type 3 are set while their value is 0.
        public void ApplyFlags(IEnumerable<KeyedPair> pairs)
        {
            foreach (KeyedPair pair in pairs)
            {
                if (pair.key == 2)
                    flagType2 = pair.value == 0;
                else if (pair.key == 3)
                    flagType3 = pair.value == 0;
            }
        }

        public void RemoveByKey(int key) { entries.RemoveAll(entry => entry.EntryKey == key); }

        public void SetValueC(int value) { valueC = value; }

        public void ReplaceAll(IEnumerable<IKeyedEntry> items)
        {
            foreach (IKeyedEntry item in items)
                ReplaceOrAdd(item.EntryKey, item);
        }

        // Every entry of the key becomes the item; without one the item is appended.
        public void ReplaceOrAdd(int key, IKeyedEntry item)
        {
            bool matched = false;
            for (int i = 0; i < entries.Count; i++)
            {
                if (entries[i].EntryKey != key)
                    continue;
                entries[i] = item;
                matched = true;
            }
            if (!matched)
                entries.Add(item);
        }

        public void MergeGroups(IEnumerable<KeyedPairGroup> incoming)
        {
            foreach (KeyedPairGroup update in incoming)
                foreach (KeyedPairGroup own in groups)
                    if (own.groupId == update.groupId)
                        UpdatePairs(own.pairs, update.pairs);
        }

        public void UpdatePairs(List<KeyedPair> list, IEnumerable<KeyedPair> updates)
        {
            if (updates == null)
                return;
            foreach (KeyedPair update in updates)
                UpdatePair(list, update);
        }

        // The first pair of the update's key takes its value.
        public void UpdatePair(List<KeyedPair> list, KeyedPair update)
        {
            if (update == null)
                return;
            KeyedPair pair = list.Find(p => p != null && p.key == update.key);
            if (pair != null)
                pair.value = update.value;
        }
    }
}
