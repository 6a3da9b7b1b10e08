using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;
using ProtoWire.Meta;

namespace ProtoWire
{
    /// <summary>
    /// Encodes the protocol-buffer encoding into a stream for one serialization call, through one
    /// pooled buffer. Length prefixes are reserved as one byte and widened when the item closes;
    /// nothing reaches the stream while a prefix is open.
    /// </summary>
    public sealed partial class WireWriter : IDisposable
    {
        const int RecursionCheckDepth = 25;

        static readonly UTF8Encoding encoding = new UTF8Encoding(false, false);

        [ThreadStatic] static WireWriter spare;

        Stream destination;
        ContractModel model;
        readonly ObjectKeyCache objectCache;
        MutableOrderedList recursionList;
        CallerContext context;
        byte[] buffer;
        int fieldNumber;
        int flushLock;
        WireType wireType;
        int depth;
        int bufferIndex;
        int position;
        int packedField;

        public WireWriter(Stream destination, ContractModel model, CallerContext context)
        {
            objectCache = new ObjectKeyCache();
            Begin(destination, model, context);
        }

        /// <summary>A writer for one call, reusing this thread's recycled writer when there is one.</summary>
        public static WireWriter Take(Stream destination, ContractModel model, CallerContext context)
        {
            WireWriter writer = spare;
            if (writer == null)
                return new WireWriter(destination, model, context);
            spare = null;
            writer.Begin(destination, model, context);
            return writer;
        }

        // A buffer grown for a message up to this size stays with the recycled writer: a message a
        // little larger than the pool's buffers (items held open cannot flush) would otherwise grow a
        // new one every call. One grown further goes.
        const int KeptBufferSize = 8 * ScratchBufferPool.BufferSize;

        /// <summary>Disposes the writer and keeps it, with its buffer, for this thread's next Take.</summary>
        public void Recycle()
        {
            if (spare == this)
                return;
            EndCall();
            if (buffer != null && buffer.Length > KeptBufferSize)
                buffer = null;
            spare = this;
        }

        void Begin(Stream destination, ContractModel model, CallerContext context)
        {
            if (destination == null)
                throw new ArgumentNullException("destination");
            if (!destination.CanWrite)
                throw new ArgumentException("The stream cannot be written", "destination");
            this.destination = destination;
            if (buffer == null)
                buffer = ScratchBufferPool.GetBuffer();
            this.model = model;
            wireType = WireType.None;
            fieldNumber = 0;
            flushLock = 0;
            depth = 0;
            bufferIndex = 0;
            position = 0;
            packedField = 0;
            recursionList = null;
            objectCache.Clear();
            if (context == null)
                context = CallerContext.Default;
            else
                context.Freeze();
            this.context = context;
        }

        /// <summary>
        /// Finishes the call: every item must be closed; all bytes go to the stream. The buffer stays
        /// until Dispose (back to the pool) or Recycle (kept for the next call).
        /// </summary>
        public void Close()
        {
            if (depth != 0 || flushLock != 0)
                throw new InvalidOperationException("The writer cannot be closed while a nested item is open");
            EndCall();
        }

        public void Dispose()
        {
            if (spare == this)
                return;
            EndCall();
            ScratchBufferPool.ReleaseBuffer(ref buffer);
        }

        void EndCall()
        {
            if (destination != null)
            {
                Flush(this);
                destination.Flush();
                destination = null;
            }
            model = null;
        }

        public WireType CurrentWireType { get { return wireType; } }

        public CallerContext Context { get { return context; } }

        public int Position { get { return position; } }

        public ObjectKeyCache ObjectCache { get { return objectCache; } }

        internal ContractModel Model { get { return model; } }

        // ---- model and object services ----

        public int KeyOfType(ref Type type) { return model.FindContractKey(ref type); }

        public string TypeToName(Type type) { return model.TypeToName(type); }

        public void AdoptRootObject(object value) { objectCache.BindObjectToKey(0, value); }

