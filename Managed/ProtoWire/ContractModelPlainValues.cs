using System;
using System.Collections;

namespace ProtoWire.Meta
{
    // Values without a contract: numbers, texts, byte arrays, the standard values, and lists of them.
    public abstract partial class ContractModel
    {
        /// <summary>The wire type of a value of type; modelKey is its contract key (or -1).</summary>
        public WireType WireTypeOf(ValueTypeCode code, MemberDataFormat format, ref Type type, out int modelKey)
        {
            modelKey = -1;
            if (type.IsEnum)
                return WireType.None;
            switch (code)
            {
                case ValueTypeCode.Boolean:
                case ValueTypeCode.Char:
                case ValueTypeCode.SByte:
                case ValueTypeCode.Byte:
                case ValueTypeCode.Int16:
                case ValueTypeCode.UInt16:
                case ValueTypeCode.Int32:
                case ValueTypeCode.UInt32:
                case ValueTypeCode.Int64:
                case ValueTypeCode.UInt64:
                    return WireType.Varint;
                case ValueTypeCode.Single:
                    return WireType.Fixed32;
                case ValueTypeCode.Double:
                    return WireType.Fixed64;
                case ValueTypeCode.Decimal:
                case ValueTypeCode.DateTime:
                case ValueTypeCode.String:
                case ValueTypeCode.TimeSpan:
                case ValueTypeCode.ByteArray:
                case ValueTypeCode.Guid:
                case ValueTypeCode.Uri:
                    return WireType.LengthDelimited;
            }
            modelKey = FindContractKey(ref type);
            return modelKey >= 0 ? WireType.LengthDelimited : WireType.None;
        }

        /// <summary>Writes value as field fieldNumber without a member description; false when it has no plain form.</summary>
        public bool TryWritePlainValue(WireWriter writer, Type type, MemberDataFormat format, int fieldNumber, object value,
            bool insideList)
        {
            if (type == null)
                type = value.GetType();
            ValueTypeCode code = TypeInspection.GetValueTypeCode(type);
            int key;
            WireType wire = WireTypeOf(code, format, ref type, out key);
            if (key >= 0)
            {
                WireWriter.BeginField(fieldNumber, wire, writer);
                if (wire == WireType.LengthDelimited || wire == WireType.GroupStart)
                {
                    SubItemToken token = WireWriter.EnterNested(value, writer);
                    WriteByKey(key, value, writer);
                    WireWriter.LeaveNested(token, writer);
                }
                else
                {
                    WriteByKey(key, value, writer);
                }
                return true;
            }
            if (wire != WireType.None)
                WireWriter.BeginField(fieldNumber, wire, writer);
            switch (code)
            {
                case ValueTypeCode.Int16: WireWriter.EncodeInt16((short)value, writer); return true;
                case ValueTypeCode.Int32: WireWriter.EncodeInt32((int)value, writer); return true;
                case ValueTypeCode.Int64: WireWriter.EncodeInt64((long)value, writer); return true;
                case ValueTypeCode.UInt16: WireWriter.EncodeUInt16((ushort)value, writer); return true;
                case ValueTypeCode.UInt32: WireWriter.EncodeUInt32((uint)value, writer); return true;
                case ValueTypeCode.UInt64: WireWriter.EncodeUInt64((ulong)value, writer); return true;
                case ValueTypeCode.Boolean: WireWriter.EncodeBoolean((bool)value, writer); return true;
                case ValueTypeCode.SByte: WireWriter.EncodeSByte((sbyte)value, writer); return true;
                case ValueTypeCode.Byte: WireWriter.EncodeByte((byte)value, writer); return true;
                case ValueTypeCode.Char: WireWriter.EncodeUInt16((char)value, writer); return true;
                case ValueTypeCode.Double: WireWriter.EncodeDouble((double)value, writer); return true;
                case ValueTypeCode.Single: WireWriter.EncodeSingle((float)value, writer); return true;
                case ValueTypeCode.DateTime: StandardValueCodec.WriteDateTime((DateTime)value, writer); return true;
                case ValueTypeCode.Decimal: StandardValueCodec.WriteDecimal((decimal)value, writer); return true;
                case ValueTypeCode.TimeSpan: StandardValueCodec.WriteTimeSpan((TimeSpan)value, writer); return true;
                case ValueTypeCode.Guid: StandardValueCodec.WriteGuid((Guid)value, writer); return true;
                case ValueTypeCode.String: WireWriter.EncodeString((string)value, writer); return true;
                case ValueTypeCode.ByteArray: WireWriter.EncodeBytes((byte[])value, writer); return true;
                case ValueTypeCode.Uri: WireWriter.EncodeString(((Uri)value).OriginalString, writer); return true;
            }
            IEnumerable sequence = value as IEnumerable;
            if (sequence == null)
                return false;
            if (insideList)
                throw NestedListsError();
            IEnumerator e = sequence.GetEnumerator();
            try
            {
                while (e.MoveNext())
                {
                    object item = e.Current;
                    if (item == null)
                        throw new NullReferenceException("A list item is null");
                    if (!TryWritePlainValue(writer, null, format, fieldNumber, item, true))
                        UnexpectedTypeError(item.GetType());
                }
            }
            finally
            {
                IDisposable disposable = e as IDisposable;
                if (disposable != null)
                    disposable.Dispose();
            }
            return true;
        }

