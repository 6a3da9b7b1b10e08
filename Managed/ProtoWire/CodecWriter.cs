using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;

namespace ProtoWire
{
    /// <summary>
    /// The output of the generated contract codecs: the encoding built in one growing byte array.
    /// The writes named after a value type do not check for room: the generated code reserves it
    /// once for a run of fixed-size fields (Reserve); texts, byte blocks, nested items and lists
    /// make room themselves.
    /// </summary>
    public sealed class CodecWriter
    {
        const int InitialSize = 1024;
        // A buffer grown past this for a large message is not kept for the next one.
        const int KeptSize = 64 * 1024;

        static readonly UTF8Encoding encoding = new UTF8Encoding(false, false);

        [ThreadStatic] static CodecWriter spare;

        byte[] buffer = new byte[InitialSize];
        int position;
        // Packed lists of 32-bit integers are copied out and written in chunks of this many values.
        const int PackedChunk = 256;
        readonly int[] intValues = new int[PackedChunk];

        /// <summary>An empty writer, reusing this thread's recycled one when there is one.</summary>
        internal static CodecWriter Take()
        {
            CodecWriter writer = spare;
            if (writer == null)
                return new CodecWriter();
            spare = null;
            writer.position = 0;
            return writer;
        }

        internal void Recycle()
        {
            if (buffer.Length > KeptSize)
                buffer = new byte[InitialSize];
            spare = this;
        }

        internal byte[] Buffer { get { return buffer; } }

        internal int Length { get { return position; } }

        /// <summary>Makes room for count more bytes.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void Reserve(int count)
        {
            if (buffer.Length - position < count)
                Grow(count);
        }

        void Grow(int count)
        {
            long needed = (long)position + count;
            if (needed > int.MaxValue)
                throw new ContractException("The message is too large to encode");
            long size = Math.Max(needed, 2L * buffer.Length);
            byte[] grown = new byte[(int)Math.Min(size, int.MaxValue)];
            System.Buffer.BlockCopy(buffer, 0, grown, 0, position);
            buffer = grown;
        }

        // ---- fixed-size values (room reserved by the caller) ----

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void Byte(byte value) { buffer[position++] = value; }