        // ---- headers and blocks ----

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static void BeginField(int fieldNumber, WireType type, WireWriter writer)
        {
            // The usual cases are taken in place: a one-byte header outside a packed block, and the
            // next number-valued element of the open packed block (which has no header).
            if (writer.wireType == WireType.None)
            {
                int packed = writer.packedField;
                int index = writer.bufferIndex;
                byte[] buffer = writer.buffer;
                if (packed == 0)
                {
                    if ((uint)(fieldNumber - 1) < 15 && (uint)index < (uint)buffer.Length)
                    {
                        writer.fieldNumber = fieldNumber;
                        writer.wireType = type;
                        buffer[index] = (byte)((fieldNumber << 3) | ((int)type & 7));
                        writer.bufferIndex = index + 1;
                        writer.position++;
                        return;
                    }
                }
                else if (packed == fieldNumber && (uint)type < 32 && ((1 << (int)type) & PackableWireTypes) != 0)
                {
                    writer.fieldNumber = fieldNumber;
                    writer.wireType = type;
                    return;
                }
            }
            BeginFieldOther(fieldNumber, type, writer);
        }

        // Varint, Fixed64, Fixed32 and ZigZagVarint, as bits by wire type value.
        const int PackableWireTypes = 1 << (int)WireType.Varint | 1 << (int)WireType.Fixed64 | 1 << (int)WireType.Fixed32
            | 1 << (int)WireType.ZigZagVarint;

        static void BeginFieldOther(int fieldNumber, WireType type, WireWriter writer)
        {
            if (writer.wireType != WireType.None)
                throw new InvalidOperationException("Cannot write a " + type + " header: a " + writer.wireType
                    + " value is still due");
            if (fieldNumber < 0)
                throw new ArgumentOutOfRangeException("fieldNumber");
            if (writer.packedField == 0)
            {
                writer.fieldNumber = fieldNumber;
                writer.wireType = type;
                EmitHeader(fieldNumber, type, writer);
                return;
            }
            if (writer.packedField != fieldNumber)
                throw new InvalidOperationException("Field " + writer.packedField + " is being packed; field "
                    + fieldNumber + " cannot be written inside it");
            switch (type)
            {
                case WireType.Varint:
                case WireType.Fixed64:
                case WireType.Fixed32:
                case WireType.ZigZagVarint:
                    writer.fieldNumber = fieldNumber;
                    writer.wireType = type;
                    return;
                default:
                    throw new InvalidOperationException("A packed block cannot hold " + type + " values");
            }
        }

        public static void BeginPacked(int fieldNumber, WireWriter writer)
        {
            if (fieldNumber <= 0)
                throw new ArgumentOutOfRangeException("fieldNumber");
            writer.packedField = fieldNumber;
        }

        public static SubItemToken EnterNested(object instance, WireWriter writer)
        {
            // A length-delimited item outside a packed block, above the depth that checks recursion and
            // with room for its prefix (the usual case), opens in place.
            if (writer.wireType == WireType.LengthDelimited && writer.packedField == 0 && writer.depth < RecursionCheckDepth
                && writer.buffer.Length - writer.bufferIndex >= 32)
            {
                writer.depth++;
                writer.wireType = WireType.None;
                writer.flushLock++;
                writer.position++;
                return new SubItemToken(writer.bufferIndex++);
            }
            return EnterNested(instance, writer, false);
        }

        public static SubItemToken EnterNested(object instance, WireWriter writer, bool allowFixed)
        {
            if (++writer.depth > RecursionCheckDepth)
                writer.PushRecursionGuard(instance);
            if (writer.packedField != 0)
                throw new InvalidOperationException("A nested item cannot begin inside a packed block");
            switch (writer.wireType)
            {
                case WireType.LengthDelimited:
                    writer.wireType = WireType.None;
                    EnsureSpace(32, writer);
                    writer.flushLock++;
                    writer.position++;
                    return new SubItemToken(writer.bufferIndex++);
                case WireType.GroupStart:
                    writer.wireType = WireType.None;
                    return new SubItemToken(-writer.fieldNumber);
                case WireType.Fixed32:
                    if (!allowFixed)
                        throw WrongWireTypeError(writer);
                    EnsureSpace(32, writer);
                    writer.flushLock++;
                    SubItemToken token = new SubItemToken(writer.bufferIndex);
                    Advance(4, writer);
                    return token;
                default:
                    throw WrongWireTypeError(writer);
            }
        }

