using System;
using System.Collections;
using System.IO;

namespace ProtoWire.Meta
{
    public delegate void TypeNameFormatHandler(object sender, TypeFormatEventArgs args);

    /// <summary>
    /// Base of the type model: the entry points that turn object graphs into the encoding and back.
    /// How a contract type is laid out is asked of the concrete model by contract key; values
    /// without a contract (numbers, texts, byte arrays, the standard values and lists of them) are
    /// handled here.
    /// </summary>
    public abstract partial class ContractModel
    {
        static readonly Type listInterface = typeof(IList);

        TypeNameFormatHandler formatTypeName;

        /// <summary>Raised to map types to names and names to types; handlers replace the default lookups.</summary>
        public event TypeNameFormatHandler FormatTypeName
        {
            add { lock (this) formatTypeName += value; }
            remove { lock (this) formatTypeName -= value; }
        }

        /// <summary>Reads one object of the contract with that key, merging into value when it is not null.</summary>
        protected internal abstract object ReadByKey(int key, object value, WireReader reader);

        protected internal abstract void WriteByKey(int key, object value, WireWriter writer);

        /// <summary>The key of the type's contract, or a negative number when there is none.</summary>
        protected abstract int ContractKeyOf(Type type);

        // ---- writing ----

        public void WriteMessage(Stream stream, object value) { WriteMessage(stream, value, null); }

        public void WriteMessage(Stream stream, object value, CallerContext context)
        {
            WireWriter writer = WireWriter.Take(stream, this, context);
            try
            {
                writer.AdoptRootObject(value);
                WriteRoot(writer, value);
                writer.Close();
            }
            finally
            {
                writer.Recycle();
            }
        }

        public void WritePrefixedMessage(Stream stream, object value, Type type, LengthPrefixStyle style, int fieldNumber)
        {
            WritePrefixedMessage(stream, value, type, style, fieldNumber, null);
        }

        public void WritePrefixedMessage(Stream stream, object value, Type type, LengthPrefixStyle style, int fieldNumber,
            CallerContext context)
        {
            if (type == null)
            {
                if (value == null)
                    throw new ArgumentNullException("value");
                type = value.GetType();
            }
            int key = FindContractKey(ref type);
            WireWriter writer = WireWriter.Take(stream, this, context);
            try
            {
                switch (style)
                {
                    case LengthPrefixStyle.None:
                        WriteByKey(key, value, writer);
                        break;
                    case LengthPrefixStyle.Varint:
                    case LengthPrefixStyle.Int32LittleEndian:
                    case LengthPrefixStyle.Int32BigEndian:
                        WireWriter.WriteObjectWithLengthPrefix(value, key, writer, style, fieldNumber);
                        break;
                    default:
                        throw new ArgumentOutOfRangeException("style");
                }
                writer.Close();
            }
            finally
            {
                writer.Recycle();
            }
        }

        void WriteRoot(WireWriter writer, object value)
        {
            if (value == null)
                throw new ArgumentNullException("value");
            Type type = value.GetType();
            int key = FindContractKey(ref type);
            if (key >= 0)
                WriteByKey(key, value, writer);
            else if (!TryWritePlainValue(writer, type, MemberDataFormat.Default, 1, value, false))
                UnexpectedTypeError(type);
        }

        // ---- reading ----

        public object ReadMessage(Stream stream, object value, Type type) { return ReadMessage(stream, value, type, null); }

        public object ReadMessage(Stream stream, object value, Type type, CallerContext context)
        {
            return ReadMessageOfLength(stream, value, type, -1, context);
        }

        public object ReadMessageOfLength(Stream stream, object value, Type type, int length)
        {
            return ReadMessageOfLength(stream, value, type, length, null);
        }

        /// <summary>Reads a message of exactly length bytes (any length when negative).</summary>
        public object ReadMessageOfLength(Stream stream, object value, Type type, int length, CallerContext context)
        {
            bool createIfMissing = PrepareTargetType(value, ref type);
            WireReader reader = WireReader.Take(stream, this, context, length);
            try
            {
                if (value != null)
                    reader.AdoptRootObject(value);
                value = ReadRoot(reader, type, value, createIfMissing);
                RequireNoStrayGroupEnd(reader);
                if (length >= 0 && reader.Position != length)
                    throw WireReader.FormatError("The message did not end at the given length", reader);
                return value;
            }
            catch (Exception e)
            {
                WireReader.AttachPositionInfo(e, reader);
                throw;
            }
            finally
            {
                reader.Recycle();
            }
        }

        public object ReadPrefixedMessage(Stream stream, object value, Type type, LengthPrefixStyle style, int expectedField)
        {
            return ReadPrefixedMessage(stream, value, type, style, expectedField, null);
        }

