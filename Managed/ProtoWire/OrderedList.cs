using System;
using System.Collections;
using System.Collections.Generic;

namespace ProtoWire
{
    /// <summary>Answers whether an element is the one searched for.</summary>
    public interface IMatchPredicate
    {
        bool IsMatch(object element);
    }

    /// <summary>
    /// An immutable view of the first Length elements of a shared array. Appending makes a new node,
    /// so a reader holding an older node keeps a consistent prefix while one writer appends.
    /// </summary>
    public sealed class OrderedListNode
    {
        internal static readonly OrderedListNode Empty = new OrderedListNode(null, 0);

        readonly object[] items;
        int length;

        internal OrderedListNode(object[] items, int length)
        {
            this.items = items;
            this.length = length;
        }

        public int Length { get { return length; } }

        internal int Capacity { get { return items == null ? 0 : items.Length; } }

        public object this[int index]
        {
            get
            {
                CheckIndex(index);
                return items[index];
            }
            set
            {
                CheckIndex(index);
                items[index] = value;
            }
        }

        public object TryGet(int index)
        {
            return index >= 0 && index < length ? items[index] : null;
        }

        public OrderedListNode Append(object value)
        {
            object[] target;
            if (items == null)
            {
                target = new object[10];
            }
            else if (length == items.Length)
            {
                target = new object[items.Length * 2];
                Array.Copy(items, target, length);
            }
            else
            {
                target = items;
            }
            target[length] = value;
            return new OrderedListNode(target, length + 1);
        }

        public OrderedListNode Trim()
        {
            if (length == 0 || length == items.Length)
                return this;
            object[] exact = new object[length];
            Array.Copy(items, exact, length);
            return new OrderedListNode(exact, length);
        }

        internal void RemoveLastWithMutate()
        {
            if (length == 0)
                throw new InvalidOperationException("The list is empty");
            length--;
        }

        public int IndexOfReference(object x)
        {
            for (int i = 0; i < length; i++)
                if (ReferenceEquals(items[i], x))
                    return i;
            return -1;
        }

        public int IndexOf(IMatchPredicate predicate)
        {
            for (int i = 0; i < length; i++)
                if (predicate.IsMatch(items[i]))
                    return i;
            return -1;
        }

        public void CopyTo(Array array, int offset)
        {
            if (length > 0)
                Array.Copy(items, 0, array, offset, length);
        }

        void CheckIndex(int index)
        {
            if (index < 0 || index >= length)
                throw new ArgumentOutOfRangeException("index");
        }
    }

    /// <summary>Append-only list whose head node is replaced by one reference store per append.</summary>
    public class OrderedList : IEnumerable
    {
        protected OrderedListNode head = OrderedListNode.Empty;

        public int Add(object value)
        {
            head = head.Append(value);
            return head.Length - 1;
        }

        public object this[int index] { get { return head[index]; } }

        public object TryGet(int index) { return head.TryGet(index); }

        public int Count { get { return head.Length; } }

        /// <summary>The current head; it keeps its elements and count whatever is appended later.</summary>
        public OrderedListNode Head { get { return head; } }

        public void Trim() { head = head.Trim(); }

        public void CopyTo(Array array, int offset) { head.CopyTo(array, offset); }

        public int IndexOf(IMatchPredicate predicate) { return head.IndexOf(predicate); }

        public int IndexOfReference(object x) { return head.IndexOfReference(x); }

        public bool Contains(object x)
        {
            OrderedListEnumerator e = new OrderedListEnumerator(head);
            while (e.MoveNext())
                if (Equals(e.Current, x))
                    return true;
            return false;
        }

        public OrderedListEnumerator GetEnumerator() { return new OrderedListEnumerator(head); }

        IEnumerator IEnumerable.GetEnumerator() { return GetEnumerator(); }

        /// <summary>Splits values into runs of equal consecutive keys.</summary>
        public static OrderedList ContiguousGroups(int[] keys, OrderedList values)
        {
            if (keys == null)
                throw new ArgumentNullException("keys");
            if (values == null)
                throw new ArgumentNullException("values");
            if (values.Count < keys.Length)
                throw new ArgumentException("Not enough values for the keys", "values");
            OrderedList groups = new OrderedList();
            ContiguousGroup current = null;
            for (int i = 0; i < keys.Length; i++)
            {
                if (i == 0 || keys[i] != keys[i - 1])
                {
                    current = new ContiguousGroup(keys[i]);
                    groups.Add(current);
                }
                current.Items.Add(values[i]);
            }
            return groups;
        }
    }

    public sealed class MutableOrderedList : OrderedList
    {
        public new object this[int index]
        {
            get { return head[index]; }
            set { head[index] = value; }
        }

        public void RemoveLast() { head.RemoveLastWithMutate(); }

        public void Clear() { head = OrderedListNode.Empty; }
    }

    public sealed class OrderedListEnumerator : IEnumerator
    {
        readonly OrderedListNode node;
        int position = -1;

        internal OrderedListEnumerator(OrderedListNode node) { this.node = node; }

        public bool MoveNext()
        {
            if (position > node.Length)
                return false;
            return ++position < node.Length;
        }

        public object Current { get { return node[position]; } }

        public void Reset() { position = -1; }
    }

    /// <summary>A run of consecutive items sharing one key.</summary>
    public sealed class ContiguousGroup
    {
        public readonly int FirstKey;
        public readonly MutableOrderedList Items = new MutableOrderedList();

        public ContiguousGroup(int firstKey) { FirstKey = firstKey; }
    }
}
