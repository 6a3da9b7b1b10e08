using System;
using System.Collections;
using System.Collections.Generic;
using System.Text;
using System.Threading;

namespace JsonKit
{
    /// <summary>
    /// One mutable JSON node of eight kinds. A fresh node (kind None) becomes an object or an array
    /// on the first object or array operation; scalars never change kind implicitly. Equality is
    /// identity. The container operations live in JsonValueObject.cs, JsonValueArray.cs and
    /// JsonValueContainer.cs.
    /// </summary>
    public partial class JsonValue : IJsonWrapper, IComparable
    {
        JsonKind kind;
        List<JsonValue> elements;
        Dictionary<string, JsonValue> members;
        List<JsonMember> memberOrder;
        string text;
        int intValue;
        long longValue;
        double doubleValue;
        bool boolValue;

        // Ranks containers of one kind against each other for CompareTo; taken on first comparison.
        long compareRank;
        static long lastCompareRank;

        public JsonValue()
        {
        }

        public JsonValue(bool value)
        {
            kind = JsonKind.Boolean;
            boolValue = value;
        }

        public JsonValue(double value)
        {
            kind = JsonKind.Double;
            doubleValue = value;
        }

        public JsonValue(int value)
        {
            kind = JsonKind.Int;
            intValue = value;
        }

        public JsonValue(long value)
        {
            kind = JsonKind.Long;
            longValue = value;
        }

        public JsonValue(string value)
        {
            kind = JsonKind.String;
            text = value;
        }

        /// <summary>A node from a boxed boolean, double, 32-bit or 64-bit integer or text; any other type is refused.</summary>
        public JsonValue(object value)
        {
            if (value is bool)
                SetBoolean((bool)value);
            else if (value is double)
                SetDouble((double)value);
            else if (value is int)
                SetInt((int)value);
            else if (value is long)
                SetLong((long)value);
            else if (value is string)
                SetString((string)value);
            else
                throw new ArgumentException(
                    "Unable to wrap " + (value == null ? "no value" : "a value of type " + value.GetType()) + " in a JsonValue",
                    "value");
        }

        public static implicit operator JsonValue(bool value)
        {
            return new JsonValue(value);
        }

        public static implicit operator JsonValue(double value)
        {
            return new JsonValue(value);
        }

        public static implicit operator JsonValue(int value)
        {
            return new JsonValue(value);
        }

        public static implicit operator JsonValue(long value)
        {
            return new JsonValue(value);
        }

        public static implicit operator JsonValue(string value)
        {
            return new JsonValue(value);
        }

        public static explicit operator bool(JsonValue value)
        {
            if (value == null || value.kind != JsonKind.Boolean)
                throw new InvalidCastException("Instance of JsonValue doesn't hold a boolean or a double");
            return value.boolValue;
        }

        public static explicit operator double(JsonValue value)
        {
            if (value == null || value.kind != JsonKind.Double)
                throw new InvalidCastException("Instance of JsonValue doesn't hold a boolean or a double");
            return value.doubleValue;
        }

        public static explicit operator int(JsonValue value)
        {
            if (value == null || value.kind != JsonKind.Int)
                throw new InvalidCastException("Instance of JsonValue doesn't hold an integer");
            return value.intValue;
        }

        public static explicit operator long(JsonValue value)
        {
            if (value == null || value.kind != JsonKind.Long)
                throw new InvalidCastException("Instance of JsonValue doesn't hold an integer");
            return value.longValue;
        }

        public static explicit operator string(JsonValue value)
        {
            if (value == null || value.kind != JsonKind.String)
                throw new InvalidCastException("Instance of JsonValue doesn't hold a string");
            return value.text;
        }

        /// <summary>The node stored for a dynamically typed value: null stays an empty slot, a node is kept as it is.</summary>
        public static JsonValue ToJsonValue(object value)
        {
            if (value == null)
                return null;
            JsonValue node = value as JsonValue;
            return node ?? new JsonValue(value);
        }