        public object ReadPrefixedMessage(Stream stream, object value, Type type, LengthPrefixStyle style, int expectedField,
            FieldTypeResolver resolver)
        {
            int bytesRead;
            bool haveObject;
            return ReadPrefixedMessage(stream, value, type, style, expectedField, resolver, out bytesRead, out haveObject, null);
        }

        /// <summary>
        /// Reads the next item of a stream of prefixed items, skipping items of other fields; haveObject
        /// tells whether an item was read at all.
        /// </summary>
        public object ReadPrefixedMessage(Stream stream, object value, Type type, LengthPrefixStyle style, int expectedField,
            FieldTypeResolver resolver, out int bytesRead, out bool haveObject, CallerContext context)
        {
            haveObject = false;
            bytesRead = 0;
            if (type == null && (style != LengthPrefixStyle.Varint || resolver == null))
                throw new InvalidOperationException("A type or a field-type resolver is needed to read prefixed items");
            int length;
            while (true)
            {
                bool expectHeader = expectedField > 0 || resolver != null;
                int actualField, used;
                length = WireReader.DecodeLengthPrefix(stream, expectHeader, style, out actualField, out used);
                if (used == 0)
                    return value;
                bytesRead += used;
                if (length < 0)
                    return value;
                bool skip = false;
                if (style == LengthPrefixStyle.Varint)
                {
                    if (expectHeader && expectedField == 0 && type == null && resolver != null)
                    {
                        type = resolver(actualField);
                        skip = type == null;
                    }
                    else
                    {
                        skip = actualField != expectedField;
                    }
                }
                if (!skip)
                    break;
                if (length == int.MaxValue)
                    throw new InvalidOperationException("An item without a length prefix cannot be skipped");
                WireReader.SkipStreamBytes(stream, length, null);
                bytesRead += length;
            }
            WireReader reader = WireReader.Take(stream, this, context, length == int.MaxValue ? -1 : length);
            try
            {
                int key = FindContractKey(ref type);
                if (key >= 0)
                    value = ReadByKey(key, value, reader);
                else if (!TryReadPlainValue(reader, MemberDataFormat.Default, 1, type, ref value, true, false, true, false)
                         && length != 0)
                    UnexpectedTypeError(type);
                RequireNoStrayGroupEnd(reader);
                bytesRead += reader.Position;
                haveObject = true;
                return value;
            }
            catch (Exception e)
            {
                WireReader.AttachPositionInfo(e, reader);
                throw;
            }
            finally
            {
                reader.Recycle();
            }
        }

        public ItemStream ReadPrefixedMessages(Stream stream, Type type, LengthPrefixStyle style, int expectedField,
            FieldTypeResolver resolver)
        {
            return ReadPrefixedMessages(stream, type, style, expectedField, resolver, null);
        }

        /// <summary>A lazy sequence of the prefixed items of a stream; nothing is read until it is enumerated.</summary>
        public ItemStream ReadPrefixedMessages(Stream stream, Type type, LengthPrefixStyle style, int expectedField,
            FieldTypeResolver resolver, CallerContext context)
        {
            return new ItemStream(this, stream, type, style, expectedField, resolver, context);
        }

        public ItemStream<T> ReadPrefixedMessages<T>(Stream stream, LengthPrefixStyle style, int expectedField)
        {
            return ReadPrefixedMessages<T>(stream, style, expectedField, null);
        }

        public ItemStream<T> ReadPrefixedMessages<T>(Stream stream, LengthPrefixStyle style, int expectedField,
            CallerContext context)
        {
            return new ItemStream<T>(this, stream, typeof(T), style, expectedField, null, context);
        }

        object ReadRoot(WireReader reader, Type type, object value, bool createIfMissing)
        {
            int key = FindContractKey(ref type);
            if (key >= 0)
                return ReadByKey(key, value, reader);
            TryReadPlainValue(reader, MemberDataFormat.Default, 1, type, ref value, true, false, createIfMissing, false);
            return value;
        }

        // An end-group marker outside any group stops the field loop early; the rest would be lost.
        static void RequireNoStrayGroupEnd(WireReader reader)
        {
            if (reader.CurrentWireType == WireType.GroupEnd)
                throw WireReader.FormatError("An end-group marker outside any group", reader);
        }

        static bool PrepareTargetType(object value, ref Type type)
        {
            if (type == null)
            {
                if (value == null)
                    throw new ArgumentNullException("type");
                type = value.GetType();
            }
            Type underlying = Nullable.GetUnderlyingType(type);
            if (underlying != null)
            {
                type = underlying;
                return false;
            }
            return true;
        }

        // ---- copies ----

