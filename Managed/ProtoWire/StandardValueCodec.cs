using System;

namespace ProtoWire
{
    /// <summary>Units in which a time span or date-time travels inside its embedded message.</summary>
    public enum TimeScale
    {
        Days = 0,
        Hours = 1,
        Minutes = 2,
        Seconds = 3,
        Milliseconds = 4,
        Ticks = 5,
        MinMax = 15,
    }

    [Flags]
    public enum ObjectRefOptions : byte
    {
        None = 0,
        AsReference = 1,
        DynamicType = 2,
        UseConstructor = 4,
    }

    /// <summary>
    /// Wire layouts of the values the encoding has no type for: time spans, date-times, decimals,
    /// GUIDs (small embedded messages) and shared object references.
    /// </summary>
    public static class StandardValueCodec
    {
        static readonly DateTime epoch = new DateTime(1970, 1, 1, 0, 0, 0);

        const int FieldExistingObject = 1, FieldNewObject = 2, FieldExistingType = 3, FieldNewType = 4,
            FieldTypeName = 8, FieldObject = 10;

        // ---- time spans and date-times ----

        public static void WriteTimeSpan(TimeSpan value, WireWriter writer)
        {
            WriteTicks(value.Ticks, writer);
        }

        public static TimeSpan ReadTimeSpan(WireReader reader)
        {
            long ticks = ReadTicks(reader);
            if (ticks == long.MinValue)
                return TimeSpan.MinValue;
            if (ticks == long.MaxValue)
                return TimeSpan.MaxValue;
            return TimeSpan.FromTicks(ticks);
        }

        public static void WriteDateTime(DateTime value, WireWriter writer)
        {
            WireType wire = writer.CurrentWireType;
            bool embedded = wire == WireType.LengthDelimited || wire == WireType.GroupStart;
            if (embedded && value == DateTime.MaxValue)
                WriteTicks(TimeSpan.MaxValue.Ticks, writer);
            else if (embedded && value == DateTime.MinValue)
                WriteTicks(TimeSpan.MinValue.Ticks, writer);
            else
                WriteTicks((value - epoch).Ticks, writer);
        }

        public static DateTime ReadDateTime(WireReader reader)
        {
            long ticks = ReadTicks(reader);
            if (ticks == long.MinValue)
                return DateTime.MinValue;
            if (ticks == long.MaxValue)
                return DateTime.MaxValue;
            if (ticks < DateTime.MinValue.Ticks - epoch.Ticks || ticks > DateTime.MaxValue.Ticks - epoch.Ticks)
                throw WireReader.FormatError("Date-time out of range: " + ticks + " ticks from the epoch", reader);
            return epoch.AddTicks(ticks);
        }

        static void WriteTicks(long ticks, WireWriter writer)
        {
            switch (writer.CurrentWireType)
            {
                case WireType.Fixed64:
                    WireWriter.EncodeInt64(ticks, writer);
                    return;
                case WireType.LengthDelimited:
                case WireType.GroupStart:
                    break;
                default:
                    throw new ContractException("Unexpected wire type for a time value: " + writer.CurrentWireType);
            }
            long value;
            TimeScale scale;
            if (ticks == long.MaxValue)
            {
                value = 1;
                scale = TimeScale.MinMax;
            }
            else if (ticks == long.MinValue)
            {
                value = -1;
                scale = TimeScale.MinMax;
            }
            else if (ticks % TimeSpan.TicksPerDay == 0)
            {
                value = ticks / TimeSpan.TicksPerDay;
                scale = TimeScale.Days;
            }
            else if (ticks % TimeSpan.TicksPerHour == 0)
            {
                value = ticks / TimeSpan.TicksPerHour;
                scale = TimeScale.Hours;
            }
            else if (ticks % TimeSpan.TicksPerMinute == 0)
            {
                value = ticks / TimeSpan.TicksPerMinute;
                scale = TimeScale.Minutes;
            }
            else if (ticks % TimeSpan.TicksPerSecond == 0)
            {
                value = ticks / TimeSpan.TicksPerSecond;
                scale = TimeScale.Seconds;
            }
            else if (ticks % TimeSpan.TicksPerMillisecond == 0)
            {
                value = ticks / TimeSpan.TicksPerMillisecond;
                scale = TimeScale.Milliseconds;
            }
            else
            {
                value = ticks;
                scale = TimeScale.Ticks;
            }
            SubItemToken token = WireWriter.EnterNested(null, writer);
            if (value != 0)
            {
                WireWriter.BeginField(1, WireType.ZigZagVarint, writer);
                WireWriter.EncodeInt64(value, writer);
            }
            if (scale != TimeScale.Days)
            {
                WireWriter.BeginField(2, WireType.Varint, writer);
                WireWriter.EncodeInt32((int)scale, writer);
            }
            WireWriter.LeaveNested(token, writer);
        }

