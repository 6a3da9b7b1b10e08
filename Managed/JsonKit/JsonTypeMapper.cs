using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;

namespace JsonKit
{
    /// <summary>
    /// Between JSON text and script objects: exports any object (numbers, texts, arrays, lists,
    /// dictionaries, enumerations, JSON nodes and plain objects by their public instance members)
    /// and imports text into JSON nodes or into objects of a given type. All operations are static.
    /// Reading is in JsonTypeMapperImport.cs, the type descriptions in JsonTypeMapperTypes.cs.
    /// </summary>
    public partial class JsonTypeMapper
    {
        static readonly object arrayInfoLock = new object();
        static readonly object conversionLock = new object();
        static readonly object objectInfoLock = new object();
        static readonly object memberListLock = new object();
        static readonly object sharedWriterLock = new object();

        /// <summary>The deepest nesting written or read; the outermost value is at depth 0.</summary>
        const int MaxNestingDepth = 100;

        // Read without a lock and written under their locks: Hashtable allows that, Dictionary does not.
        static readonly Hashtable arrayInfos = new Hashtable();
        static readonly Hashtable conversionOperators = new Hashtable();
        static readonly Hashtable objectInfos = new Hashtable();
        static readonly Hashtable memberLists = new Hashtable();

        static readonly JsonWriter sharedWriter = new JsonWriter();
        static readonly DateTimeFormatInfo dateTimeFormat = DateTimeFormatInfo.InvariantInfo;

        static readonly Dictionary<Type, JsonExportHandler> baseExporters = new Dictionary<Type, JsonExportHandler>();
        static readonly Dictionary<Type, JsonExportHandler> customExporters = new Dictionary<Type, JsonExportHandler>();
        static readonly Dictionary<Type, Dictionary<Type, JsonImportHandler>> baseImporters =
            new Dictionary<Type, Dictionary<Type, JsonImportHandler>>();
        static readonly Dictionary<Type, Dictionary<Type, JsonImportHandler>> customImporters =
            new Dictionary<Type, Dictionary<Type, JsonImportHandler>>();

        static JsonTypeMapper()
        {
            RegisterBaseExporters();
            RegisterBaseImporters();
        }

        /// <summary>The value as JSON text. Concurrent calls are serialised on one shared writer.</summary>
        public static string ExportToText(object value)
        {
            lock (sharedWriterLock)
            {
                sharedWriter.Reset();
                ExportNode(value, sharedWriter, 0);
                return sharedWriter.ToString();
            }
        }

        /// <summary>Writes the value through the caller's writer.</summary>
        public static void ExportTo(object value, JsonWriter writer)
        {
            ExportNode(value, writer, 0);
        }

        /// <summary>Writes values of exactly this run-time type with the handler (replacing an earlier one).</summary>
        public static void AddExporter(Type type, JsonExportHandler exporter)
        {
            customExporters[type] = exporter;
        }

        /// <summary>Converts values read as jsonType into valueType with the handler (replacing an earlier one).</summary>
        public static void AddImporter(Type jsonType, Type valueType, JsonImportHandler importer)
        {
            AddImporter(customImporters, jsonType, valueType, importer);
        }

        public static void ClearExporters()
        {
            customExporters.Clear();
        }

        public static void ClearImporters()
        {
            customImporters.Clear();
        }

        static void AddImporter(Dictionary<Type, Dictionary<Type, JsonImportHandler>> table, Type jsonType, Type valueType,
            JsonImportHandler importer)
        {
            Dictionary<Type, JsonImportHandler> targets;
            if (!table.TryGetValue(jsonType, out targets))
            {
                targets = new Dictionary<Type, JsonImportHandler>();
                table[jsonType] = targets;
            }
            targets[valueType] = importer;
        }

        static void ExportNode(object value, JsonWriter writer, int depth)
        {
            if (depth > MaxNestingDepth)
                throw new JsonError(string.Format(
                    "Max allowed object depth reached while trying to export from type {0}", value == null ? "null" : value.GetType().ToString()));
            if (value == null)
            {
                writer.WriteText(null);
                return;
            }
            IJsonWrapper node = value as IJsonWrapper;
            if (node != null)
            {
                node.WriteTo(writer);
                return;
            }
            if (value is string)
                writer.WriteText((string)value);
            else if (value is double)
                writer.WriteDouble((double)value);
            else if (value is int)
                writer.WriteInt((int)value);
            else if (value is bool)
                writer.WriteBoolean((bool)value);
            else if (value is long)
                writer.WriteLong((long)value);
            else if (value is IList)    // platform arrays included, in index order
                ExportList((IList)value, writer, depth);
            else if (value is IDictionary)
                ExportDictionary((IDictionary)value, writer, depth);
            else
                ExportOther(value, writer, depth);
        }

        static void ExportList(IList list, JsonWriter writer, int depth)
        {
            writer.BeginArray();
            foreach (object element in list)
                ExportNode(element, writer, depth + 1);
            writer.EndArray();
        }

        static void ExportDictionary(IDictionary dictionary, JsonWriter writer, int depth)
        {
            writer.BeginObject();
            IDictionaryEnumerator entry = dictionary.GetEnumerator();
            while (entry.MoveNext())
            {
                writer.WriteName((string)entry.Key);
                ExportNode(entry.Value, writer, depth + 1);
            }
            writer.EndObject();
        }

        static void ExportOther(object value, JsonWriter writer, int depth)
        {
            Type type = value.GetType();
            JsonExportHandler exporter;
            if (customExporters.TryGetValue(type, out exporter) || baseExporters.TryGetValue(type, out exporter))
            {
                exporter(value, writer);
                return;
            }
            if (type.IsEnum)
            {
                ExportEnum(value, type, writer);
                return;
            }
            writer.BeginObject();
            foreach (MemberRecord record in MemberList(type))
            {
                if (record.IsField)
                {
                    FieldInfo field = (FieldInfo)record.Member;
                    writer.WriteName(field.Name);
                    ExportNode(field.GetValue(value), writer, depth + 1);
                    continue;
                }
                PropertyInfo property = (PropertyInfo)record.Member;
                if (property.GetGetMethod() == null)
                    continue;
                writer.WriteName(property.Name);
                ExportNode(property.GetValue(value, null), writer, depth + 1);
            }
            writer.EndObject();
        }

        // Unsigned enumerations as unsigned numbers, 64-bit ones with their sign, the rest as ints.
        static void ExportEnum(object value, Type type, JsonWriter writer)
        {
            Type underlying = Enum.GetUnderlyingType(type);
            if (underlying == typeof(ulong) || underlying == typeof(uint))
                writer.WriteUnsignedLong(Convert.ToUInt64(value, CultureInfo.InvariantCulture));
            else if (underlying == typeof(long))
                writer.WriteLong(Convert.ToInt64(value, CultureInfo.InvariantCulture));
            else
                writer.WriteInt(Convert.ToInt32(value, CultureInfo.InvariantCulture));
        }
    }
}
