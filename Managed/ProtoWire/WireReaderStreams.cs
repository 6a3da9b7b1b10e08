using System;
using System.IO;

namespace ProtoWire
{
    // Functions on a bare stream (no reader state): length prefixes of items in a stream of items,
    // varints, exact byte counts and skipping.
    public sealed partial class WireReader
    {
        public static int DecodeLengthPrefix(Stream source, bool expectHeader, LengthPrefixStyle style, out int fieldNumber)
        {
            int bytesRead;
            return DecodeLengthPrefix(source, expectHeader, style, out fieldNumber, out bytesRead);
        }

        /// <summary>
        /// The length of the next item; -1 (with bytesRead 0) when the stream ends before a prefix.
        /// A length that does not fit a signed 32-bit count is a format error, never an end.
        /// </summary>
        public static int DecodeLengthPrefix(Stream source, bool expectHeader, LengthPrefixStyle style,
            out int fieldNumber, out int bytesRead)
        {
            fieldNumber = 0;
            switch (style)
            {
                case LengthPrefixStyle.None:
                    bytesRead = 0;
                    return int.MaxValue;
                case LengthPrefixStyle.Varint:
                    uint value;
                    if (expectHeader)
                    {
                        int headerBytes = TryReadStreamVarint32(source, out value);
                        if (headerBytes == 0)
                        {
                            bytesRead = 0;
                            return -1;
                        }
                        if ((WireType)(value & 7) != WireType.LengthDelimited)
                            throw new InvalidOperationException("A length prefix header must be length-delimited");
                        fieldNumber = (int)(value >> 3);
                        int lengthBytes = TryReadStreamVarint32(source, out value);
                        if (lengthBytes == 0)
                            throw EndOfDataError(null);
                        bytesRead = headerBytes + lengthBytes;
                    }
                    else
                    {
                        bytesRead = TryReadStreamVarint32(source, out value);
                    }
                    if (value > int.MaxValue)
                        throw new ContractException("Negative length prefix " + (int)value);
                    return (int)value;
                case LengthPrefixStyle.Int32LittleEndian:
                case LengthPrefixStyle.Int32BigEndian:
                    int first = source.ReadByte();
                    if (first < 0)
                    {
                        bytesRead = 0;
                        return -1;
                    }
                    int b1 = ReadStreamByte(source), b2 = ReadStreamByte(source), b3 = ReadStreamByte(source);
                    bytesRead = 4;
                    int length = style == LengthPrefixStyle.Int32LittleEndian
                        ? first | b1 << 8 | b2 << 16 | b3 << 24
                        : first << 24 | b1 << 16 | b2 << 8 | b3;
                    if (length < 0)
                        throw new ContractException("Negative length prefix " + length);
                    return length;
                default:
                    throw new ArgumentOutOfRangeException("style");
            }
        }

        /// <summary>Reads a varint of up to five bytes; returns the bytes used, 0 when the stream was at its end.</summary>
        public static int TryReadStreamVarint32(Stream source, out uint value)
        {
            value = 0;
            int b = source.ReadByte();
            if (b < 0)
                return 0;
            value = (uint)b & 0x7F;
            int used = 1;
            while ((b & 0x80) != 0)
            {
                b = ReadStreamByte(source);
                if (used == 4)
                {
                    if ((b & 0xF0) != 0)
                        throw new OverflowException("Varint does not fit in 32 bits");
                    value |= (uint)b << 28;
                    return 5;
                }
                value |= ((uint)b & 0x7F) << (7 * used);
                used++;
            }
            return used;
        }

        public static uint ReadStreamVarint32(Stream source)
        {
            uint value;
            if (TryReadStreamVarint32(source, out value) == 0)
                throw EndOfDataError(null);
            return value;
        }

        public static int ReadStreamByte(Stream source)
        {
            int b = source.ReadByte();
            if (b < 0)
                throw EndOfDataError(null);
            return b;
        }

        public static int ReadStreamInt32LittleEndian(Stream source)
        {
            int b0 = ReadStreamByte(source), b1 = ReadStreamByte(source), b2 = ReadStreamByte(source), b3 = ReadStreamByte(source);
            return b0 | b1 << 8 | b2 << 16 | b3 << 24;
        }

        public static int ReadStreamInt32BigEndian(Stream source)
        {
            int b0 = ReadStreamByte(source), b1 = ReadStreamByte(source), b2 = ReadStreamByte(source), b3 = ReadStreamByte(source);
            return b0 << 24 | b1 << 16 | b2 << 8 | b3;
        }

        public static void ReadStreamBytesInto(Stream source, byte[] buffer, int offset, int count)
        {
            if (source == null)
                throw new ArgumentNullException("source");
            if (count < 0)
                throw new ArgumentOutOfRangeException("count");
            while (count > 0)
            {
                int read = source.Read(buffer, offset, count);
                if (read <= 0)
                    throw EndOfDataError(null);
                offset += read;
                count -= read;
            }
        }

        public static byte[] ReadStreamBytes(Stream source, int count) { return ReadExactBytes(source, count); }

        /// <summary>
        /// Exactly length bytes. A seekable stream must hold them before anything is allocated; from any
        /// other stream the array grows with the bytes that arrive.
        /// </summary>
        public static byte[] ReadExactBytes(Stream source, int length)
        {
            if (source == null)
                throw new ArgumentNullException("source");
            if (length < 0)
                throw new ArgumentOutOfRangeException("length");
            if (source.CanSeek && length > source.Length - source.Position)
                throw EndOfDataError(null);
            if (source.CanSeek || length <= 4 * ScratchBufferPool.BufferSize)
            {
                byte[] result = new byte[length];
                ReadStreamBytesInto(source, result, 0, length);
                return result;
            }
            using (MemoryStream gathered = new MemoryStream())
            {
                byte[] chunk = ScratchBufferPool.GetBuffer();
                try
                {
                    int remaining = length;
                    while (remaining > 0)
                    {
                        int read = source.Read(chunk, 0, Math.Min(remaining, chunk.Length));
                        if (read <= 0)
                            throw EndOfDataError(null);
                        gathered.Write(chunk, 0, read);
                        remaining -= read;
                    }
                }
                finally
                {
                    ScratchBufferPool.ReleaseBuffer(ref chunk);
                }
                return gathered.ToArray();
            }
        }

        public static string ReadStreamString(Stream source, int length)
        {
            return encoding.GetString(ReadExactBytes(source, length));
        }

        /// <summary>Moves past count bytes; the stream ending first is the end-of-data error.</summary>
        public static void SkipStreamBytes(Stream source, int count, byte[] buffer)
        {
            if (source.CanSeek)
            {
                if (count > source.Length - source.Position)
                    throw EndOfDataError(null);
                source.Seek(count, SeekOrigin.Current);
                return;
            }
            bool borrowed = buffer == null;
            if (borrowed)
                buffer = ScratchBufferPool.GetBuffer();
            try
            {
                while (count > 0)
                {
                    int read = source.Read(buffer, 0, Math.Min(count, buffer.Length));
                    if (read <= 0)
                        throw EndOfDataError(null);
                    count -= read;
                }
            }
            finally
            {
                if (borrowed)
                    ScratchBufferPool.ReleaseBuffer(ref buffer);
            }
        }
    }
}