        static long ReadTicks(WireReader reader)
        {
            switch (reader.CurrentWireType)
            {
                case WireType.Fixed64:
                    return reader.DecodeInt64();
                case WireType.LengthDelimited:
                case WireType.GroupStart:
                    break;
                default:
                    throw WireReader.FormatError("Unexpected wire type for a time value: " + reader.CurrentWireType, reader);
            }
            SubItemToken token = WireReader.EnterNested(reader);
            long value = 0;
            TimeScale scale = TimeScale.Days;
            int field;
            while ((field = reader.NextField()) > 0)
            {
                switch (field)
                {
                    case 1:
                        reader.RefineWireType(WireType.ZigZagVarint);
                        value = reader.DecodeInt64();
                        break;
                    case 2:
                        scale = (TimeScale)reader.DecodeInt32();
                        break;
                    default:
                        reader.SkipFieldValue();
                        break;
                }
            }
            WireReader.LeaveNested(token, reader);
            try
            {
                switch (scale)
                {
                    case TimeScale.Days: return checked(value * TimeSpan.TicksPerDay);
                    case TimeScale.Hours: return checked(value * TimeSpan.TicksPerHour);
                    case TimeScale.Minutes: return checked(value * TimeSpan.TicksPerMinute);
                    case TimeScale.Seconds: return checked(value * TimeSpan.TicksPerSecond);
                    case TimeScale.Milliseconds: return checked(value * TimeSpan.TicksPerMillisecond);
                    case TimeScale.Ticks: return value;
                    case TimeScale.MinMax:
                        if (value == 1)
                            return long.MaxValue;
                        if (value == -1)
                            return long.MinValue;
                        throw WireReader.FormatError("Unknown min/max value: " + value, reader);
                    default:
                        throw WireReader.FormatError("Unknown time scale: " + (int)scale, reader);
                }
            }
            catch (OverflowException e)
            {
                throw WireReader.AttachPositionInfo(e, reader);
            }
        }

        // ---- decimals ----

        public static void WriteDecimal(decimal value, WireWriter writer)
        {
            int[] bits = decimal.GetBits(value);
            ulong low64 = (ulong)(uint)bits[1] << 32 | (uint)bits[0];
            uint high = (uint)bits[2];
            int flags = bits[3];
            uint signScale = (uint)(((flags >> 15) & 0x1FE) | ((flags >> 31) & 1));
            SubItemToken token = WireWriter.EnterNested(null, writer);
            if (low64 != 0)
            {
                WireWriter.BeginField(1, WireType.Varint, writer);
                WireWriter.EncodeUInt64(low64, writer);
            }
            if (high != 0)
            {
                WireWriter.BeginField(2, WireType.Varint, writer);
                WireWriter.EncodeUInt32(high, writer);
            }
            if (signScale != 0)
            {
                WireWriter.BeginField(3, WireType.Varint, writer);
                WireWriter.EncodeUInt32(signScale, writer);
            }
            WireWriter.LeaveNested(token, writer);
        }

        public static decimal ReadDecimal(WireReader reader)
        {
            ulong low64 = 0;
            uint high = 0, signScale = 0;
            SubItemToken token = WireReader.EnterNested(reader);
            int field;
            while ((field = reader.NextField()) > 0)
            {
                switch (field)
                {
                    case 1: low64 = reader.DecodeUInt64(); break;
                    case 2: high = reader.DecodeUInt32(); break;
                    case 3: signScale = reader.DecodeUInt32(); break;
                    default: reader.SkipFieldValue(); break;
                }
            }
            WireReader.LeaveNested(token, reader);
            if (low64 == 0 && high == 0)
                return decimal.Zero;
            int scale = (int)((signScale & 0x1FE) >> 1);
            if (scale > 28)
                throw WireReader.FormatError("Decimal scale out of range: " + scale, reader);
            return new decimal((int)(uint)low64, (int)(uint)(low64 >> 32), (int)high, (signScale & 1) != 0, (byte)scale);
        }

        // ---- GUIDs ----

        public static void WriteGuid(Guid value, WireWriter writer)
        {
            SubItemToken token = WireWriter.EnterNested(null, writer);
            if (value != Guid.Empty)
            {
                byte[] bytes = value.ToByteArray();
                WireWriter.BeginField(1, WireType.Fixed64, writer);
                WireWriter.EncodeBytes(bytes, 0, 8, writer);
                WireWriter.BeginField(2, WireType.Fixed64, writer);
                WireWriter.EncodeBytes(bytes, 8, 8, writer);
            }
            WireWriter.LeaveNested(token, writer);
        }

        public static Guid ReadGuid(WireReader reader)
        {
            ulong low = 0, high = 0;
            SubItemToken token = WireReader.EnterNested(reader);
            int field;
            while ((field = reader.NextField()) > 0)
            {
                switch (field)
                {
                    case 1: low = reader.DecodeUInt64(); break;
                    case 2: high = reader.DecodeUInt64(); break;
                    default: reader.SkipFieldValue(); break;
                }
            }
            WireReader.LeaveNested(token, reader);
            if (low == 0 && high == 0)
                return Guid.Empty;
            byte[] bytes = new byte[16];
            for (int i = 0; i < 8; i++)
            {
                bytes[i] = (byte)(low >> (8 * i));
                bytes[8 + i] = (byte)(high >> (8 * i));
            }
            return new Guid(bytes);
        }

