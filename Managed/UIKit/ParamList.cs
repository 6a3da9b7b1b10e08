// An ordered list of values of a parameter tree (texts, lists, maps or any object game code stores).
// The class also counts as a list of objects, but that base list stays empty: every value lives in
// the node's own list.
using System;
using System.Collections.Generic;

namespace UIKit
{
    public class ParamList : List<object>
    {
        readonly List<object> values = new List<object>();

        public new int Count { get { return values.Count; } }

        // The node's own values, in order.
        public List<object> Values { get { return values; } }

        // Null at or past the end; a negative index is the caller's error.
        public object GetAt(int index)
        {
            if (index < 0)
                throw new ArgumentOutOfRangeException("index");
            return index < values.Count ? values[index] : null;
        }

        // Replaces the value at an index inside the list; any index at or past the end appends.
        public void SetAt(int index, object value)
        {
            if (index < 0)
                throw new ArgumentOutOfRangeException("index");
            if (index < values.Count)
                values[index] = value;
            else
                values.Add(value);
        }

        public override string ToString() { return ParamTextWriter.WriteList(values, false); }
    }
}
