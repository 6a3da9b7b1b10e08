using System;

namespace ProtoWire
{
    /// <summary>An enumeration value and the number written for it.</summary>
    public struct EnumWireMapping
    {
        public readonly object RawValue;
        public readonly int WireValue;

        public EnumWireMapping(int wireValue, object rawValue)
        {
            WireValue = wireValue;
            RawValue = rawValue;
        }
    }

    /// <summary>Enumeration values as 32-bit numbers: through a value map, or arithmetically without one.</summary>
    public sealed class EnumValueSerializer : IValueSerializer
    {
        readonly Type enumType;
        readonly EnumWireMapping[] map;

        public EnumValueSerializer(Type enumType, EnumWireMapping[] map)
        {
            if (enumType == null)
                throw new ArgumentNullException("enumType");
            this.enumType = enumType;
            this.map = map;
            if (map == null)
                return;
            for (int i = 1; i < map.Length; i++)
            {
                for (int j = 0; j < i; j++)
                {
                    if (map[i].WireValue == map[j].WireValue && !Equals(map[i].RawValue, map[j].RawValue))
                        throw new ContractException("Two enumeration values share the wire value " + map[i].WireValue);
                    if (Equals(map[i].RawValue, map[j].RawValue) && map[i].WireValue != map[j].WireValue)
                        throw new ContractException("One enumeration value has two wire values, one of them " + map[i].WireValue);
                }
            }
        }

        public Type HandledType { get { return enumType; } }
        public bool NeedsExistingValue { get { return false; } }
        public bool YieldsValue { get { return true; } }

        public void Write(object value, WireWriter writer)
        {
            if (map == null)
            {
                WireWriter.EncodeInt32(WireValueOf(value), writer);
                return;
            }
            foreach (EnumWireMapping entry in map)
            {
                if (Equals(entry.RawValue, value))
                {
                    WireWriter.EncodeInt32(entry.WireValue, writer);
                    return;
                }
            }
            WireWriter.UnmappedEnumValueError(writer, value);
        }

        public object Read(object value, WireReader reader)
        {
            int wire = reader.DecodeInt32();
            if (map == null)
                return Enum.ToObject(enumType, RawValueOf(wire));
            foreach (EnumWireMapping entry in map)
                if (entry.WireValue == wire)
                    return entry.RawValue;
            WireReader.UnmappedEnumValueError(reader, enumType, wire);
            return null;
        }

        int WireValueOf(object value)
        {
            switch (TypeInspection.GetValueTypeCode(Enum.GetUnderlyingType(enumType)))
            {
                case ValueTypeCode.SByte: return (sbyte)value;
                case ValueTypeCode.Byte: return (byte)value;
                case ValueTypeCode.Int16: return (short)value;
                case ValueTypeCode.UInt16: return (ushort)value;
                case ValueTypeCode.Int32: return (int)value;
                case ValueTypeCode.UInt32: return checked((int)(uint)value);
                case ValueTypeCode.Int64: return checked((int)(long)value);
                case ValueTypeCode.UInt64: return checked((int)(ulong)value);
                default: throw new InvalidOperationException("Unsupported enumeration type " + enumType.FullName);
            }
        }

        object RawValueOf(int wire)
        {
            switch (TypeInspection.GetValueTypeCode(Enum.GetUnderlyingType(enumType)))
            {
                case ValueTypeCode.Byte: return checked((byte)wire);
                case ValueTypeCode.SByte: return checked((sbyte)wire);
                case ValueTypeCode.Int16: return checked((short)wire);
                case ValueTypeCode.UInt16: return checked((ushort)wire);
                case ValueTypeCode.UInt32: return checked((uint)wire);
                case ValueTypeCode.UInt64: return (ulong)checked((uint)wire);
                case ValueTypeCode.Int32: return wire;
                case ValueTypeCode.Int64: return (long)wire;
                default: throw new InvalidOperationException("Unsupported enumeration type " + enumType.FullName);
            }
        }
    }
}