        /// <summary>Reads field fieldNumber into value without a member description; true when a value was found.</summary>
        public bool TryReadPlainValue(WireReader reader, MemberDataFormat format, int fieldNumber, Type type, ref object value,
            bool skipOtherFields, bool asListItem, bool createIfMissing, bool insideList)
        {
            if (type == null)
                throw new ArgumentNullException("type");
            ValueTypeCode code = TypeInspection.GetValueTypeCode(type);
            int key;
            WireType wire = WireTypeOf(code, format, ref type, out key);
            bool found = false;
            if (wire == WireType.None)
            {
                Type itemType = ElementTypeOf(type);
                if (itemType == null && type.IsArray && type.GetArrayRank() == 1 && type != typeof(byte[]))
                    itemType = type.GetElementType();
                if (itemType == null)
                    UnexpectedTypeError(type);
                if (insideList)
                    throw NestedListsError();
                found = ReadPlainList(reader, format, fieldNumber, type, itemType, ref value);
                if (!found && createIfMissing)
                    value = NewListInstance(type, itemType);
                return found;
            }
            while (!(found && asListItem))
            {
                int field = reader.NextField();
                if (field <= 0)
                    break;
                if (field != fieldNumber)
                {
                    if (!skipOtherFields)
                        throw WireReader.AttachPositionInfo(new InvalidOperationException("Expected field " + fieldNumber
                            + ", actual field " + field), reader);
                    reader.SkipFieldValue();
                    continue;
                }
                found = true;
                reader.RefineWireType(wire);
                if (key >= 0)
                {
                    if (wire == WireType.LengthDelimited || wire == WireType.GroupStart)
                    {
                        SubItemToken token = WireReader.EnterNested(reader);
                        value = ReadByKey(key, value, reader);
                        WireReader.LeaveNested(token, reader);
                    }
                    else
                    {
                        value = ReadByKey(key, value, reader);
                    }
                    continue;
                }
                value = ReadPlainScalar(reader, code, value);
            }
            if (!found && !asListItem && createIfMissing && type != typeof(string))
                value = NewDefaultInstance(type);
            return found;
        }

        static object ReadPlainScalar(WireReader reader, ValueTypeCode code, object existing)
        {
            switch (code)
            {
                case ValueTypeCode.Int16: return reader.DecodeInt16();
                case ValueTypeCode.Int32: return reader.DecodeInt32();
                case ValueTypeCode.Int64: return reader.DecodeInt64();
                case ValueTypeCode.UInt16: return reader.DecodeUInt16();
                case ValueTypeCode.UInt32: return reader.DecodeUInt32();
                case ValueTypeCode.UInt64: return reader.DecodeUInt64();
                case ValueTypeCode.Boolean: return reader.DecodeBoolean();
                case ValueTypeCode.SByte: return reader.DecodeSByte();
                case ValueTypeCode.Byte: return reader.DecodeByte();
                case ValueTypeCode.Char: return (char)reader.DecodeUInt16();
                case ValueTypeCode.Double: return reader.DecodeDouble();
                case ValueTypeCode.Single: return reader.DecodeSingle();
                case ValueTypeCode.DateTime: return StandardValueCodec.ReadDateTime(reader);
                case ValueTypeCode.Decimal: return StandardValueCodec.ReadDecimal(reader);
                case ValueTypeCode.TimeSpan: return StandardValueCodec.ReadTimeSpan(reader);
                case ValueTypeCode.Guid: return StandardValueCodec.ReadGuid(reader);
                case ValueTypeCode.String: return reader.DecodeString();
                case ValueTypeCode.Uri: return new Uri(reader.DecodeString(), UriKind.RelativeOrAbsolute);
                case ValueTypeCode.ByteArray:
                    if (existing != null && !(existing is byte[]))
                        throw new InvalidCastException("A byte field can only be appended to a byte array");
                    return WireReader.AppendBytesTo((byte[])existing, reader);
                default:
                    throw WireReader.WrongWireTypeError(reader);
            }
        }

        static object NewDefaultInstance(Type type)
        {
            if (type.IsValueType)
                return Activator.CreateInstance(type);
            if (type.IsArray)
                return Array.CreateInstance(type.GetElementType(), 0);
            if (type.IsAbstract || TypeInspection.GetConstructor(type, null, true) == null)
                NoInstanceError(type);
            return TypeInspection.CreateInstance(type);
        }

        bool ReadPlainList(WireReader reader, MemberDataFormat format, int fieldNumber, Type listType, Type itemType,
            ref object value)
        {
            bool isList;
            System.Reflection.MethodInfo add = FindAddMethod(listType, itemType, out isList);
            if (add == null)
                throw new NotSupportedException("No Add method found for " + listType.FullName);
            bool isArray = listType.IsArray;
            IList list = isArray ? null : value as IList;
            object[] argument = list == null ? new object[1] : null;
            OrderedList gathered = isArray ? new OrderedList() : null;
            bool found = false;
            object next = null;
            while (TryReadPlainValue(reader, format, fieldNumber, itemType, ref next, true, true, true, true))
            {
                found = true;
                if (value == null && gathered == null)
                {
                    value = NewListInstance(listType, itemType);
                    list = value as IList;
                }
                if (list != null)
                {
                    list.Add(next);
                }
                else if (gathered != null)
                {
                    gathered.Add(next);
                }
                else
                {
                    argument[0] = next;
                    TypeInspection.Invoke(add, value, argument);
                }
                next = null;
            }
            if (isArray && gathered.Count > 0)
            {
                Array existing = value as Array;
                int offset = existing == null ? 0 : existing.Length;
                Array result = Array.CreateInstance(itemType, offset + gathered.Count);
                if (existing != null)
                    Array.Copy(existing, result, offset);
                gathered.CopyTo(result, offset);
                value = result;
            }
            return found;
        }
    }
}
