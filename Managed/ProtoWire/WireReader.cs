using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;
using ProtoWire.Meta;

namespace ProtoWire
{
    /// <summary>
    /// Decodes the protocol-buffer encoding from a stream for one deserialization call: headers,
    /// varints, fixed values, strings, byte blocks and nested items, through one pooled buffer.
    /// Data from the wire is hostile: every length is checked before anything is allocated for it,
    /// and nesting is limited to MaxDepth.
    /// </summary>
    public sealed partial class WireReader : IDisposable
    {
        /// <summary>Deepest nesting of items (and skipped groups) accepted from the wire.</summary>
        public const int MaxDepth = 100;

        const int NoBlockEnd = int.MaxValue;

        static readonly UTF8Encoding encoding = new UTF8Encoding();
        static readonly byte[] emptyBytes = new byte[0];

        [ThreadStatic] static WireReader spare;

        Stream source;
        byte[] buffer;
        ContractModel model;
        CallerContext context;
        InternedTextTable internedStrings;
        readonly ObjectKeyCache objectCache;
        int fieldNumber;
        WireType wireType;
        int dataRemaining;
        bool isFixedLength;
        int bufferIndex;
        int position;
        int available;
        int depth;
        int blockEnd;
        bool rootPending;
        MemoryStream extensionScratch;

        public WireReader(Stream source, ContractModel model, CallerContext context) : this(source, model, context, -1) { }

        /// <summary>A reader that takes at most length bytes from the stream (no limit when length is negative).</summary>
        public WireReader(Stream source, ContractModel model, CallerContext context, int length)
        {
            objectCache = new ObjectKeyCache();
            Begin(source, model, context, length);
        }

        /// <summary>A reader for one call, reusing this thread's recycled reader when there is one.</summary>
        public static WireReader Take(Stream source, ContractModel model, CallerContext context, int length)
        {
            WireReader reader = spare;
            if (reader == null)
                return new WireReader(source, model, context, length);
            spare = null;
            reader.Begin(source, model, context, length);
            return reader;
        }

        /// <summary>Ends the call and keeps the reader, with its buffer, for this thread's next Take.</summary>
        public void Recycle()
        {
            if (spare == this)
                return;
            source = null;
            model = null;
            // Only a buffer of the pool's size is kept: one grown for a large message goes.
            if (buffer != null && buffer.Length != ScratchBufferPool.BufferSize)
                buffer = null;
            if (extensionScratch != null && extensionScratch.Capacity > ScratchBufferPool.BufferSize)
                extensionScratch = null;
            spare = this;
        }

        void Begin(Stream source, ContractModel model, CallerContext context, int length)
        {
            if (source == null)
                throw new ArgumentNullException("source");
            if (!source.CanRead)
                throw new ArgumentException("The stream cannot be read", "source");
            this.source = source;
            wireType = WireType.None;
            fieldNumber = 0;
            bufferIndex = 0;
            position = 0;
            available = 0;
            depth = 0;
            blockEnd = NoBlockEnd;
            rootPending = true;
            objectCache.Clear();
            if (internedStrings != null)
                internedStrings.Clear();
            if (buffer == null)
                buffer = ScratchBufferPool.GetBuffer();
            this.model = model;
            isFixedLength = length >= 0;
            dataRemaining = isFixedLength ? length : 0;
            if (context == null)
                context = CallerContext.Default;
            else
                context.Freeze();
            this.context = context;
        }

        public void Dispose()
        {
            if (spare == this)
                return;
            source = null;
            model = null;
            ScratchBufferPool.ReleaseBuffer(ref buffer);
        }

        public int FieldNumber { get { return fieldNumber; } }

        public WireType CurrentWireType { get { return wireType; } }

        public CallerContext Context { get { return context; } }

        public int Position { get { return position; } }

        public int Depth { get { return depth; } }

        public ObjectKeyCache ObjectCache { get { return objectCache; } }

        internal ContractModel Model { get { return model; } }

        // ---- field headers ----

        /// <summary>The next field number, or 0 at the end of the data, of the current item or at a group end.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public int NextField()
        {
            // Headers of fields 1 to 15 are one byte: taken in place.
            int index = bufferIndex;
            byte[] bytes = buffer;
            uint header;
            if (blockEnd > position && wireType != WireType.GroupEnd && available > 0 && (uint)index < (uint)bytes.Length
                && (header = bytes[index]) < 0x80 && header >= 8)
            {
                bufferIndex = index + 1;
                available--;
                position++;
                wireType = (WireType)(header & 7);
                fieldNumber = (int)(header >> 3);
                return wireType == WireType.GroupEnd ? 0 : fieldNumber;
            }
            return NextFieldOther();
        }

