using System;
using System.Collections.Generic;

namespace ProtoWire
{
    /// <summary>One link of a member's serializer chain.</summary>
    public interface IValueSerializer
    {
        /// <summary>The type of value the link writes and reads.</summary>
        Type HandledType { get; }

        /// <summary>Encodes value in the writer's current wire type; a link never writes a header of its own.</summary>
        void Write(object value, WireWriter writer);

        /// <summary>Decodes one value; value is the current one when NeedsExistingValue.</summary>
        object Read(object value, WireReader reader);

        /// <summary>Read merges into or appends to the current value, which the caller must pass.</summary>
        bool NeedsExistingValue { get; }

        /// <summary>The caller must store what Read returns; otherwise Read worked in place.</summary>
        bool YieldsValue { get; }
    }

    /// <summary>A basic codec's typed face: values encoded and decoded without boxing.</summary>
    public interface IValueCodec<T>
    {
        void Encode(T value, WireWriter writer);
        T Decode(WireReader reader);
    }

    /// <summary>
    /// A basic codec whose Encode and Decode are just the writer's and the reader's operations named
    /// after the value type (EncodeInt32, DecodeInt32, ...): compiled members call those directly.
    /// </summary>
    interface IDirectCodec
    {
    }

    /// <summary>The serialization callbacks, in the order of ContractCallbacks.</summary>
    public enum CallbackKind
    {
        BeforeSerialize = 0,
        AfterSerialize = 1,
        BeforeDeserialize = 2,
        AfterDeserialize = 3,
    }

    /// <summary>Implemented by serializers of whole contract types.</summary>
    public interface ICallbackSerializer
    {
        bool HandlesCallback(CallbackKind kind);
        void RunCallback(object value, CallbackKind kind, CallerContext context);
    }

    /// <summary>Gives the serializer of a contract type, composed on first request (so recursive contracts can refer to each other).</summary>
    public interface ISerializerSource
    {
        IValueSerializer TargetSerializer { get; }
    }

    /// <summary>Base of the stateless codecs of basic values: they replace nothing and yield what they read.</summary>
    public abstract class ValueCodec : IValueSerializer
    {
        public abstract Type HandledType { get; }
        public abstract void Write(object value, WireWriter writer);
        public abstract object Read(object value, WireReader reader);
        public virtual bool NeedsExistingValue { get { return false; } }
        public virtual bool YieldsValue { get { return true; } }
    }

    public sealed class BooleanCodec : ValueCodec, IValueCodec<bool>, IDirectCodec
    {
        public override Type HandledType { get { return typeof(bool); } }
        public override void Write(object value, WireWriter writer) { Encode((bool)value, writer); }
        public override object Read(object value, WireReader reader) { return Decode(reader); }
        public void Encode(bool value, WireWriter writer) { WireWriter.EncodeBoolean(value, writer); }
        public bool Decode(WireReader reader) { return reader.DecodeBoolean(); }
    }

    public sealed class ByteCodec : ValueCodec, IValueCodec<byte>, IDirectCodec
    {
        public override Type HandledType { get { return typeof(byte); } }
        public override void Write(object value, WireWriter writer) { Encode((byte)value, writer); }
        public override object Read(object value, WireReader reader) { return Decode(reader); }
        public void Encode(byte value, WireWriter writer) { WireWriter.EncodeByte(value, writer); }
        public byte Decode(WireReader reader) { return reader.DecodeByte(); }
    }

    public sealed class SByteCodec : ValueCodec, IValueCodec<sbyte>, IDirectCodec
    {
        public override Type HandledType { get { return typeof(sbyte); } }
        public override void Write(object value, WireWriter writer) { Encode((sbyte)value, writer); }
        public override object Read(object value, WireReader reader) { return Decode(reader); }
        public void Encode(sbyte value, WireWriter writer) { WireWriter.EncodeSByte(value, writer); }
        public sbyte Decode(WireReader reader) { return reader.DecodeSByte(); }
    }

    public sealed class Int16Codec : ValueCodec, IValueCodec<short>, IDirectCodec
    {
        public override Type HandledType { get { return typeof(short); } }
        public override void Write(object value, WireWriter writer) { Encode((short)value, writer); }
        public override object Read(object value, WireReader reader) { return Decode(reader); }
        public void Encode(short value, WireWriter writer) { WireWriter.EncodeInt16(value, writer); }
        public short Decode(WireReader reader) { return reader.DecodeInt16(); }
    }

    public class UInt16Codec : ValueCodec
    {
        public override Type HandledType { get { return typeof(ushort); } }
        public override void Write(object value, WireWriter writer) { WireWriter.EncodeUInt16((ushort)value, writer); }
        public override object Read(object value, WireReader reader) { return reader.DecodeUInt16(); }
    }

    /// <summary>A character travels as its 16-bit code unit.</summary>
    public sealed class CharCodec : UInt16Codec
    {
        public override Type HandledType { get { return typeof(char); } }
        public override void Write(object value, WireWriter writer) { WireWriter.EncodeUInt16((char)value, writer); }
        public override object Read(object value, WireReader reader) { return (char)reader.DecodeUInt16(); }
    }

    /// <summary>A codec that also writes and reads the items of a whole packed block of plain varints at once.</summary>
    interface IPackedVarintCodec<T>
    {
        void EncodeItems(List<T> items, WireWriter writer);
        void DecodeItems(List<T> items, WireReader reader);
    }

