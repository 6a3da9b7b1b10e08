// The progress book: the values of its fixed entries by position, and its item entries by id, as
// the server rebuilds them (10301).
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public class ProgressBook
    {
        public readonly List<int> fixedValues = new List<int>();
        public readonly List<int> itemIds = new List<int>();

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

        public void Reset()
        {
            fixedValues.Clear();
            itemIds.Clear();
        }
    }
}