        /// <summary>A deep copy made by writing the value and reading it back.</summary>
        public object CopyGraph(object value)
        {
            if (value == null)
                return null;
            Type type = value.GetType();
            int key = FindContractKey(ref type);
            if (key >= 0)
            {
                using (MemoryStream stream = new MemoryStream())
                {
                    using (WireWriter writer = new WireWriter(stream, this, null))
                    {
                        writer.AdoptRootObject(value);
                        WriteByKey(key, value, writer);
                        writer.Close();
                    }
                    stream.Position = 0;
                    using (WireReader reader = new WireReader(stream, this, null))
                        return ReadByKey(key, null, reader);
                }
            }
            byte[] bytes = value as byte[];
            if (bytes != null)
                return bytes.Clone();
            int ignoredKey;
            if (WireTypeOf(TypeInspection.GetValueTypeCode(type), MemberDataFormat.Default, ref type, out ignoredKey) != WireType.None)
                return value;
            using (MemoryStream stream = new MemoryStream())
            {
                using (WireWriter writer = new WireWriter(stream, this, null))
                {
                    if (!TryWritePlainValue(writer, type, MemberDataFormat.Default, 1, value, false))
                        UnexpectedTypeError(type);
                    writer.Close();
                }
                stream.Position = 0;
                object copy = null;
                using (WireReader reader = new WireReader(stream, this, null))
                    TryReadPlainValue(reader, MemberDataFormat.Default, 1, type, ref copy, true, false, true, false);
                return copy;
            }
        }

        // ---- types ----

        public bool HasContract(Type type) { return FindContractKey(ref type) >= 0; }

        public bool IsContractOrListOfContracts(Type type)
        {
            if (HasContract(type))
                return true;
            Type item = ElementTypeOf(type);
            return item != null && HasContract(item);
        }

        /// <summary>The contract key of type, looking through proxy types (type is then replaced).</summary>
        public int FindContractKey(ref Type type)
        {
            int key = ContractKeyOf(type);
            if (key >= 0)
                return key;
            Type unwrapped = UnwrapProxyType(type);
            if (unwrapped == null)
                return key;
            type = unwrapped;
            return ContractKeyOf(type);
        }

        public string TypeToName(Type type)
        {
            TypeNameFormatHandler handler = formatTypeName;
            if (handler != null)
            {
                TypeFormatEventArgs args = new TypeFormatEventArgs(type);
                handler(this, args);
                if (!string.IsNullOrEmpty(args.FormattedName))
                    return args.FormattedName;
            }
            return type.AssemblyQualifiedName;
        }

        public Type NameToType(string name)
        {
            TypeNameFormatHandler handler = formatTypeName;
            if (handler != null)
            {
                TypeFormatEventArgs args = new TypeFormatEventArgs(name);
                handler(this, args);
                if (args.Type != null)
                    return args.Type;
            }
            return Type.GetType(name);
        }

        /// <summary>A new model of its own, beside the default one.</summary>
        public static RuntimeContractModel CreateRuntimeModel() { return new RuntimeContractModel(false); }

        // ---- errors ----

        public static void UnexpectedTypeError(Type type)
        {
            throw new InvalidOperationException("No contract describes the type "
                + (type == null ? "(unknown)" : type.FullName));
        }

        public static NotSupportedException NestedListsError()
        {
            return new NotSupportedException("Nested lists or arrays are not supported");
        }

        public static void NoInstanceError(Type type)
        {
            throw new ContractException("No constructor without parameters creates " + (type == null ? "(unknown)" : type.Name));
        }

        public static void RequireExactSubtype(Type expected, Type actual)
        {
            if (UnwrapProxyType(actual) != expected)
                throw new InvalidOperationException("The derived type is not declared on its base: " + actual.FullName);
        }
    }

    /// <summary>Arguments of the type-name event: a handler given a type supplies its name, and the other way round.</summary>
    public sealed class TypeFormatEventArgs : EventArgs
    {
        Type type;
        string formattedName;
        readonly bool typeFixed;

        public TypeFormatEventArgs(Type type)
        {
            if (type == null)
                throw new ArgumentNullException("type");
            this.type = type;
            typeFixed = true;
        }

        public TypeFormatEventArgs(string formattedName)
        {
            if (string.IsNullOrEmpty(formattedName))
                throw new ArgumentNullException("formattedName");
            this.formattedName = formattedName;
        }

        public Type Type
        {
            get { return type; }
            set
            {
                if (type == value)
                    return;
                if (typeFixed)
                    throw new InvalidOperationException("The type is fixed and cannot be changed");
                type = value;
            }
        }

        public string FormattedName
        {
            get { return formattedName; }
            set
            {
                if (formattedName == value)
                    return;
                if (!typeFixed)
                    throw new InvalidOperationException("The formatted name is fixed and cannot be changed");
                formattedName = value;
            }
        }
    }
}
