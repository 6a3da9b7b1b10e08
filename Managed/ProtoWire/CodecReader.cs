using System;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;

namespace ProtoWire
{
    /// <summary>
    /// The input of the generated contract codecs: one message held whole in a byte array, read
    /// field by field. Data from the wire is hostile: every read stays inside the current item,
    /// lengths are checked before anything is allocated for them, nesting is limited to
    /// WireReader.MaxDepth, and every failure is one of the runtime's clean errors (data ended:
    /// EndOfStreamException; malformed: ContractException; a number too wide: OverflowException)
    /// carrying the reader's state under WireReader.ReaderStateKey.
    /// </summary>
    public sealed class CodecReader
    {
        static readonly UTF8Encoding encoding = new UTF8Encoding();
        static readonly byte[] emptyBytes = new byte[0];

        [ThreadStatic] static CodecReader spare;

        byte[] buffer;
        int position;
        int origin;
        // The end of the current item, and of the whole message.
        int end;
        int limit;
        int depth;
        int fieldStart;
        uint header;

        internal static CodecReader Take(byte[] data, int offset, int count)
        {
            CodecReader reader = spare ?? new CodecReader();
            spare = null;
            reader.buffer = data;
            reader.position = reader.origin = offset;
            reader.end = reader.limit = offset + count;
            reader.depth = 0;
            reader.header = 0;
            return reader;
        }

        internal void Recycle()
        {
            buffer = null;
            spare = this;
        }

        /// <summary>True when every byte of the message was read.</summary>
        internal bool AtEnd { get { return position == limit; } }

        // ---- field headers ----

        /// <summary>The next field header (field number and wire type), 0 at the end of the current item.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public uint ReadHeader()
        {
            int i = position;
            if (i >= end)
                return 0;
            fieldStart = i;
            uint b = buffer[i];
            if (b < 0x80 && b >= 8)
            {
                position = i + 1;
                header = b;
                return b;
            }
            return LongHeader();
        }

        uint LongHeader()
        {
            ulong value = LongVarint();
            if (value > uint.MaxValue)
                throw Failure(new ContractException("A field header does not fit in 32 bits"));
            header = (uint)value;
            if (header < 8)
                throw Failure(new ContractException("Field number 0 is not valid"));
            return header;
        }

        /// <summary>
        /// A field the contract does not declare, or declares with another wire type: kept, header and
        /// value as read, in the message's extension data.
        /// </summary>
        public void Unknown(uint fieldHeader, IExtensibleMessage message)
        {
            SkipValue(fieldHeader);
            IExtensionData extension = message.GetExtensionObject(true);
            Stream stream = extension.BeginAppend();
            bool commit = false;
            try
            {
                stream.Write(buffer, fieldStart, position - fieldStart);
                commit = true;
            }
            finally
            {
                extension.EndAppend(stream, commit);
            }
        }

        void SkipValue(uint fieldHeader)
        {
            switch (fieldHeader & 7)
            {
                case 0:
                    LongVarint();
                    return;
                case 1:
                    Take(8);
                    return;
                case 2:
                    Take(ReadLength());
                    return;
                case 5:
                    Take(4);
                    return;
                case 3:
                    SkipGroup(fieldHeader >> 3);
                    return;
                case 4:
                    throw Failure(new ContractException("An end-group marker without its group"));
                default:
                    throw Failure(new ContractException("Unexpected wire type " + (fieldHeader & 7)));
            }
        }

        void SkipGroup(uint field)
        {
            EnterDepth();
            while (true)
            {
                uint inner = ReadHeader();
                if (inner == 0)
                    throw Failure(EndOrOverrun());
                if ((inner & 7) == 4)
                {
                    if (inner >> 3 != field)
                        throw Failure(new ContractException("A group was closed by the end marker of another group"));
                    break;
                }
                SkipValue(inner);
            }
            depth--;
        }

        // ---- values ----

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public int ReadInt32()
        {
            int i = position;
            if (i < end)
            {
                uint b = buffer[i];
                if (b < 0x80)
                {
                    position = i + 1;
                    return (int)b;
                }
            }
            return LongInt32();
        }