        int NextFieldOther()
        {
            if (blockEnd <= position || wireType == WireType.GroupEnd)
                return 0;
            uint header;
            if (!TryReadVarint32(out header))
            {
                wireType = WireType.None;
                fieldNumber = 0;
                return 0;
            }
            wireType = (WireType)(header & 7);
            fieldNumber = (int)(header >> 3);
            if (fieldNumber == 0)
                throw FormatError("Field number 0 is not valid", this);
            return wireType == WireType.GroupEnd ? 0 : fieldNumber;
        }

        /// <summary>Consumes the next header only when it is for the given field.</summary>
        public bool NextFieldIs(int field)
        {
            if (blockEnd <= position || wireType == WireType.GroupEnd)
                return false;
            uint header;
            int used = PeekVarint32(false, out header);
            if (used > 0 && (int)(header >> 3) == field && (WireType)(header & 7) != WireType.GroupEnd)
            {
                Consume(used);
                fieldNumber = field;
                wireType = (WireType)(header & 7);
                return true;
            }
            return false;
        }

        public void RefineWireType(WireType type)
        {
            if (type != wireType && ((int)type & 7) == (int)wireType)
                wireType = type;
        }

        public void RequireWireType(WireType type)
        {
            if (type == wireType)
                return;
            if (((int)type & 7) != (int)wireType)
                throw WrongWireTypeError(this);
            wireType = type;
        }

        /// <summary>Whether a packed block still has a value; sets the element wire type when it has.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static bool HasNestedValue(WireType type, WireReader reader)
        {
            if (reader.blockEnd <= reader.position || type == WireType.GroupEnd)
                return false;
            reader.wireType = type;
            return true;
        }

        // Packed 32-bit integers are decoded in chunks of this many and added to their list a chunk at a time.
        const int PackedChunk = 256;
        int[] packedValues;
        ValueBlock<int> packedBlock;

        /// <summary>
        /// Adds the varints of the open packed block to items as 32-bit integers, a chunk at a time
        /// (one copy into the list's storage, no call per value); values of up to four bytes that lie
        /// whole in the buffer are taken in place, others by the checked decoder.
        /// </summary>
        internal void DecodePackedInt32(List<int> items)
        {
            int[] values = packedValues ?? (packedValues = new int[PackedChunk]);
            ValueBlock<int> block = packedBlock ?? (packedBlock = new ValueBlock<int>());
            while (HasNestedValue(WireType.Varint, this))
            {
                int n = 0;
                while (n < values.Length && HasNestedValue(WireType.Varint, this))
                {
                    n = TakeShortVarints(values, n);
                    if (n < values.Length && HasNestedValue(WireType.Varint, this))
                        values[n++] = DecodeInt32();
                }
                block.Fill(values, n);
                items.AddRange(block);
            }
        }

        // Varints of up to four bytes that lie whole in the buffer and the block, stored from values[n]
        // on while there is room; stops before any other. Answers the count of values stored.
        unsafe int TakeShortVarints(int[] values, int n)
        {
            int length = Math.Min(blockEnd - position, available);
            if (length <= 0)
                return n;
            int taken;
            fixed (byte* bytes = &buffer[bufferIndex])
            fixed (int* stored = values)
            {
                byte* p = bytes, end = bytes + length;
                int* to = stored + n, last = stored + values.Length;
                while (p < end && to < last)
                {
                    uint value = p[0];
                    if (value < 0x80)
                    {
                        *to++ = (int)value;
                        p++;
                        continue;
                    }
                    if (end - p < 2)
                        break;
                    uint b = p[1];
                    value = value & 0x7F | (b & 0x7F) << 7;
                    if (b < 0x80)
                    {
                        *to++ = (int)value;
                        p += 2;
                        continue;
                    }
                    if (end - p < 3)
                        break;
                    b = p[2];
                    value |= (b & 0x7F) << 14;
                    if (b < 0x80)
                    {
                        *to++ = (int)value;
                        p += 3;
                        continue;
                    }
                    if (end - p < 4 || p[3] >= 0x80)
                        break;
                    *to++ = (int)(value | (uint)p[3] << 21);
                    p += 4;
                }
                taken = (int)(p - bytes);
                n = (int)(to - stored);
            }
            Consume(taken);
            return n;
        }