        public static void LeaveNested(SubItemToken token, WireWriter writer)
        {
            // A length-delimited item shorter than 128 bytes (the usual case) fills its one-byte prefix in place.
            int start = token.Value;
            int length = writer.bufferIndex - start - 1;
            if (writer.wireType == WireType.None && writer.depth > 0 && writer.depth <= RecursionCheckDepth && start >= 0
                && (uint)length < 0x80)
            {
                writer.depth--;
                writer.packedField = 0;
                writer.buffer[start] = (byte)length;
                writer.flushLock--;
                return;
            }
            LeaveNested(token, writer, LengthPrefixStyle.Varint);
        }

        public static void LeaveNested(SubItemToken token, WireWriter writer, LengthPrefixStyle style)
        {
            if (writer.wireType != WireType.None || writer.depth <= 0)
                throw WrongWireTypeError(writer);
            if (writer.depth-- > RecursionCheckDepth)
                writer.recursionList.RemoveLast();   // PopRecursionGuard
            writer.packedField = 0;
            int start = token.Value;
            if (start < 0)
            {
                EmitHeader(-start, WireType.GroupEnd, writer);
                writer.wireType = WireType.None;
                return;
            }
            byte[] buffer = writer.buffer;
            switch (style)
            {
                case LengthPrefixStyle.Varint:
                    int length = writer.bufferIndex - start - 1;
                    int extra = VarintSize((uint)length) - 1;
                    if (extra == 0)
                    {
                        buffer[start] = (byte)length;
                        break;
                    }
                    EnsureSpace(extra, writer);
                    buffer = writer.buffer;
                    Buffer.BlockCopy(buffer, start + 1, buffer, start + 1 + extra, length);
                    uint rest = (uint)length;
                    int at = start;
                    while (rest > 0x7F)
                    {
                        buffer[at++] = (byte)(rest | 0x80);
                        rest >>= 7;
                    }
                    buffer[at] = (byte)rest;
                    writer.bufferIndex += extra;
                    writer.position += extra;
                    break;
                case LengthPrefixStyle.Int32LittleEndian:
                    StoreInt32LittleEndian(writer.bufferIndex - start - 4, buffer, start);
                    break;
                case LengthPrefixStyle.Int32BigEndian:
                    StoreInt32LittleEndian(writer.bufferIndex - start - 4, buffer, start);
                    byte swap = buffer[start]; buffer[start] = buffer[start + 3]; buffer[start + 3] = swap;
                    swap = buffer[start + 1]; buffer[start + 1] = buffer[start + 2]; buffer[start + 2] = swap;
                    break;
                default:
                    throw new ArgumentOutOfRangeException("style");
            }
            writer.flushLock--;
        }

        void PushRecursionGuard(object instance)
        {
            if (recursionList == null)
            {
                recursionList = new MutableOrderedList();
            }
            else if (instance != null)
            {
                int found = recursionList.IndexOfReference(instance);
                if (found >= 0)
                    throw new ContractException("An object contains itself " + (recursionList.Count - found)
                        + " level(s) down: " + instance);
            }
            recursionList.Add(instance);
        }

        // ---- nested objects through the model ----

        public static void WriteObjectByKey(object value, int key, WireWriter writer)
        {
            RequireModel(writer);
            SubItemToken token = EnterNested(value, writer);
            WriteKeyedBody(value, key, writer);
            LeaveNested(token, writer);
        }

        /// <summary>As WriteObjectByKey, without the recursion check.</summary>
        public static void WriteObjectByKeyUnchecked(object value, int key, WireWriter writer)
        {
            RequireModel(writer);
            SubItemToken token = EnterNested(null, writer);
            writer.model.WriteByKey(key, value, writer);
            LeaveNested(token, writer);
        }

