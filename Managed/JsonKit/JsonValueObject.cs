using System;
using System.Collections;
using System.Collections.Generic;

namespace JsonKit
{
    // Object operations: members by name, kept in insertion order.
    public partial class JsonValue
    {
        Dictionary<string, JsonValue> RequireObject()
        {
            if (kind == JsonKind.Object)
                return members;
            if (kind != JsonKind.None)
                throw new InvalidOperationException("The JsonValue instance is not an object");
            kind = JsonKind.Object;
            members = new Dictionary<string, JsonValue>();
            memberOrder = new List<JsonMember>();
            return members;
        }

        static string RequireKey(object key)
        {
            string name = key as string;
            if (name == null)
                throw new ArgumentException("The key has to be a string", "key");
            return name;
        }

        public JsonValue this[string name]
        {
            get { return Get(name); }
            set { Set(name, value); }
        }

        /// <summary>The member's value, or null when there is no such member.</summary>
        public JsonValue Get(string name)
        {
            JsonValue value;
            RequireObject().TryGetValue(name, out value);
            return value;
        }

        /// <summary>Stores a member; an existing member keeps its position.</summary>
        public void Set(string name, JsonValue value)
        {
            Dictionary<string, JsonValue> map = RequireObject();
            int count = map.Count;
            map[name] = value;
            if (map.Count > count)
                memberOrder.Add(new JsonMember(name, value));
            else
                memberOrder[IndexOfMember(name)] = new JsonMember(name, value);
        }

        /// <summary>Adds a new member; an existing name is the dictionary's duplicate-key error.</summary>
        public void Add(object key, object value)
        {
            string name = RequireKey(key);
            JsonValue node = ToJsonValue(value);
            RequireObject().Add(name, node);
            memberOrder.Add(new JsonMember(name, node));
        }

        public void Remove(object key)
        {
            Dictionary<string, JsonValue> map = RequireObject();
            string name = key as string;
            if (name == null || !map.Remove(name))
                return;
            memberOrder.RemoveAt(IndexOfMember(name));
        }

        public bool Contains(object key)
        {
            Dictionary<string, JsonValue> map = RequireObject();
            string name = key as string;
            return name != null && map.ContainsKey(name);
        }

        public bool HasMember(string name)
        {
            return Contains(name);
        }

        /// <summary>A new list of the member names in insertion order.</summary>
        public ICollection Keys
        {
            get
            {
                RequireObject();
                List<string> names = new List<string>(memberOrder.Count);
                foreach (JsonMember member in memberOrder)
                    names.Add(member.Key);
                return names;
            }
        }

        /// <summary>A new list of the member values in insertion order.</summary>
        public ICollection Values
        {
            get
            {
                RequireObject();
                List<JsonValue> values = new List<JsonValue>(memberOrder.Count);
                foreach (JsonMember member in memberOrder)
                    values.Add(member.Value);
                return values;
            }
        }

        int IndexOfMember(string name)
        {
            for (int i = 0; i < memberOrder.Count; i++)
                if (string.Equals(memberOrder[i].Key, name, StringComparison.Ordinal))
                    return i;
            return -1;
        }

        object IDictionary.this[object key]
        {
            get { return Get(RequireKey(key)); }
            set { Set(RequireKey(key), ToJsonValue(value)); }
        }

        IDictionaryEnumerator IDictionary.GetEnumerator()
        {
            RequireObject();
            return new JsonMemberEnumerator(memberOrder);
        }

        void IDictionary.Clear()
        {
            RequireObject();
            Clear();
        }

        bool IDictionary.IsFixedSize
        {
            get { return ((IDictionary)RequireObject()).IsFixedSize; }
        }

        bool IDictionary.IsReadOnly
        {
            get { return ((IDictionary)RequireObject()).IsReadOnly; }
        }
    }
}
