using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace ProtoWire
{
    /// <summary>Equality by instance identity, whatever equality the object's class defines.</summary>
    public sealed class ReferenceIdentityComparer : IEqualityComparer<object>
    {
        public static readonly ReferenceIdentityComparer Default = new ReferenceIdentityComparer();

        ReferenceIdentityComparer() { }

        bool IEqualityComparer<object>.Equals(object x, object y) { return ReferenceEquals(x, y); }

        int IEqualityComparer<object>.GetHashCode(object obj) { return RuntimeHelpers.GetHashCode(obj); }
    }

    /// <summary>
    /// Keys of the objects that travel as references within one call: 0 is the root, 1 and up the
    /// other objects in the order first met. Texts are keyed by value, everything else by identity.
    /// </summary>
    public sealed class ObjectKeyCache
    {
        OrderedList objects;
        object root;
        Dictionary<string, int> stringKeys;
        Dictionary<object, int> objectKeys;

        public int AssignObjectKey(object value, out bool existing)
        {
            if (value == null)
                throw new ArgumentNullException("value");
            if (ReferenceEquals(value, root))
            {
                existing = true;
                return 0;
            }
            string text = value as string;
            int index;
            if (text != null)
            {
                if (stringKeys == null)
                    stringKeys = new Dictionary<string, int>();
                else if (stringKeys.TryGetValue(text, out index))
                {
                    existing = true;
                    return index + 1;
                }
            }
            else
            {
                if (objectKeys == null)
                    objectKeys = new Dictionary<object, int>(ReferenceIdentityComparer.Default);
                else if (objectKeys.TryGetValue(value, out index))
                {
                    existing = true;
                    return index + 1;
                }
            }
            if (objects == null)
                objects = new OrderedList();
            index = objects.Add(value);
            if (text != null)
                stringKeys.Add(text, index);
            else
                objectKeys.Add(value, index);
            existing = false;
            return index + 1;
        }

        public object ObjectOfKey(int key)
        {
            if (key == 0)
            {
                if (root == null)
                    throw new ContractException("No root object was assigned");
                return root;
            }
            if (key < 0 || objects == null || key - 1 >= objects.Count)
                throw new ContractException("Internal error: no object has reference key " + key);
            return objects[key - 1];
        }

        public void BindObjectToKey(int key, object value)
        {
            if (key == 0)
            {
                if (value == null)
                    throw new ArgumentNullException("value");
                if (root != null && !ReferenceEquals(root, value))
                    throw new ContractException("The root object cannot be reassigned");
                root = value;
                return;
            }
            if (objects == null)
                objects = new OrderedList();
            if (key >= 1 && key - 1 < objects.Count)
            {
                if (!ReferenceEquals(objects[key - 1], value))
                    throw new ContractException("An object with a reference key cannot change");
                return;
            }
            int index = objects.Add(value);
            if (index != key - 1)
                throw new ContractException("Reference key mismatch: expected " + key + ", assigned " + (index + 1));
        }

        /// <summary>Forgets every key, for the next call of a reused reader or writer.</summary>
        internal void Clear()
        {
            objects = null;
            root = null;
            stringKeys = null;
            objectKeys = null;
        }

        public void NoteRootObject(object value)
        {
            if (root == null)
                root = value;
        }
    }
}