        /// <summary>A two-byte field header (fields 16 to 2047).</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void Bytes2(byte first, byte second)
        {
            byte[] bytes = buffer;
            int i = position;
            bytes[i] = first;
            bytes[i + 1] = second;
            position = i + 2;
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void Varint32(uint value) { Varint64(value); }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void Varint64(ulong value)
        {
            if (value < 0x80)
            {
                buffer[position++] = (byte)value;
                return;
            }
            LongVarint64(value);
        }

        void LongVarint64(ulong value)
        {
            byte[] bytes = buffer;
            int i = position;
            while (value >= 0x80)
            {
                bytes[i++] = (byte)(value | 0x80);
                value >>= 7;
            }
            bytes[i++] = (byte)value;
            position = i;
        }

        /// <summary>A 32-bit integer as a varint; a negative one takes ten bytes, as its 64-bit form.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void Int32(int value)
        {
            uint v = (uint)value;
            if (v < 0x80)
            {
                buffer[position++] = (byte)v;
                return;
            }
            if (v < 0x4000)
            {
                byte[] bytes = buffer;
                int i = position;
                bytes[i] = (byte)(v | 0x80);
                bytes[i + 1] = (byte)(v >> 7);
                position = i + 2;
                return;
            }
            LongVarint64((ulong)(long)value);
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void Int64(long value) { Varint64((ulong)value); }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void Bool(bool value) { buffer[position++] = value ? (byte)1 : (byte)0; }

        public void Float(float value) { Fixed32((uint)FloatBits.ToInt32(value)); }

        public void Double(double value)
        {
            ulong bits = (ulong)BitConverter.DoubleToInt64Bits(value);
            Fixed32((uint)bits);
            Fixed32((uint)(bits >> 32));
        }

        void Fixed32(uint bits)
        {
            byte[] bytes = buffer;
            int i = position;
            bytes[i] = (byte)bits;
            bytes[i + 1] = (byte)(bits >> 8);
            bytes[i + 2] = (byte)(bits >> 16);
            bytes[i + 3] = (byte)(bits >> 24);
            position = i + 4;
        }

        // ---- values that make their own room ----

        /// <summary>A text field: its header, its UTF-8 length and bytes.</summary>
        public void String(uint header, string text)
        {
            int count = text.Length;
            // Header, length and the longest encoding of the text; the length is one byte below 128.
            Reserve(10 + 3 * count);
            Varint32(header);
            if (count < 128)
            {
                // ASCII texts are copied character by character and the length byte is filled after.
                byte[] bytes = buffer;
                int at = position, i = at + 1, c = 0;
                for (; c < count; c++)
                {
                    char ch = text[c];
                    if (ch >= 0x80)
                        break;
                    bytes[i++] = (byte)ch;
                }
                if (c == count)
                {
                    bytes[at] = (byte)count;
                    position = i;
                    return;
                }
            }
            int length = encoding.GetByteCount(text);
            Varint32((uint)length);
            position += encoding.GetBytes(text, 0, count, buffer, position);
        }

        /// <summary>A byte block field: header, length and bytes.</summary>
        public void Bytes(uint header, byte[] data)
        {
            Reserve(10 + data.Length);
            Varint32(header);
            Varint32((uint)data.Length);
            System.Buffer.BlockCopy(data, 0, buffer, position, data.Length);
            position += data.Length;
        }

        /// <summary>
        /// Writes the header of a nested item or packed block and keeps one byte for its length;
        /// EndNested(the returned place) fills it in.
        /// </summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public int BeginNested(uint header)
        {
            Reserve(6);
            Varint32(header);
            return position++;
        }

        /// <summary>Fills in the length of the item begun at lengthAt, moving its bytes when the length needs more than one byte.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void EndNested(int lengthAt)
        {
            int length = position - lengthAt - 1;
            if (length < 0x80)
            {
                buffer[lengthAt] = (byte)length;
                return;
            }
            WideLength(lengthAt, length);
        }

        void WideLength(int lengthAt, int length)
        {
            int extra = VarintSize((uint)length) - 1;
            Reserve(extra);
            System.Buffer.BlockCopy(buffer, lengthAt + 1, buffer, lengthAt + 1 + extra, length);
            int saved = position + extra;
            position = lengthAt;
            Varint32((uint)length);
            position = saved;
        }

        static int VarintSize(uint value)
        {
            int size = 1;
            while (value >= 0x80)
            {
                value >>= 7;
                size++;
            }
            return size;
        }

        /// <summary>A packed block of 32-bit integers: header, length and the values (none for an empty list).</summary>
        public void Packed(uint header, List<int> list)
        {
            int count = list.Count;
            if (count == 0)
                return;
            int at = BeginNested(header);
            int[] values = intValues;
            for (int start = 0; start < count; start += values.Length)
            {
                int chunk = Math.Min(values.Length, count - start);
                list.CopyTo(start, values, 0, chunk);
                Reserve(10 * chunk);
                byte[] bytes = buffer;
                int i = position;
                for (int k = 0; k < chunk; k++)
                {
                    uint v = (uint)values[k];
                    if (v < 0x80)
                        bytes[i++] = (byte)v;
                    else if (v < 0x4000)
                    {
                        bytes[i] = (byte)(v | 0x80);
                        bytes[i + 1] = (byte)(v >> 7);
                        i += 2;
                    }
                    else
                    {
                        position = i;
                        LongVarint64((ulong)(long)(int)v);
                        i = position;
                    }
                }
                position = i;
            }
            EndNested(at);
        }

        /// <summary>A list item must not be null: the encoding has no way to say so.</summary>
        public static ContractException NullItemError(string list)
        {
            return new ContractException("An item of the list " + list + " is null");
        }

        /// <summary>Writes back the undeclared fields the message kept from its last read.</summary>
        public void Extension(IExtensibleMessage message)
        {
            IExtensionData extension = message.GetExtensionObject(false);
            if (extension == null || extension.GetLength() == 0)
                return;
            Stream stream = extension.BeginQuery();
            try
            {
                int read;
                do
                {
                    Reserve(256);
                    read = stream.Read(buffer, position, buffer.Length - position);
                    if (read > 0)
                        position += read;
                } while (read > 0);
            }
            finally
            {
                extension.EndQuery(stream);
            }
        }
    }
}