        public void SkipFieldValue()
        {
            switch (wireType)
            {
                case WireType.Varint:
                case WireType.ZigZagVarint:
                    ReadVarint64();
                    return;
                case WireType.Fixed32:
                    TakeFixed(4);
                    return;
                case WireType.Fixed64:
                    TakeFixed(8);
                    return;
                case WireType.LengthDelimited:
                    SkipBlock(ReadLength());
                    return;
                case WireType.GroupStart:
                    SkipGroup();
                    return;
                default:
                    throw WrongWireTypeError(this);
            }
        }

        void SkipBlock(int length)
        {
            CheckLengthFits(length);
            if (length <= available)
            {
                Consume(length);
                return;
            }
            int rest = length - available;
            position += length;
            available = 0;
            bufferIndex = 0;
            if (isFixedLength)
            {
                if (rest > dataRemaining)
                    throw EndOfDataError(this);
                dataRemaining -= rest;
            }
            SkipStreamBytes(source, rest, buffer);
        }

        void SkipGroup()
        {
            int group = fieldNumber;
            // Skipped groups count against the depth limit while they are open, so hostile
            // nesting cannot exhaust the stack; the depth is back where it was afterwards.
            EnterDepth();
            while (NextField() > 0)
                SkipFieldValue();
            if (wireType != WireType.GroupEnd || fieldNumber != group)
                throw WrongWireTypeError(this);
            wireType = WireType.None;
            depth--;
        }

        // ---- values ----

