using System;
using System.Collections.Generic;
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
        // Packed 32-bit integers are decoded in chunks of this many and added to their list a chunk at a time.
        const int PackedChunk = 256;
        readonly int[] intValues = new int[PackedChunk];
        readonly ValueBlock<int> intBlock = new ValueBlock<int>();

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
            // A group's inner headers move fieldStart: the field's own start is taken first.
            int start = fieldStart;
            SkipValue(fieldHeader);
            IExtensionData extension = message.GetExtensionObject(true);
            BufferedExtensionData buffered = extension as BufferedExtensionData;
            if (buffered != null)
            {
                buffered.Append(buffer, start, position - start);
                return;
            }
            Stream stream = extension.BeginAppend();
            bool commit = false;
            try
            {
                stream.Write(buffer, start, position - start);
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

        // A one-byte varint taken in place, or -1 when the value is longer or the item has ended.
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        int OneByte()
        {
            int i = position;
            if (i < end)
            {
                int b = buffer[i];
                if (b < 0x80)
                {
                    position = i + 1;
                    return b;
                }
            }
            return -1;
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public int ReadInt32()
        {
            int b = OneByte();
            return b >= 0 ? b : LongInt32();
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
            int b = OneByte();
            return b >= 0 ? b : (long)LongVarint();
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
            return AsciiText.IsAscii(buffer, at, length) ? AsciiText.Widen(buffer, at, length) : encoding.GetString(buffer, at, length);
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

        /// <summary>Adds the values of a packed block of 32-bit integers to list (the block's header is read).</summary>
        public void ReadPacked(List<int> list)
        {
            int stop = PackedBlockEnd();
            int[] values = intValues;
            while (position < stop)
            {
                int n = 0;
                byte[] bytes = buffer;
                int i = position;
                // Values of one and two bytes are taken here; longer ones by the checked decoder.
                while (i < stop && n < values.Length)
                {
                    uint b = bytes[i];
                    if (b < 0x80)
                    {
                        values[n++] = (int)b;
                        i++;
                    }
                    else if (i + 1 < stop && bytes[i + 1] < 0x80)
                    {
                        values[n++] = (int)(b & 0x7F | (uint)bytes[i + 1] << 7);
                        i += 2;
                    }
                    else
                    {
                        position = i;
                        values[n++] = PackedInt32(stop);
                        i = position;
                    }
                }
                position = i;
                intBlock.Fill(values, n);
                list.AddRange(intBlock);
            }
        }

        // Reads a packed block's length and answers where the block ends.
        int PackedBlockEnd()
        {
            int length = ReadLength();
            if (length > end - position)
                throw Failure(EndOrOverrun(length));
            return position + length;
        }

        // One 32-bit varint of a packed block ending at stop, checked against the block's end.
        int PackedInt32(int stop)
        {
            int outer = end;
            end = stop;
            int value = ReadInt32();
            end = outer;
            return value;
        }

        /// <summary>How many values the open packed block holds: its varints, or its values of fixedSize bytes.</summary>
        public int BlockValues(int fixedSize)
        {
            if (fixedSize > 0)
                return (end - position) / fixedSize;
            byte[] bytes = buffer;
            int count = 0;
            for (int i = position; i < end; i++)
            {
                if (bytes[i] < 0x80)
                    count++;
            }
            return count;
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
            int b = OneByte();
            if (b >= 0)
                return b;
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
            if (i < end && bytes[i] < 0x80)
            {
                position = i + 1;
                return bytes[i];
            }
            // Two bytes, the most common longer form, first.
            if (end - i >= 2 && bytes[i + 1] < 0x80)
            {
                position = i + 2;
                return (ulong)(bytes[i] & 0x7F) | (ulong)bytes[i + 1] << 7;
            }
            // Ten bytes at hand: no end check per byte.
            if (end - i >= 10)
            {
                ulong b = bytes[i];
                ulong result = b & 0x7F;
                for (int shift = 7; shift < 63; shift += 7)
                {
                    b = bytes[++i];
                    result |= (b & 0x7F) << shift;
                    if (b < 0x80)
                    {
                        position = i + 1;
                        return result;
                    }
                }
                b = bytes[++i];
                if (b <= 1)
                {
                    position = i + 1;
                    return result | b << 63;
                }
                i = position;
            }
            ulong value = 0;
            for (int shift = 0; shift < 64; shift += 7)
            {
                if (i >= end)
                    throw Failure(EndOrOverrun(i - position + 1));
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