        // ---- object references ----

        /// <summary>Writes value as a shared reference: its key, its type when dynamic, and its body the first time.</summary>
        public static void WriteObjectReference(object value, WireWriter writer, int key, ObjectRefOptions options)
        {
            WireType wire = writer.CurrentWireType;
            SubItemToken token = WireWriter.EnterNested(null, writer);
            bool existing = false;
            if ((options & ObjectRefOptions.AsReference) != 0)
            {
                int objectKey = writer.ObjectCache.AssignObjectKey(value, out existing);
                WireWriter.BeginField(existing ? FieldExistingObject : FieldNewObject, WireType.Varint, writer);
                WireWriter.EncodeInt32(objectKey, writer);
            }
            if (!existing)
            {
                if ((options & ObjectRefOptions.DynamicType) != 0)
                {
                    Type type = value.GetType();
                    key = writer.KeyOfType(ref type);
                    bool typeExisting;
                    int typeKey = writer.ObjectCache.AssignObjectKey(type, out typeExisting);
                    WireWriter.BeginField(typeExisting ? FieldExistingType : FieldNewType, WireType.Varint, writer);
                    WireWriter.EncodeInt32(typeKey, writer);
                    if (!typeExisting)
                    {
                        WireWriter.BeginField(FieldTypeName, WireType.LengthDelimited, writer);
                        WireWriter.EncodeString(writer.TypeToName(type), writer);
                    }
                }
                WireWriter.BeginField(FieldObject, wire, writer);
                string text = value as string;
                if (text != null)
                    WireWriter.EncodeString(text, writer);
                else
                    WireWriter.WriteObjectByKey(value, key, writer);
            }
            WireWriter.LeaveNested(token, writer);
        }

        /// <summary>
        /// Reads a shared reference. A type named on the wire is accepted only when the model has a
        /// contract for it (or it is the text type), so the data cannot choose what gets created.
        /// </summary>
        public static object ReadObjectReference(object value, WireReader reader, int key, Type type, ObjectRefOptions options)
        {
            SubItemToken token = WireReader.EnterNested(reader);
            int newObjectKey = -1, newTypeKey = -1;
            int field;
            while ((field = reader.NextField()) > 0)
            {
                switch (field)
                {
                    case FieldExistingObject:
                        value = reader.ObjectCache.ObjectOfKey(reader.DecodeInt32());
                        break;
                    case FieldNewObject:
                        newObjectKey = reader.DecodeInt32();
                        break;
                    case FieldExistingType:
                        type = (Type)reader.ObjectCache.ObjectOfKey(reader.DecodeInt32());
                        key = reader.MapIncomingType(ref type);
                        break;
                    case FieldNewType:
                        newTypeKey = reader.DecodeInt32();
                        break;
                    case FieldTypeName:
                        string name = reader.DecodeString();
                        type = reader.ResolveTypeName(name);
                        if (type == null)
                            throw WireReader.FormatError("No type is named " + name, reader);
                        key = reader.MapIncomingType(ref type);
                        if (key < 0 && type != typeof(string))
                            throw WireReader.FormatError("Type is not a registered contract: " + name, reader);
                        break;
                    case FieldObject:
                        value = ReadReferencedObject(value, reader, key, type, options, newObjectKey, newTypeKey);
                        break;
                    default:
                        reader.SkipFieldValue();
                        break;
                }
            }
            WireReader.LeaveNested(token, reader);
            return value;
        }

        static object ReadReferencedObject(object value, WireReader reader, int key, Type type, ObjectRefOptions options,
            int newObjectKey, int newTypeKey)
        {
            bool isString = type == typeof(string);
            bool lateSet = value == null && isString;
            if (value == null && !lateSet)
            {
                if ((options & ObjectRefOptions.UseConstructor) == 0)
                    CreateWithoutConstructor(type);
                try
                {
                    value = Activator.CreateInstance(type, true);
                }
                catch (Exception e)
                {
                    throw new ContractException("Creating " + type.FullName + " failed: " + e.Message, e);
                }
            }
            if (newObjectKey >= 0 && !lateSet)
                BindKeys(reader, newObjectKey, value, newTypeKey, type);
            object oldValue = value;
            value = isString ? reader.DecodeString() : WireReader.ReadObjectByKey(oldValue, key, reader, type);
            if (newObjectKey >= 0 && lateSet)
                BindKeys(reader, newObjectKey, value, newTypeKey, type);
            if (!lateSet && !ReferenceEquals(oldValue, value))
                throw WireReader.FormatError("A shared object was replaced while it was read", reader);
            return value;
        }

        static void BindKeys(WireReader reader, int objectKey, object value, int typeKey, Type type)
        {
            reader.ObjectCache.BindObjectToKey(objectKey, value);
            if (typeKey >= 0)
                reader.ObjectCache.BindObjectToKey(typeKey, type);
        }

        /// <summary>This runtime cannot create an object without running a constructor.</summary>
        public static object CreateWithoutConstructor(Type type)
        {
            throw new NotSupportedException("Objects cannot be created without running a constructor: "
                + (type == null ? "(unknown)" : type.FullName));
        }
    }
}