        public bool HoldsArray { get { return kind == JsonKind.Array; } }
        public bool HoldsBoolean { get { return kind == JsonKind.Boolean; } }
        public bool HoldsDouble { get { return kind == JsonKind.Double; } }
        public bool HoldsInt { get { return kind == JsonKind.Int; } }
        public bool HoldsLong { get { return kind == JsonKind.Long; } }
        public bool HoldsObject { get { return kind == JsonKind.Object; } }
        public bool HoldsString { get { return kind == JsonKind.String; } }

        public JsonKind GetKind()
        {
            return kind;
        }

        /// <summary>Changes the kind, initialising the new kind's payload; the same kind again is no change.</summary>
        public void SetKind(JsonKind newKind)
        {
            if (newKind == kind)
                return;
            switch (newKind)
            {
                case JsonKind.Object:
                    members = new Dictionary<string, JsonValue>();
                    memberOrder = new List<JsonMember>();
                    break;
                case JsonKind.Array:
                    elements = new List<JsonValue>();
                    break;
                case JsonKind.String:
                    text = string.Empty;
                    break;
                case JsonKind.Int:
                    intValue = 0;
                    break;
                case JsonKind.Long:
                    longValue = 0;
                    break;
                case JsonKind.Double:
                    doubleValue = 0.0;
                    break;
                case JsonKind.Boolean:
                    boolValue = false;
                    break;
            }
            kind = newKind;
        }

        public bool GetBoolean()
        {
            if (kind != JsonKind.Boolean)
                throw new InvalidOperationException("JsonValue instance doesn't hold a boolean");
            return boolValue;
        }

        public double GetDouble()
        {
            if (kind != JsonKind.Double)
                throw new InvalidOperationException("JsonValue instance doesn't hold a double");
            return doubleValue;
        }

        public int GetInt()
        {
            if (kind != JsonKind.Int)
                throw new InvalidOperationException("JsonValue instance doesn't hold an int");
            return intValue;
        }

        public long GetLong()
        {
            if (kind != JsonKind.Long)
                throw new InvalidOperationException("JsonValue instance doesn't hold a long");
            return longValue;
        }

        public string GetString()
        {
            if (kind != JsonKind.String)
                throw new InvalidOperationException("JsonValue instance doesn't hold a string");
            return text;
        }

        public void SetBoolean(bool value)
        {
            kind = JsonKind.Boolean;
            boolValue = value;
        }

        public void SetDouble(double value)
        {
            kind = JsonKind.Double;
            doubleValue = value;
        }

        public void SetInt(int value)
        {
            kind = JsonKind.Int;
            intValue = value;
        }

        public void SetLong(long value)
        {
            kind = JsonKind.Long;
            longValue = value;
        }

        public void SetString(string value)
        {
            kind = JsonKind.String;
            text = value;
        }

        /// <summary>The node as compact JSON text, written afresh on every call so it always reflects the children.</summary>
        public string ToJsonText()
        {
            StringBuilder buffer = new StringBuilder();
            JsonWriter writer = new JsonWriter(buffer);
            writer.Validation = false;
            WriteNode(this, writer);
            return buffer.ToString();
        }

        /// <summary>Writes the node through a writer, with the writer's validation off meanwhile.</summary>
        public void WriteTo(JsonWriter writer)
        {
            bool validation = writer.Validation;
            writer.Validation = false;
            try
            {
                WriteNode(this, writer);
            }
            finally
            {
                writer.Validation = validation;
            }
        }

        // WriteNode for this class's own nodes: their fields read directly, without the interface
        // calls and boxed enumerators a wrapper of another class needs.
        void WriteOwnNode(JsonWriter writer, bool nested)
        {
            switch (kind)
            {
                case JsonKind.String:
                    writer.WriteText(text);
                    break;
                case JsonKind.Boolean:
                    writer.WriteBoolean(boolValue);
                    break;
                case JsonKind.Double:
                    writer.WriteDouble(doubleValue);
                    break;
                case JsonKind.Int:
                    writer.WriteInt(intValue);
                    break;
                case JsonKind.Long:
                    writer.WriteLong(longValue);
                    break;
                case JsonKind.Array:
                    writer.BeginArray();
                    for (int i = 0; i < elements.Count; i++)
                        WriteNode(elements[i], writer, true);
                    writer.EndArray();
                    break;
                case JsonKind.Object:
                    writer.BeginObject();
                    for (int i = 0; i < memberOrder.Count; i++)
                    {
                        JsonMember member = memberOrder[i];
                        writer.WriteName(member.Key);
                        WriteNode(member.Value, writer, true);
                    }
                    writer.EndObject();
                    break;
                default:
                    if (nested)
                        writer.WriteText(null);
                    break;
            }
        }