        /// <summary>A nested object written by the serializer of its contract, already looked up.</summary>
        internal static void WriteNested(object value, IValueSerializer serializer, bool recursionCheck, WireWriter writer)
        {
            SubItemToken token = EnterNested(recursionCheck ? value : null, writer);
            serializer.Write(value, writer);
            LeaveNested(token, writer);
        }

        public static void WriteObjectWithLengthPrefix(object value, int key, WireWriter writer, LengthPrefixStyle style,
            int fieldNumber)
        {
            RequireModel(writer);
            if (writer.wireType != WireType.None)
                throw WrongWireTypeError(writer);
            switch (style)
            {
                case LengthPrefixStyle.Varint:
                    writer.wireType = WireType.LengthDelimited;
                    writer.fieldNumber = fieldNumber;
                    if (fieldNumber > 0)
                        EmitHeader(fieldNumber, WireType.LengthDelimited, writer);
                    break;
                case LengthPrefixStyle.Int32LittleEndian:
                case LengthPrefixStyle.Int32BigEndian:
                    writer.fieldNumber = 0;
                    writer.wireType = WireType.Fixed32;
                    break;
                default:
                    throw new ArgumentOutOfRangeException("style");
            }
            SubItemToken token = EnterNested(value, writer, true);
            WriteKeyedBody(value, key, writer);
            LeaveNested(token, writer, style);
        }

        static void WriteKeyedBody(object value, int key, WireWriter writer)
        {
            if (key >= 0)
                writer.model.WriteByKey(key, value, writer);
            else if (!writer.model.TryWritePlainValue(writer, value.GetType(), MemberDataFormat.Default, 1, value, false))
                ContractModel.UnexpectedTypeError(value.GetType());
        }

        static void RequireModel(WireWriter writer)
        {
            if (writer.model == null)
                throw new InvalidOperationException("Nested objects cannot be written without a model");
        }

        // ---- values ----

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static void EncodeInt32(int value, WireWriter writer)
        {
            // A non-negative varint (the usual case) is stored in place when its five bytes fit.
            int index = writer.bufferIndex;
            byte[] buffer = writer.buffer;
            if (writer.wireType == WireType.Varint && value >= 0 && buffer.Length - index >= 5)
            {
                int start = index;
                index = StoreVarint((uint)value, buffer, index);
                writer.bufferIndex = index;
                writer.position += index - start;
                writer.wireType = WireType.None;
                return;
            }
            EncodeInt32Other(value, writer);
        }

        static void EncodeInt32Other(int value, WireWriter writer)
        {
            switch (writer.wireType)
            {
                case WireType.Varint:
                    if (value >= 0)
                        WriteVarint32((uint)value, writer);
                    else
                        WriteNegativeVarint(value, writer);
                    writer.wireType = WireType.None;
                    return;
                case WireType.ZigZagVarint:
                    WriteVarint32(ZigZagEncode32(value), writer);
                    writer.wireType = WireType.None;
                    return;
                case WireType.Fixed32:
                    WriteFixed32((uint)value, writer);
                    return;
                case WireType.Fixed64:
                    WriteFixed64((ulong)(long)value, writer);
                    return;
                default:
                    throw WrongWireTypeError(writer);
            }
        }

