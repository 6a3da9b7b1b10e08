using System;
using System.Collections;

namespace JsonKit
{
    // Operations on either container: positions, counts and the collection queries.
    public partial class JsonValue
    {
        ICollection RequireContainer()
        {
            if (kind == JsonKind.Array)
                return elements;
            if (kind == JsonKind.Object)
                return members;
            throw new InvalidOperationException("The JsonValue instance is not a container");
        }

        public JsonValue this[int index]
        {
            get { return At(index); }
            set { SetAt(index, value); }
        }

        /// <summary>An array's element, or an object's member value at that insertion position.</summary>
        public JsonValue At(int index)
        {
            RequireContainer();
            if (kind == JsonKind.Array)
                return elements[index];
            return memberOrder[index].Value;
        }

        public void SetAt(int index, JsonValue value)
        {
            RequireContainer();
            if (kind == JsonKind.Array)
            {
                elements[index] = value;
                return;
            }
            string name = memberOrder[index].Key;
            memberOrder[index] = new JsonMember(name, value);
            members[name] = value;
        }

        public int Count
        {
            get { return RequireContainer().Count; }
        }

        /// <summary>Empties an object or an array; other kinds are left alone.</summary>
        public void Clear()
        {
            if (kind == JsonKind.Object)
            {
                members.Clear();
                memberOrder.Clear();
            }
            else if (kind == JsonKind.Array)
                elements.Clear();
        }

        /// <summary>An array's elements in order; an object's (name, value) entries in the member map's order.</summary>
        public IEnumerator GetEnumerator()
        {
            ICollection container = RequireContainer();
            if (kind == JsonKind.Object)
                return ((IDictionary)members).GetEnumerator();
            return container.GetEnumerator();
        }

        void ICollection.CopyTo(Array array, int index)
        {
            RequireContainer().CopyTo(array, index);
        }

        bool ICollection.IsSynchronized
        {
            get { return RequireContainer().IsSynchronized; }
        }

        object ICollection.SyncRoot
        {
            get { return RequireContainer().SyncRoot; }
        }
    }
}