        /// <summary>Writes any wrapper's tree. A top-level node of kind None writes nothing.</summary>
        internal static void WriteNode(IJsonWrapper node, JsonWriter writer)
        {
            WriteNode(node, writer, false);
        }

        // An empty slot, and a valueless node inside a container, are written as null so that the
        // container's text stays valid JSON.
        static void WriteNode(IJsonWrapper node, JsonWriter writer, bool nested)
        {
            JsonValue value = node as JsonValue;
            if (value != null)
                value.WriteOwnNode(writer, nested);
            else if (node == null)
                writer.WriteText(null);
            else if (node.HoldsString)
                writer.WriteText(node.GetString());
            else if (node.HoldsBoolean)
                writer.WriteBoolean(node.GetBoolean());
            else if (node.HoldsDouble)
                writer.WriteDouble(node.GetDouble());
            else if (node.HoldsInt)
                writer.WriteInt(node.GetInt());
            else if (node.HoldsLong)
                writer.WriteLong(node.GetLong());
            else if (node.HoldsArray)
            {
                writer.BeginArray();
                foreach (object element in (IList)node)
                    WriteNode(element as IJsonWrapper, writer, true);
                writer.EndArray();
            }
            else if (node.HoldsObject)
            {
                writer.BeginObject();
                IDictionaryEnumerator member = ((IDictionary)node).GetEnumerator();
                while (member.MoveNext())
                {
                    writer.WriteName((string)member.Key);
                    WriteNode(member.Value as IJsonWrapper, writer, true);
                }
                writer.EndObject();
            }
            else if (nested)
                writer.WriteText(null);
        }

        /// <summary>The human-readable form (not JSON), in the current culture.</summary>
        public override string ToString()
        {
            switch (kind)
            {
                case JsonKind.Array:
                    return "JsonValue array";
                case JsonKind.Object:
                    return "JsonValue object";
                case JsonKind.String:
                    return text ?? string.Empty;
                case JsonKind.Int:
                    return intValue.ToString();
                case JsonKind.Long:
                    return longValue.ToString();
                case JsonKind.Double:
                    return doubleValue.ToString();
                case JsonKind.Boolean:
                    return boolValue.ToString();
                default:
                    return "Uninitialized JsonValue";
            }
        }

        /// <summary>
        /// A total order: first by kind code, then by value (texts by the current culture, NaN first
        /// among doubles); two distinct containers of one kind are ranked by a fixed per-node rank.
        /// </summary>
        public int CompareTo(object other)
        {
            JsonValue node = other as JsonValue;
            if (node == null)
                return -1;
            if (node.kind != kind)
                return kind < node.kind ? -1 : 1;
            switch (kind)
            {
                case JsonKind.Object:
                case JsonKind.Array:
                    return ReferenceEquals(this, node) ? 0 : CompareRank().CompareTo(node.CompareRank());
                case JsonKind.String:
                    return Math.Sign(string.Compare(text, node.text, StringComparison.CurrentCulture));
                case JsonKind.Int:
                    return intValue.CompareTo(node.intValue);
                case JsonKind.Long:
                    return longValue.CompareTo(node.longValue);
                case JsonKind.Double:
                    return Math.Sign(doubleValue.CompareTo(node.doubleValue));
                case JsonKind.Boolean:
                    return boolValue.CompareTo(node.boolValue);
                default:
                    return 0;
            }
        }

        long CompareRank()
        {
            if (Interlocked.Read(ref compareRank) == 0)
                Interlocked.CompareExchange(ref compareRank, Interlocked.Increment(ref lastCompareRank), 0);
            return Interlocked.Read(ref compareRank);
        }
    }
}
