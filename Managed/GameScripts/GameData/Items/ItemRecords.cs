// Plain records that carry item values between screens, and the list of the ten most recent entries.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameData.Items
{
    public class ItemValueTriple
    {
        public int valueA, valueB, valueC, valueD, valueE;

        // Three values of a server record, in its field order.
        public void Fill(StructItemCount source)
        {
            valueA = source.Field1;
            valueB = source.Field2;
            valueC = source.Field3;
        }

        public void SetValueD(int value) { valueD = value; }
        public void SetValueE(int value) { valueE = value; }
    }

    public class ItemSelection
    {
        public object refA;
        public int valueB, valueC, valueD, valueE;
        public long selectedId;

        public ItemSelection() { valueE = -1; }

        public void CopyIdFrom(SocketStruct083 record)
        {
            if (record != null)
                selectedId = record.Field1;
        }
    }

    // A keyed entry of a recent list.
    public interface IKeyedEntry
    {
        int Key { get; }
    }

    // At most ten entries, newest first.
    public class RecentList
    {
        public const int Limit = 10;

        public readonly List<object> items = new List<object>();

        public void PushFront(object entry)
        {
            if (items.Count > Limit - 1)
                items.RemoveAt(Limit - 1);
            items.Insert(0, entry);
        }

        public void AddIfAbsent(int key, IKeyedEntry entry)
        {
            foreach (object item in items)
            {
                var keyed = item as IKeyedEntry;
                if (keyed != null && keyed.Key == key)
                    return;
            }
            items.Add(entry);
        }

        public void AddAllIfAbsent(IEnumerable<IKeyedEntry> entries)
        {
            foreach (IKeyedEntry entry in entries)
                AddIfAbsent(entry.Key, entry);
        }
    }
}
