using System;
using System.Collections;
using System.Collections.Generic;

namespace ProtoWire
{
    /// <summary>
    /// The first values of an array as a collection, so that List.AddRange copies them into the
    /// list's storage at once (sized once, no enumeration). Only Count and CopyTo are served.
    /// </summary>
    sealed class ValueBlock<T> : ICollection<T>
    {
        T[] items;
        int count;

        public void Fill(T[] values, int valueCount)
        {
            items = values;
            count = valueCount;
        }

        public int Count { get { return count; } }

        public bool IsReadOnly { get { return true; } }

        public void CopyTo(T[] array, int arrayIndex) { Array.Copy(items, 0, array, arrayIndex, count); }

        public void Add(T item) { throw new NotSupportedException(); }

        public void Clear() { throw new NotSupportedException(); }

        public bool Contains(T item) { throw new NotSupportedException(); }

        public bool Remove(T item) { throw new NotSupportedException(); }

        public IEnumerator<T> GetEnumerator() { throw new NotSupportedException(); }

        IEnumerator IEnumerable.GetEnumerator() { throw new NotSupportedException(); }
    }
}
