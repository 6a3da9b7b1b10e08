// The records of a stream of the class library's binary object format, as ObjectStreamReader gives
// them: plain data naming classes and members, never an object of a type the stream names.
using System.Collections.Generic;

namespace GameScripts.Tables
{
    // A class as a stream describes it: its name, its library's name (null for the class library's
    // own classes) and its members in stored order, with their stored kinds.
    sealed class StreamClass
    {
        public string name;
        public string library;
        public string[] memberNames;
        public byte[] memberKinds;      // BinaryType of each member; all Object for classes stored without types
        public byte[] memberPrimitives; // the primitive type of each Primitive member

        // The position of the named member; -1 when the class has none.
        public int MemberIndex(string member)
        {
            for (int i = 0; i < memberNames.Length; i++)
                if (memberNames[i] == member)
                    return i;
            return -1;
        }
    }

    // An object of a class: its member values in stored order (see ObjectStreamReader for the value kinds).
    sealed class StreamObject
    {
        public StreamClass type;
        public object[] values;
        // What a reader of the graph made of this object, so that shared references stay shared.
        public object made;
    }

    // An array: its element type and, unless its elements are primitives (which are skipped), its
    // elements flattened in stored order.
    sealed class StreamArray
    {
        public byte elementKind;    // BinaryType of the elements
        public string elementClass; // for elements of a class: its name
        public string elementLibrary;
        public int rank;
        public object[] elements;
        public object made;
    }

    // A primitive value of a type other than a 32-bit integer or float, which the graph does not keep.
    sealed class StreamPrimitive
    {
        public readonly string typeName;
        StreamPrimitive(string typeName) { this.typeName = typeName; }

        // The primitive types by their number in the stream (4 and 17 name none a value can have).
        static readonly string[] typeNames =
        {
            "", "Boolean", "Byte", "Char", "", "Decimal", "Double", "Int16", "Int32", "Int64", "SByte", "Single",
            "TimeSpan", "DateTime", "UInt16", "UInt32", "UInt64", "", "String",
        };

        static readonly StreamPrimitive[] ofType = MakeAll();

        static StreamPrimitive[] MakeAll()
        {
            var all = new StreamPrimitive[typeNames.Length];
            for (int i = 0; i < all.Length; i++)
                all[i] = new StreamPrimitive(typeNames[i]);
            return all;
        }

        public static StreamPrimitive Of(byte primitiveType) { return ofType[primitiveType]; }
    }

    // The stream's objects by id. The formatter numbers objects from 1 up, so ids up to the stream's
    // length index an array (never longer than the stream: an object takes at least a byte); any
    // other id (value types are numbered below 0) is a map's key.
    sealed class StreamObjectTable
    {
        readonly int limit;
        object[] byId = new object[64];
        readonly Dictionary<int, object> others = new Dictionary<int, object>();

        public StreamObjectTable(int streamLength) { limit = streamLength; }

        // False when the id is taken.
        public bool Add(int id, object value)
        {
            if (id <= 0 || id > limit)
            {
                if (others.ContainsKey(id))
                    return false;
                others.Add(id, value);
                return true;
            }
            if (id >= byId.Length)
                System.Array.Resize(ref byId, (int)System.Math.Min((long)limit + 1, System.Math.Max(2L * byId.Length, id + 1L)));
            if (byId[id] != null)
                return false; // objects are never null, so an empty slot is free
            byId[id] = value;
            return true;
        }

        public IEnumerable<object> All()
        {
            foreach (object value in byId)
                if (value != null)
                    yield return value;
            foreach (object value in others.Values)
                yield return value;
        }

        public bool TryGet(int id, out object value)
        {
            if (id <= 0 || id > limit)
                return others.TryGetValue(id, out value);
            value = id < byId.Length ? byId[id] : null;
            return value != null;
        }
    }

    sealed class ObjectStreamGraph
    {
        readonly StreamObjectTable objects;
        readonly string refusalPrefix;
        public readonly object root;

        internal ObjectStreamGraph(StreamObjectTable objects, int rootId, string refusalPrefix)
        {
            this.objects = objects;
            this.refusalPrefix = refusalPrefix;
            if (!objects.TryGet(rootId, out root))
                throw Refusal("its root object " + rootId + " is not in it");
        }

        // Every object of the stream, nested ones included.
        public IEnumerable<object> Objects { get { return objects.All(); } }

        // "The <stream name> is unreadable: <reason>".
        public System.Runtime.Serialization.SerializationException Refusal(string reason)
        {
            return new System.Runtime.Serialization.SerializationException(refusalPrefix + reason);
        }
    }
}
