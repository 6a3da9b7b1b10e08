using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;

namespace JsonKit
{
    // Reading: JSON text into nodes made by a factory, or into objects of a given type.
    public partial class JsonTypeMapper
    {
        static readonly JsonValueFactory NewJsonValue = () => new JsonValue();

        public static JsonValue ImportValue(JsonTokenReader reader)
        {
            return (JsonValue)ImportWithFactory(NewJsonValue, reader);
        }

        public static JsonValue ImportValue(TextReader reader)
        {
            return ImportValue(new JsonTokenReader(reader));
        }

        public static JsonValue ImportValue(string json)
        {
            return ImportValue(new JsonTokenReader(json));
        }

        /// <summary>
        /// The next JSON value of the reader as a node tree; null for a JSON null, a node of kind
        /// None when the input holds no text. Nesting deeper than MaxNestingDepth is refused.
        /// </summary>
        public static IJsonWrapper ImportWithFactory(JsonValueFactory factory, JsonTokenReader reader)
        {
            return ReadWrapper(factory, reader, 0);
        }

        public static IJsonWrapper ImportWithFactory(JsonValueFactory factory, string json)
        {
            return ImportWithFactory(factory, new JsonTokenReader(json));
        }

        /// <summary>Reads the next JSON value into an object of the given type (public instance members only).</summary>
        public static object ImportTyped(Type type, JsonTokenReader reader)
        {
            return ReadTyped(type, reader, 0);
        }

        // Inside a value the reader raises on incomplete input rather than ending; a reader that ends
        // anyway (closed by its owner) must not make the loops below spin.
        static void NextToken(JsonTokenReader reader, int depth)
        {
            if (!reader.Next() && depth > 0)
                throw new JsonError("Input doesn't evaluate to proper JSON text");
        }

        /// <summary>The next token of a value at the given depth; values deeper than the export limit are refused.</summary>
        static void NextValueToken(JsonTokenReader reader, int depth)
        {
            NextToken(reader, depth);
            if (depth > MaxNestingDepth && reader.Token != JsonTokenKind.EndArray)
                throw new JsonError("Max allowed nesting depth reached while importing");
        }

        static IJsonWrapper ReadWrapper(JsonValueFactory factory, JsonTokenReader reader, int depth)
        {
            NextValueToken(reader, depth);
            if (reader.Token == JsonTokenKind.EndArray || reader.Token == JsonTokenKind.NullLiteral)
                return null;

            IJsonWrapper node = factory();
            switch (reader.Token)
            {
                case JsonTokenKind.TextValue:
                    node.SetString((string)reader.Value);
                    break;
                case JsonTokenKind.DoubleNumber:
                    node.SetDouble((double)reader.Value);
                    break;
                case JsonTokenKind.IntNumber:
                    node.SetInt((int)reader.Value);
                    break;
                case JsonTokenKind.LongNumber:
                    node.SetLong((long)reader.Value);
                    break;
                case JsonTokenKind.BooleanLiteral:
                    node.SetBoolean((bool)reader.Value);
                    break;
                case JsonTokenKind.BeginArray:
                    node.SetKind(JsonKind.Array);
                    while (true)
                    {
                        IJsonWrapper item = ReadWrapper(factory, reader, depth + 1);
                        if (item == null && reader.Token == JsonTokenKind.EndArray)
                            break;
                        ((IList)node).Add(item);
                    }
                    break;
                case JsonTokenKind.BeginObject:
                    node.SetKind(JsonKind.Object);
                    while (true)
                    {
                        NextToken(reader, depth + 1);
                        if (reader.Token == JsonTokenKind.EndObject)
                            break;
                        string name = (string)reader.Value;
                        ((IDictionary)node)[name] = ReadWrapper(factory, reader, depth + 1);
                    }
                    break;
            }
            return node;
        }