        public uint DecodeUInt32()
        {
            switch (wireType)
            {
                case WireType.Varint:
                    return ReadVarint32(false);
                case WireType.Fixed32:
                    return ReadFixed32();
                case WireType.Fixed64:
                    ulong wide = ReadFixed64();
                    if ((wide >> 32) != 0)
                        throw AttachPositionInfo(new OverflowException(), this);
                    return (uint)wide;
                default:
                    throw WrongWireTypeError(this);
            }
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public int DecodeInt32()
        {
            // A varint of up to four bytes (the usual case) is taken in place when five are buffered.
            int index = bufferIndex;
            byte[] bytes = buffer;
            if (wireType == WireType.Varint && available >= 5 && (uint)(index + 4) < (uint)bytes.Length)
            {
                uint value = bytes[index];
                if (value < 0x80)
                {
                    bufferIndex = index + 1;
                    available--;
                    position++;
                    return (int)value;
                }
                value &= 0x7F;
                for (int n = 1; n < 4; n++)
                {
                    uint b = bytes[index + n];
                    value |= (b & 0x7F) << (7 * n);
                    if (b < 0x80)
                    {
                        Consume(n + 1);
                        return (int)value;
                    }
                }
            }
            return DecodeInt32Other();
        }

        int DecodeInt32Other()
        {
            switch (wireType)
            {
                case WireType.Varint:
                    return (int)ReadVarint32(true);
                case WireType.Fixed32:
                    return (int)ReadFixed32();
                case WireType.Fixed64:
                    long wide = (long)ReadFixed64();
                    if (wide < int.MinValue || wide > int.MaxValue)
                        throw AttachPositionInfo(new OverflowException(), this);
                    return (int)wide;
                case WireType.ZigZagVarint:
                    return ZigZagDecode32(ReadVarint32(true));
                default:
                    throw WrongWireTypeError(this);
            }
        }

        public ulong DecodeUInt64()
        {
            switch (wireType)
            {
                case WireType.Varint:
                    return ReadVarint64();
                case WireType.Fixed32:
                    return ReadFixed32();
                case WireType.Fixed64:
                    return ReadFixed64();
                default:
                    throw WrongWireTypeError(this);
            }
        }

        public long DecodeInt64()
        {
            switch (wireType)
            {
                case WireType.Varint:
                    return (long)ReadVarint64();
                case WireType.Fixed32:
                    return (int)ReadFixed32();
                case WireType.Fixed64:
                    return (long)ReadFixed64();
                case WireType.ZigZagVarint:
                    return ZigZagDecode64(ReadVarint64());
                default:
                    throw WrongWireTypeError(this);
            }
        }

        public short DecodeInt16() { return checked((short)DecodeInt32()); }

        public ushort DecodeUInt16() { return checked((ushort)DecodeUInt32()); }

        public byte DecodeByte() { return checked((byte)DecodeUInt32()); }

        public sbyte DecodeSByte() { return checked((sbyte)DecodeInt32()); }

        public double DecodeDouble()
        {
            switch (wireType)
            {
                case WireType.Fixed32:
                    return FloatBits.ToSingle((int)ReadFixed32());
                case WireType.Fixed64:
                    return BitConverter.Int64BitsToDouble((long)ReadFixed64());
                default:
                    throw WrongWireTypeError(this);
            }
        }

        public float DecodeSingle()
        {
            switch (wireType)
            {
                case WireType.Fixed32:
                    return FloatBits.ToSingle((int)ReadFixed32());
                case WireType.Fixed64:
                    double wide = BitConverter.Int64BitsToDouble((long)ReadFixed64());
                    float narrow = (float)wide;
                    if (float.IsInfinity(narrow) && !double.IsInfinity(wide))
                        throw AttachPositionInfo(new OverflowException(), this);
                    return narrow;
                default:
                    throw WrongWireTypeError(this);
            }
        }

        public bool DecodeBoolean()
        {
            switch (DecodeUInt32())
            {
                case 0: return false;
                case 1: return true;
                default: throw FormatError("A boolean must be 0 or 1", this);
            }
        }

        public string DecodeString()
        {
            if (wireType != WireType.LengthDelimited)
                throw WrongWireTypeError(this);
            int length = ReadLength();
            if (length == 0)
                return "";
            if (CheckLengthFits(length))
            {
                if (available < length)
                    EnsureBuffered(length, true);
                string text = InternedStrings.Decode(buffer, bufferIndex, length);
                Consume(length);
                return text;
            }
            return InternedStrings.Intern(encoding.GetString(ReadBlockOfUnknownStream(length)));
        }

        InternedTextTable InternedStrings
        {
            get { return internedStrings ?? (internedStrings = new InternedTextTable(encoding)); }
        }

        /// <summary>Reads a byte block and appends it to existing, so repeated byte fields concatenate.</summary>
        public static byte[] AppendBytesTo(byte[] existing, WireReader reader)
        {
            if (reader.wireType != WireType.LengthDelimited)
                throw WrongWireTypeError(reader);
            int length = reader.ReadLength();
            reader.wireType = WireType.None;
            if (length == 0)
                return existing ?? emptyBytes;
            int offset = existing == null ? 0 : existing.Length;
            if ((long)offset + length > int.MaxValue)
                throw FormatError("Byte field too long", reader);
            if (!reader.CheckLengthFits(length))
                return Concatenate(existing, reader.ReadBlockOfUnknownStream(length));
            byte[] result = new byte[offset + length];
            if (offset > 0)
                Buffer.BlockCopy(existing, 0, result, 0, offset);
            reader.position += length;
            int needed = length;
            while (needed > reader.available)
            {
                if (reader.available > 0)
                {
                    Buffer.BlockCopy(reader.buffer, reader.bufferIndex, result, offset, reader.available);
                    offset += reader.available;
                    needed -= reader.available;
                }
                reader.bufferIndex = 0;
                reader.available = 0;
                reader.EnsureBuffered(Math.Min(needed, reader.buffer.Length), true);
            }
            Buffer.BlockCopy(reader.buffer, reader.bufferIndex, result, offset, needed);
            reader.bufferIndex += needed;
            reader.available -= needed;
            return result;
        }

        static byte[] Concatenate(byte[] existing, byte[] block)
        {
            if (existing == null || existing.Length == 0)
                return block;
            byte[] result = new byte[existing.Length + block.Length];
            Buffer.BlockCopy(existing, 0, result, 0, existing.Length);
            Buffer.BlockCopy(block, 0, result, existing.Length, block.Length);
            return result;
        }

        // ---- nested items ----

        public static SubItemToken EnterNested(WireReader reader)
        {
            switch (reader.wireType)
            {
                case WireType.LengthDelimited:
                    uint length = reader.ReadVarint32(false);
                    if (length > int.MaxValue)
                        throw AttachPositionInfo(new InvalidOperationException("Negative nested length"), reader);
                    if ((long)reader.position + length > reader.blockEnd)
                        throw FormatError("A nested item runs past the end of its enclosing item", reader);
                    reader.EnterDepth();
                    int token = reader.blockEnd;
                    reader.blockEnd = reader.position + (int)length;
                    return new SubItemToken(token);
                case WireType.GroupStart:
                    reader.wireType = WireType.None;
                    reader.EnterDepth();
                    return new SubItemToken(-reader.fieldNumber);
                default:
                    throw WrongWireTypeError(reader);
            }
        }

        public static void LeaveNested(SubItemToken token, WireReader reader)
        {
            int value = token.Value;
            if (reader.wireType == WireType.GroupEnd)
            {
                // Data can put an end-group marker inside a length-delimited item: that is bad input.
                if (value >= 0)
                    throw FormatError("An end-group marker inside a length-delimited item", reader);
                if (-value != reader.fieldNumber)
                    throw FormatError("A group was closed by the end marker of another group", reader);
                reader.wireType = WireType.None;
                reader.depth--;
                return;
            }
            if (value < reader.position)
                throw FormatError("Reading went past the end of the enclosing item", reader);
            if (reader.blockEnd != reader.position && reader.blockEnd != NoBlockEnd)
                throw FormatError("The nested item was not read to its end", reader);
            reader.blockEnd = value;
            reader.depth--;
        }

        void EnterDepth()
        {
            if (depth >= MaxDepth)
                throw FormatError("Items nested deeper than " + MaxDepth + " levels", this);
            depth++;
        }

        public static object ReadObjectByKey(object value, int key, WireReader reader)
        {
            return ReadObjectByKey(value, key, reader, null);
        }

        public static object ReadObjectByKey(object value, int key, WireReader reader, Type fallbackType)
        {
            if (reader.model == null)
                throw AttachPositionInfo(new InvalidOperationException("Nested objects need a model"), reader);
            SubItemToken token = EnterNested(reader);
            if (key >= 0)
                value = reader.model.ReadByKey(key, value, reader);
            else if (fallbackType == null || !reader.model.TryReadPlainValue(reader, MemberDataFormat.Default, 1,
                         fallbackType, ref value, true, false, true, false))
                ContractModel.UnexpectedTypeError(fallbackType);
            LeaveNested(token, reader);
            return value;
        }

        /// <summary>A nested object read by the serializer of its contract, already looked up.</summary>
        internal static object ReadNested(object value, IValueSerializer serializer, WireReader reader)
        {
            SubItemToken token = EnterNested(reader);
            value = serializer.Read(value, reader);
            LeaveNested(token, reader);
            return value;
        }

        // ---- model and object services ----

        public int MapIncomingType(ref Type type) { return model.FindContractKey(ref type); }

        public Type ResolveTypeName(string name) { return model.NameToType(name); }

        public void AdoptRootObject(object value)
        {
            objectCache.BindObjectToKey(0, value);
            rootPending = false;
        }

        public static void NoteNewObject(object value, WireReader reader)
        {
            if (!reader.rootPending)
                return;
            reader.objectCache.NoteRootObject(value);
            reader.rootPending = false;
        }

        // ---- extension data ----

        /// <summary>Stores the current field, header and value as read, in the message's extension data.</summary>
        public void CopyFieldToExtension(IExtensibleMessage message)
        {
            if (message == null)
                throw new ArgumentNullException("message");
            IExtensionData extension = message.GetExtensionObject(true);
            // The runtime's own extension object takes the field from one reused scratch stream.
            BufferedExtensionData buffered = extension as BufferedExtensionData;
            Stream stream;
            if (buffered != null)
            {
                if (extensionScratch == null)
                    extensionScratch = new MemoryStream();
                extensionScratch.SetLength(0);
                stream = extensionScratch;
            }
            else
            {
                stream = extension.BeginAppend();
            }
            bool commit = false;
            try
            {
                WireWriter writer = WireWriter.Take(stream, model, null);
                try
                {
                    CopyFieldTo(writer);
                    writer.Close();
                }
                finally
                {
                    writer.Recycle();
                }
                commit = true;
            }
            finally
            {
                if (buffered == null)
                    extension.EndAppend(stream, commit);
                else if (commit)
                    buffered.Append(extensionScratch.GetBuffer(), 0, (int)extensionScratch.Length);
            }
        }

        /// <summary>Writes the current field to writer with the same field number and wire type.</summary>
        public void CopyFieldTo(WireWriter writer)
        {
            WireType type = wireType;
            WireWriter.BeginField(fieldNumber, type, writer);
            switch (type)
            {
                case WireType.Fixed32:
                    WireWriter.EncodeInt32(DecodeInt32(), writer);
                    break;
                case WireType.Varint:
                case WireType.Fixed64:
                case WireType.ZigZagVarint:
                    WireWriter.EncodeInt64(DecodeInt64(), writer);
                    break;
                case WireType.LengthDelimited:
                    WireWriter.EncodeBytes(AppendBytesTo(null, this), writer);
                    break;
                case WireType.GroupStart:
                    SubItemToken readToken = EnterNested(this);
                    SubItemToken writeToken = WireWriter.EnterNested(null, writer);
                    while (NextField() > 0)
                        CopyFieldTo(writer);
                    LeaveNested(readToken, this);
                    WireWriter.LeaveNested(writeToken, writer);
                    break;
                default:
                    throw WrongWireTypeError(this);
            }
        }
    }
}
