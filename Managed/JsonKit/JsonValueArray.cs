using System;
using System.Collections;
using System.Collections.Generic;

namespace JsonKit
{
    // Array operations: elements by position; a null element is an empty slot.
    public partial class JsonValue
    {
        List<JsonValue> RequireArray()
        {
            if (kind == JsonKind.Array)
                return elements;
            if (kind != JsonKind.None)
                throw new InvalidOperationException("The JsonValue instance is not an array");
            kind = JsonKind.Array;
            elements = new List<JsonValue>();
            return elements;
        }

        /// <summary>Appends an element and returns its index.</summary>
        public int Add(object value)
        {
            JsonValue node = ToJsonValue(value);
            List<JsonValue> list = RequireArray();
            list.Add(node);
            return list.Count - 1;
        }

        public void Insert(int index, object value)
        {
            JsonValue node = ToJsonValue(value);
            RequireArray().Insert(index, node);
        }

        public void RemoveAt(int index)
        {
            RequireArray().RemoveAt(index);
        }

        /// <summary>The position of the very same node (not an equal one), or -1.</summary>
        public int IndexOf(object value)
        {
            List<JsonValue> list = RequireArray();
            if (value != null && !(value is JsonValue))
                return -1;
            return list.IndexOf((JsonValue)value);
        }

        object IList.this[int index]
        {
            get { return RequireArray()[index]; }
            set
            {
                JsonValue node = ToJsonValue(value);
                RequireArray()[index] = node;
            }
        }

        void IList.Remove(object value)
        {
            int index = IndexOf(value);
            if (index >= 0)
                elements.RemoveAt(index);
        }

        bool IList.Contains(object value)
        {
            return IndexOf(value) >= 0;
        }

        void IList.Clear()
        {
            RequireArray().Clear();
        }

        bool IList.IsFixedSize
        {
            get { return ((IList)RequireArray()).IsFixedSize; }
        }

        bool IList.IsReadOnly
        {
            get { return ((IList)RequireArray()).IsReadOnly; }
        }
    }
}