        static object ReadTyped(Type type, JsonTokenReader reader, int depth)
        {
            NextValueToken(reader, depth);
            switch (reader.Token)
            {
                case JsonTokenKind.EndArray:
                    return null;
                case JsonTokenKind.NullLiteral:
                    if (!type.IsClass)
                        throw new JsonError(string.Format("Can't assign null to an instance of type {0}", type));
                    return null;
                case JsonTokenKind.DoubleNumber:
                case JsonTokenKind.IntNumber:
                case JsonTokenKind.LongNumber:
                case JsonTokenKind.TextValue:
                case JsonTokenKind.BooleanLiteral:
                    return ConvertScalar(reader.Value, type);
                case JsonTokenKind.BeginArray:
                    return ReadTypedArray(type, reader, depth);
                case JsonTokenKind.BeginObject:
                    return ReadTypedObject(type, reader, depth);
                default:
                    return null;
            }
        }

        static object ConvertScalar(object value, Type target)
        {
            Type jsonType = value.GetType();
            if (target.IsAssignableFrom(jsonType))
                return value;
            JsonImportHandler importer = FindImporter(customImporters, jsonType, target) ?? FindImporter(baseImporters, jsonType, target);
            if (importer != null)
                return importer(value);
            if (target.IsEnum && (value is int || value is long))
                return Enum.ToObject(target, value);
            MethodInfo conversion = ConversionOperator(target, jsonType);
            if (conversion != null)
                return conversion.Invoke(null, new[] { value });
            throw new JsonError(string.Format("Can't assign value '{0}' (type {1}) to type {2}", value, jsonType, target));
        }

        static JsonImportHandler FindImporter(Dictionary<Type, Dictionary<Type, JsonImportHandler>> table, Type jsonType, Type target)
        {
            Dictionary<Type, JsonImportHandler> targets;
            JsonImportHandler importer;
            if (table.TryGetValue(jsonType, out targets) && targets.TryGetValue(target, out importer))
                return importer;
            return null;
        }

        static object ReadTypedArray(Type type, JsonTokenReader reader, int depth)
        {
            ArrayTypeInfo info = ArrayInfo(type);
            if (!info.IsArray && !info.IsList)
                throw new JsonError(string.Format("Type {0} can't act as an array", type));

            IList items;
            Type elementType;
            if (info.IsArray)
            {
                items = new ArrayList();
                elementType = type.GetElementType();
            }
            else
            {
                items = (IList)Activator.CreateInstance(type);
                elementType = info.ElementType;
            }
            while (true)
            {
                object item = ReadTyped(elementType, reader, depth + 1);
                if (item == null && reader.Token == JsonTokenKind.EndArray)
                    break;
                items.Add(item);
            }
            if (!info.IsArray)
                return items;
            Array array = Array.CreateInstance(elementType, items.Count);
            for (int i = 0; i < items.Count; i++)
                array.SetValue(items[i], i);
            return array;
        }

        // A type the mapper can make empty and fill member by member (a text or an array cannot).
        static bool CanActAsObject(Type type)
        {
            if (type == typeof(string) || type.IsArray || type.IsAbstract || type.IsInterface)
                return false;
            return type.IsValueType || type.GetConstructor(Type.EmptyTypes) != null;
        }

        static object ReadTypedObject(Type type, JsonTokenReader reader, int depth)
        {
            if (!CanActAsObject(type))
                throw new JsonError(string.Format("Type {0} can't act as an object", type));
            ObjectTypeInfo info = ObjectInfo(type);
            object instance = Activator.CreateInstance(type);
            while (true)
            {
                NextToken(reader, depth + 1);
                if (reader.Token == JsonTokenKind.EndObject)
                    break;
                string name = (string)reader.Value;
                MemberRecord record;
                if (info.Members.TryGetValue(name, out record))
                {
                    object value = ReadTyped(record.MemberType, reader, depth + 1);
                    if (record.IsField)
                        ((FieldInfo)record.Member).SetValue(instance, value);
                    else
                    {
                        PropertyInfo property = (PropertyInfo)record.Member;
                        if (property.GetSetMethod() != null)
                            property.SetValue(instance, value, null);
                    }
                }
                else if (info.IsDictionary)
                    ((IDictionary)instance).Add(name, ReadTyped(info.ElementType, reader, depth + 1));
                else
                    throw new JsonError(string.Format("The type {0} doesn't have the property '{1}'", type, name));
            }
            return instance;
        }
    }
}