        int LongInt32()
        {
            ulong value = LongVarint();
            // Positive values take up to five bytes, negative ones the ten of their 64-bit form.
            if ((value >> 32) != 0 && (value >> 32) != uint.MaxValue)
                throw Failure(new OverflowException("Varint does not fit in 32 bits"));
            return (int)value;
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public long ReadInt64()
        {
            int i = position;
            if (i < end)
            {
                uint b = buffer[i];
                if (b < 0x80)
                {
                    position = i + 1;
                    return b;
                }
            }
            return (long)LongVarint();
        }

        public bool ReadBool()
        {
            ulong value = position < end && buffer[position] < 0x80 ? buffer[position++] : LongVarint();
            if (value > 1)
                throw Failure(new ContractException("A boolean must be 0 or 1"));
            return value == 1;
        }

        public float ReadFloat()
        {
            int i = Take(4);
            byte[] bytes = buffer;
            return FloatBits.ToSingle(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | bytes[i + 3] << 24);
        }

        public double ReadDouble()
        {
            int i = Take(8);
            byte[] bytes = buffer;
            uint low = (uint)(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | bytes[i + 3] << 24);
            uint high = (uint)(bytes[i + 4] | bytes[i + 5] << 8 | bytes[i + 6] << 16 | bytes[i + 7] << 24);
            return BitConverter.Int64BitsToDouble((long)((ulong)high << 32 | low));
        }

        public string ReadString()
        {
            int length = ReadLength();
            if (length == 0)
                return "";
            int at = Take(length);
            return encoding.GetString(buffer, at, length);
        }

        public byte[] ReadBytes()
        {
            int length = ReadLength();
            if (length == 0)
                return emptyBytes;
            int at = Take(length);
            byte[] result = new byte[length];
            System.Buffer.BlockCopy(buffer, at, result, 0, length);
            return result;
        }

        // ---- nested items and packed blocks ----

        /// <summary>Enters a nested item; the answer goes to EndNested when its fields are read.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public int BeginNested()
        {
            EnterDepth();
            return BeginBlock();
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void EndNested(int outerEnd)
        {
            end = outerEnd;
            depth--;
        }

        /// <summary>Enters a packed block of values; the answer goes to EndBlock.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public int BeginBlock()
        {
            int length = ReadLength();
            if (length > end - position)
                throw Failure(EndOrOverrun(length));
            int outer = end;
            end = position + length;
            return outer;
        }

        /// <summary>Whether the packed block still has a value.</summary>
        public bool InBlock
        {
            [MethodImpl(MethodImplOptions.AggressiveInlining)]
            get { return position < end; }
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void EndBlock(int outerEnd) { end = outerEnd; }

        void EnterDepth()
        {
            if (depth >= WireReader.MaxDepth)
                throw Failure(new ContractException("Items nested deeper than " + WireReader.MaxDepth + " levels"));
            depth++;
        }

        // ---- internals ----

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        int ReadLength()
        {
            int i = position;
            if (i < end)
            {
                uint b = buffer[i];
                if (b < 0x80)
                {
                    position = i + 1;
                    return (int)b;
                }
            }
            ulong value = LongVarint();
            if (value > int.MaxValue)
                throw Failure(new ContractException("Negative length"));
            return (int)value;
        }

        /// <summary>Consumes count bytes of the current item and answers where they start.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        int Take(int count)
        {
            int i = position;
            if (count > end - i)
                throw Failure(EndOrOverrun(count));
            position = i + count;
            return i;
        }

        ulong LongVarint()
        {
            byte[] bytes = buffer;
            int i = position;
            ulong value = 0;
            for (int shift = 0; shift < 64; shift += 7)
            {
                if (i >= end)
                    throw Failure(EndOrOverrun(1));
                ulong b = bytes[i++];
                if (shift == 63 && b > 1)
                    throw Failure(new OverflowException("Varint does not fit in 64 bits"));
                value |= (b & 0x7F) << shift;
                if (b < 0x80)
                {
                    position = i;
                    return value;
                }
            }
            throw Failure(new OverflowException("Varint does not fit in 64 bits"));
        }

        // Past the end of the message the data ended early; inside it, the value overran its item.
        Exception EndOrOverrun(int count = 1)
        {
            if ((long)position + count > limit)
                return new EndOfStreamException("The data ended before the value was complete");
            return new ContractException("A value runs past the end of its enclosing item");
        }

        Exception Failure(Exception e)
        {
            e.Data[WireReader.ReaderStateKey] = "field " + (header >> 3) + ", wire type " + (header & 7)
                + ", position " + (position - origin) + ", depth " + depth;
            return e;
        }
    }
}