    public sealed class Int32Codec : ValueCodec, IValueCodec<int>, IDirectCodec, IPackedVarintCodec<int>
    {
        public override Type HandledType { get { return typeof(int); } }
        public override void Write(object value, WireWriter writer) { Encode((int)value, writer); }
        public override object Read(object value, WireReader reader) { return Decode(reader); }
        public void Encode(int value, WireWriter writer) { WireWriter.EncodeInt32(value, writer); }
        public int Decode(WireReader reader) { return reader.DecodeInt32(); }
        void IPackedVarintCodec<int>.EncodeItems(List<int> items, WireWriter writer) { WireWriter.EncodePackedInt32(items, writer); }
        void IPackedVarintCodec<int>.DecodeItems(List<int> items, WireReader reader) { reader.DecodePackedInt32(items); }
    }

    public sealed class UInt32Codec : ValueCodec, IValueCodec<uint>, IDirectCodec
    {
        public override Type HandledType { get { return typeof(uint); } }
        public override void Write(object value, WireWriter writer) { Encode((uint)value, writer); }
        public override object Read(object value, WireReader reader) { return Decode(reader); }
        public void Encode(uint value, WireWriter writer) { WireWriter.EncodeUInt32(value, writer); }
        public uint Decode(WireReader reader) { return reader.DecodeUInt32(); }
    }

    public sealed class Int64Codec : ValueCodec, IValueCodec<long>, IDirectCodec
    {
        public override Type HandledType { get { return typeof(long); } }
        public override void Write(object value, WireWriter writer) { Encode((long)value, writer); }
        public override object Read(object value, WireReader reader) { return Decode(reader); }
        public void Encode(long value, WireWriter writer) { WireWriter.EncodeInt64(value, writer); }
        public long Decode(WireReader reader) { return reader.DecodeInt64(); }
    }

    public sealed class UInt64Codec : ValueCodec, IValueCodec<ulong>, IDirectCodec
    {
        public override Type HandledType { get { return typeof(ulong); } }
        public override void Write(object value, WireWriter writer) { Encode((ulong)value, writer); }
        public override object Read(object value, WireReader reader) { return Decode(reader); }
        public void Encode(ulong value, WireWriter writer) { WireWriter.EncodeUInt64(value, writer); }
        public ulong Decode(WireReader reader) { return reader.DecodeUInt64(); }
    }

    public sealed class SingleCodec : ValueCodec, IValueCodec<float>, IDirectCodec
    {
        public override Type HandledType { get { return typeof(float); } }
        public override void Write(object value, WireWriter writer) { Encode((float)value, writer); }
        public override object Read(object value, WireReader reader) { return Decode(reader); }
        public void Encode(float value, WireWriter writer) { WireWriter.EncodeSingle(value, writer); }
        public float Decode(WireReader reader) { return reader.DecodeSingle(); }
    }

    public sealed class DoubleCodec : ValueCodec, IValueCodec<double>, IDirectCodec
    {
        public override Type HandledType { get { return typeof(double); } }
        public override void Write(object value, WireWriter writer) { Encode((double)value, writer); }
        public override object Read(object value, WireReader reader) { return Decode(reader); }
        public void Encode(double value, WireWriter writer) { WireWriter.EncodeDouble(value, writer); }
        public double Decode(WireReader reader) { return reader.DecodeDouble(); }
    }

    public sealed class StringCodec : ValueCodec, IValueCodec<string>, IDirectCodec
    {
        public override Type HandledType { get { return typeof(string); } }
        public override void Write(object value, WireWriter writer) { Encode((string)value, writer); }
        public override object Read(object value, WireReader reader) { return Decode(reader); }
        public void Encode(string value, WireWriter writer) { WireWriter.EncodeString(value, writer); }
        public string Decode(WireReader reader) { return reader.DecodeString(); }
    }

    /// <summary>Byte arrays; repeated occurrences of the field concatenate onto the current value.</summary>
    public sealed class BytesCodec : ValueCodec
    {
        public override Type HandledType { get { return typeof(byte[]); } }
        public override void Write(object value, WireWriter writer) { WireWriter.EncodeBytes((byte[])value, writer); }
        public override object Read(object value, WireReader reader) { return WireReader.AppendBytesTo((byte[])value, reader); }
        public override bool NeedsExistingValue { get { return true; } }
    }

    public sealed class TimeSpanCodec : ValueCodec
    {
        public override Type HandledType { get { return typeof(TimeSpan); } }
        public override void Write(object value, WireWriter writer) { StandardValueCodec.WriteTimeSpan((TimeSpan)value, writer); }
        public override object Read(object value, WireReader reader) { return StandardValueCodec.ReadTimeSpan(reader); }
    }

    public sealed class DateTimeCodec : ValueCodec
    {
        public override Type HandledType { get { return typeof(DateTime); } }
        public override void Write(object value, WireWriter writer) { StandardValueCodec.WriteDateTime((DateTime)value, writer); }
        public override object Read(object value, WireReader reader) { return StandardValueCodec.ReadDateTime(reader); }
    }

    public sealed class DecimalCodec : ValueCodec
    {
        public override Type HandledType { get { return typeof(decimal); } }
        public override void Write(object value, WireWriter writer) { StandardValueCodec.WriteDecimal((decimal)value, writer); }
        public override object Read(object value, WireReader reader) { return StandardValueCodec.ReadDecimal(reader); }
    }

    public sealed class GuidCodec : ValueCodec
    {
        public override Type HandledType { get { return typeof(Guid); } }
        public override void Write(object value, WireWriter writer) { StandardValueCodec.WriteGuid((Guid)value, writer); }
        public override object Read(object value, WireReader reader) { return StandardValueCodec.ReadGuid(reader); }
    }
}