        public static void EncodeUInt32(uint value, WireWriter writer)
        {
            switch (writer.wireType)
            {
                case WireType.Varint:
                    WriteVarint32(value, writer);
                    writer.wireType = WireType.None;
                    return;
                case WireType.Fixed32:
                    EncodeInt32((int)value, writer);
                    return;
                case WireType.Fixed64:
                    EncodeInt64(value, writer);
                    return;
                default:
                    throw WrongWireTypeError(writer);
            }
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static void EncodeInt64(long value, WireWriter writer)
        {
            // A non-negative varint and a fixed 64-bit value (the usual cases) are stored in place
            // when their bytes fit.
            int index = writer.bufferIndex;
            byte[] buffer = writer.buffer;
            if (buffer.Length - index >= 10)
            {
                if (writer.wireType == WireType.Varint && value >= 0)
                {
                    int end = StoreVarint64((ulong)value, buffer, index);
                    writer.bufferIndex = end;
                    writer.position += end - index;
                    writer.wireType = WireType.None;
                    return;
                }
                if (writer.wireType == WireType.Fixed64)
                {
                    StoreInt64LittleEndian((ulong)value, buffer, index);
                    Advance(8, writer);
                    return;
                }
            }
            EncodeInt64Other(value, writer);
        }

        static void EncodeInt64Other(long value, WireWriter writer)
        {
            switch (writer.wireType)
            {
                case WireType.Varint:
                    if (value >= 0)
                        WriteVarint64((ulong)value, writer);
                    else
                        WriteNegativeVarint(value, writer);
                    writer.wireType = WireType.None;
                    return;
                case WireType.ZigZagVarint:
                    WriteVarint64(ZigZagEncode64(value), writer);
                    writer.wireType = WireType.None;
                    return;
                case WireType.Fixed32:
                    EncodeInt32(checked((int)value), writer);
                    return;
                case WireType.Fixed64:
                    WriteFixed64((ulong)value, writer);
                    return;
                default:
                    throw WrongWireTypeError(writer);
            }
        }

        public static void EncodeUInt64(ulong value, WireWriter writer)
        {
            switch (writer.wireType)
            {
                case WireType.Varint:
                    WriteVarint64(value, writer);
                    writer.wireType = WireType.None;
                    return;
                case WireType.Fixed32:
                    EncodeUInt32(checked((uint)value), writer);
                    return;
                case WireType.Fixed64:
                    EncodeInt64((long)value, writer);
                    return;
                default:
                    throw WrongWireTypeError(writer);
            }
        }

        public static void EncodeInt16(short value, WireWriter writer) { EncodeInt32(value, writer); }

        public static void EncodeUInt16(ushort value, WireWriter writer) { EncodeUInt32(value, writer); }

        public static void EncodeByte(byte value, WireWriter writer) { EncodeUInt32(value, writer); }

        public static void EncodeSByte(sbyte value, WireWriter writer) { EncodeInt32(value, writer); }

        public static void EncodeBoolean(bool value, WireWriter writer) { EncodeUInt32(value ? 1u : 0u, writer); }

        public static void EncodeDouble(double value, WireWriter writer)
        {
            switch (writer.wireType)
            {
                case WireType.Fixed32:
                    float narrow = (float)value;
                    if (float.IsInfinity(narrow) && !double.IsInfinity(value))
                        throw new OverflowException("The value is too large for a single");
                    EncodeSingle(narrow, writer);
                    return;
                case WireType.Fixed64:
                    WriteFixed64((ulong)BitConverter.DoubleToInt64Bits(value), writer);
                    return;
                default:
                    throw WrongWireTypeError(writer);
            }
        }

        public static void EncodeSingle(float value, WireWriter writer)
        {
            switch (writer.wireType)
            {
                case WireType.Fixed32:
                    EncodeInt32(FloatBits.ToInt32(value), writer);
                    return;
                case WireType.Fixed64:
                    EncodeDouble(value, writer);
                    return;
                default:
                    throw WrongWireTypeError(writer);
            }
        }

        public static void EncodeString(string value, WireWriter writer)
        {
            if (writer.wireType != WireType.LengthDelimited)
                throw WrongWireTypeError(writer);
            if (value == null)
                throw new ArgumentNullException("value");
            if (value.Length == 0)
            {
                WriteVarint32(0, writer);
                writer.wireType = WireType.None;
                return;
            }
            if (TryEncodeAscii(value, writer))
                return;
            int count = encoding.GetByteCount(value);
            WriteVarint32((uint)count, writer);
            EnsureSpace(count, writer);
            int written = encoding.GetBytes(value, 0, value.Length, writer.buffer, writer.bufferIndex);
            Advance(written, writer);
        }

        // Text of ASCII characters only (the usual case) has as many UTF-8 bytes as characters: its
        // length is written without a counting pass and the characters are copied byte for byte.
        // On the first other character nothing has been committed and the caller encodes in full.
        static unsafe bool TryEncodeAscii(string value, WireWriter writer)
        {
            int length = value.Length;
            int lengthSize = VarintSize((uint)length);
            // Room for the longest length prefix too, so that writing the prefix cannot flush.
            EnsureSpace(5 + length, writer);
            fixed (char* text = value)
            fixed (byte* buffer = writer.buffer)
            {
                // Four characters at a time: any of them above 0x7F fails the mask.
                char* from = text;
                char* end = text + length;
                byte* to = buffer + writer.bufferIndex + lengthSize;
                for (; end - from >= 4; from += 4, to += 4)
                {
                    ulong four = *(ulong*)from;
                    if ((four & 0xFF80FF80FF80FF80UL) != 0)
                        return false;
                    to[0] = (byte)four;
                    to[1] = (byte)(four >> 16);
                    to[2] = (byte)(four >> 32);
                    to[3] = (byte)(four >> 48);
                }
                for (; from < end; from++, to++)
                {
                    if (*from >= 0x80)
                        return false;
                    *to = (byte)*from;
                }
            }
            WriteVarint32((uint)length, writer);
            Advance(length, writer);
            return true;
        }

        public static void EncodeBytes(byte[] data, WireWriter writer)
        {
            if (data == null)
                throw new ArgumentNullException("data");
            EncodeBytes(data, 0, data.Length, writer);
        }

        public static void EncodeBytes(byte[] data, int offset, int length, WireWriter writer)
        {
            if (data == null)
                throw new ArgumentNullException("data");
            switch (writer.wireType)
            {
                case WireType.Fixed32:
                    if (length != 4)
                        throw new ArgumentException("A fixed 32-bit value takes 4 bytes", "length");
                    break;
                case WireType.Fixed64:
                    if (length != 8)
                        throw new ArgumentException("A fixed 64-bit value takes 8 bytes", "length");
                    break;
                case WireType.LengthDelimited:
                    WriteVarint32((uint)length, writer);
                    writer.wireType = WireType.None;
                    if (length == 0)
                        return;
                    if (writer.flushLock == 0 && length > writer.buffer.Length)
                    {
                        Flush(writer);
                        writer.destination.Write(data, offset, length);
                        writer.position += length;
                        return;
                    }
                    break;
                default:
                    throw WrongWireTypeError(writer);
            }
            EnsureSpace(length, writer);
            Buffer.BlockCopy(data, offset, writer.buffer, writer.bufferIndex, length);
            Advance(length, writer);
        }

        /// <summary>Copies a stream's bytes as they are (stored unknown fields).</summary>
        public static void CopyRawFrom(Stream source, WireWriter writer)
        {
            int read;
            while (writer.bufferIndex < writer.buffer.Length)
            {
                read = source.Read(writer.buffer, writer.bufferIndex, writer.buffer.Length - writer.bufferIndex);
                if (read <= 0)
                    return;
                writer.bufferIndex += read;
                writer.position += read;
            }
            if (writer.flushLock == 0)
            {
                Flush(writer);
                while ((read = source.Read(writer.buffer, 0, writer.buffer.Length)) > 0)
                {
                    writer.destination.Write(writer.buffer, 0, read);
                    writer.position += read;
                }
                return;
            }
            do
            {
                EnsureSpace(128, writer);
                read = source.Read(writer.buffer, writer.bufferIndex, writer.buffer.Length - writer.bufferIndex);
                if (read > 0)
                {
                    writer.bufferIndex += read;
                    writer.position += read;
                }
            } while (read > 0);
        }

        /// <summary>Writes back the unknown fields a message kept in its extension data.</summary>
        public static void CopyExtensionData(IExtensibleMessage message, WireWriter writer)
        {
            if (message == null)
                throw new ArgumentNullException("instance");
            if (writer.wireType != WireType.None)
                throw WrongWireTypeError(writer);
            IExtensionData extension = message.GetExtensionObject(false);
            if (extension == null)
                return;
            Stream stream = extension.BeginQuery();
            try
            {
                CopyRawFrom(stream, writer);
            }
            finally
            {
                extension.EndQuery(stream);
            }
        }
    }
}
