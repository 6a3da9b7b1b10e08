// The progress book: the values of its fixed entries by position, its item entries by id, as the
// snapshot loads them and the server rebuilds them (10301, 10304 to 10306), and its keyed entries,
// loaded at enter game and by 10303 and updated by 10302.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameState
{
    public class ProgressBook
    {
        public readonly List<int> fixedValues = new List<int>();
        public readonly List<int> itemIds = new List<int>();
        public readonly List<StructKeyValue> keyedEntries = new List<StructKeyValue>();

        // The i-th value goes to the i-th fixed entry (entries beyond the known ones are added);
        // the item entries are replaced by one per id, in order.
        public void Rebuild(List<int> values, List<int> ids)
        {
            for (int i = 0; i < values.Count; i++)
            {
                if (i < fixedValues.Count)
                    fixedValues[i] = values[i];
                else
                    fixedValues.Add(values[i]);
            }
            itemIds.Clear();
            itemIds.AddRange(ids);
        }

        // At enter game: the fixed entries take the values from the first, the item entries are
        // the ids; absent lists leave them empty.
        public void Load(List<int> values, List<int> ids)
        {
            fixedValues.Clear();
            Rebuild(values ?? new List<int>(), ids ?? new List<int>());
        }

        // The keyed entries become copies of the list's records; an absent list leaves none.
        public void LoadExtra(List<StructKeyValue> entries)
        {
            keyedEntries.Clear();
            if (entries == null)
                return;
            foreach (StructKeyValue entry in entries)
                if (entry != null)
                    keyedEntries.Add(new StructKeyValue { Field1 = entry.Field1, Field2 = entry.Field2 });
        }

        // Every keyed entry whose key equals an element's key takes that element's value; keys the
        // book lacks are not added.
        public void UpdateValues(List<StructKeyValue> updates)
        {
            if (updates == null)
                return;
            foreach (StructKeyValue update in updates)
            {
                if (update == null)
                    continue;
                foreach (StructKeyValue entry in keyedEntries)
                    if (entry.Field1 == update.Field1)
                        entry.Field2 = update.Field2;
            }
        }

        public void Reset()
        {
            fixedValues.Clear();
            itemIds.Clear();
            keyedEntries.Clear();
        }
    }
}
