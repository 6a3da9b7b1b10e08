// The kit's list of one element type: a plain array and a count, refilled every time a widget's
// geometry is rebuilt. The array is exposed (ToArray hands it out trimmed, as mesh uploads want
// arrays of exactly the vertex count) and slots at or above the count may hold stale values.
using System.Collections.Generic;

namespace UIKit
{
    // One generic class serves every element size (the Add8, Add12, ... forms are its instances).
    public class GrowList<T>
    {
        // The backing store: none until the first growth; its length is the capacity.
        public T[] items;
        // The number of valid items.
        public int count;

        public GrowList() {}

        // The compiler-generated GrowListEnumerator: yields items 0, 1, ... while the position is below the current count (read afresh at
        // every step, so items added during the walk are visited too).
        public IEnumerator<T> GetEnumerator()
        {
            if (items == null)
                yield break;
            for (int i = 0; i < count; ++i)
                yield return items[i];
        }

        // Reads and writes the array directly: the array's own bounds apply, not the count.
        public T this[int index]
        {
            get { return items[index]; }
            set { items[index] = value; }
        }

        // Doubles the capacity, 32 at least, keeping the items at the start.
        public void AllocateMore()
        {
            T[] grown = new T[items != null ? System.Math.Max(items.Length << 1, 32) : 32];
            if (items != null && count > 0)
                items.CopyTo(grown, 0);
            items = grown;
        }

        // Shrinks the array to exactly the count, or drops it when the list is empty.
        public void Trim()
        {
            if (count > 0)
            {
                if (count < items.Length)
                {
                    T[] trimmed = new T[count];
                    System.Array.Copy(items, trimmed, count);
                    items = trimmed;
                }
            }
            else
            {
                items = null;
            }
        }

        // Empties the list and keeps the array for reuse.
        public void Clear() { count = 0; }

        // Empties the list and drops the array.
        public void Release()
        {
            count = 0;
            items = null;
        }

        public void Add(T item)
        {
            if (items == null || count == items.Length)
                AllocateMore();
            items[count++] = item;
        }

        // Removes the first item equal to the argument (the type's default equality).
        public void Remove(T item)
        {
            if (items == null)
                return;
            EqualityComparer<T> comparer = EqualityComparer<T>.Default;
            for (int i = 0; i < count; ++i)
            {
                if (comparer.Equals(items[i], item))
                {
                    RemoveShifting(i);
                    return;
                }
            }
        }

        // Removes the item at the index; an index outside 0..count-1 (negative too) changes nothing.
        public void RemoveAt(int index)
        {
            if (items != null && index >= 0 && index < count)
                RemoveShifting(index);
        }

        // Trims, then returns the backing array itself (no copy); none for an empty list.
        public T[] ToArray()
        {
            Trim();
            return items;
        }

        // Shifts the items after the index down by one; the slot at the new count keeps its old value.
        void RemoveShifting(int index)
        {
            --count;
            items[index] = default(T);
            for (int i = index; i < count; ++i)
                items[i] = items[i + 1];
        }
    }
}
