using System;
using System.IO;
using System.Runtime.CompilerServices;

namespace ProtoWire
{
    // The reader's buffer: filling it from the stream within the item's limit, consuming it, fixed
    // values and varints read from it.
    public sealed partial class WireReader
    {
        void EnsureBuffered(int count, bool strict)
        {
            if (count > buffer.Length)
            {
                ScratchBufferPool.ResizeAndFlushLeft(ref buffer, count, bufferIndex, available);
                bufferIndex = 0;
            }
            else if (bufferIndex + count >= buffer.Length)
            {
                Buffer.BlockCopy(buffer, bufferIndex, buffer, 0, available);
                bufferIndex = 0;
            }
            count -= available;
            int writeIndex = bufferIndex + available;
            int room = buffer.Length - writeIndex;
            if (isFixedLength && room > dataRemaining)
                room = dataRemaining;
            while (count > 0 && room > 0)
            {
                int read = source.Read(buffer, writeIndex, room);
                if (read <= 0)
                    break;
                available += read;
                count -= read;
                room -= read;
                writeIndex += read;
                if (isFixedLength)
                    dataRemaining -= read;
            }
            if (strict && count > 0)
                throw EndOfDataError(this);
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        void Consume(int count)
        {
            bufferIndex += count;
            available -= count;
            position += count;
        }

        /// <summary>
        /// Refuses a length from the wire that cannot be there: past the enclosing item, past a fixed
        /// length, or past the end of a seekable stream. False when the stream cannot tell how much it
        /// holds and the length exceeds the buffer, so the caller must read without trusting it.
        /// </summary>
        bool CheckLengthFits(int length)
        {
            if ((long)position + length > blockEnd)
                throw FormatError("A length runs past the end of its enclosing item", this);
            if (length <= available)
                return true;
            long rest = (long)length - available;
            if (isFixedLength && rest > dataRemaining)
                throw EndOfDataError(this);
            if (!source.CanSeek)
                return length <= buffer.Length;
            if (rest > source.Length - source.Position)
                throw EndOfDataError(this);
            return true;
        }

        /// <summary>Reads length bytes whose presence is unknown; storage grows only with the bytes that arrive.</summary>
        byte[] ReadBlockOfUnknownStream(int length)
        {
            byte[] result = new byte[Math.Min(length, 4 * ScratchBufferPool.BufferSize)];
            int filled = 0;
            while (filled < length)
            {
                if (available == 0)
                    EnsureBuffered(Math.Min(length - filled, buffer.Length), true);
                int take = Math.Min(available, length - filled);
                if (filled + take > result.Length)
                {
                    byte[] grown = new byte[(int)Math.Min(length, Math.Max(2L * result.Length, filled + take))];
                    Buffer.BlockCopy(result, 0, grown, 0, filled);
                    result = grown;
                }
                Buffer.BlockCopy(buffer, bufferIndex, result, filled, take);
                filled += take;
                Consume(take);
            }
            return result;
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        uint ReadFixed32()
        {
            if (available < 4)
                EnsureBuffered(4, true);
            int i = bufferIndex;
            uint value = (uint)(buffer[i] | buffer[i + 1] << 8 | buffer[i + 2] << 16 | buffer[i + 3] << 24);
            Consume(4);
            return value;
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        ulong ReadFixed64()
        {
            if (available < 8)
                EnsureBuffered(8, true);
            int i = bufferIndex;
            uint low = (uint)(buffer[i] | buffer[i + 1] << 8 | buffer[i + 2] << 16 | buffer[i + 3] << 24);
            uint high = (uint)(buffer[i + 4] | buffer[i + 5] << 8 | buffer[i + 6] << 16 | buffer[i + 7] << 24);
            Consume(8);
            return (ulong)high << 32 | low;
        }

        void TakeFixed(int count)
        {
            if (available < count)
                EnsureBuffered(count, true);
            Consume(count);
        }

        // ---- varints ----

        /// <summary>Decodes a 32-bit varint without consuming it; 0 bytes when no data is left.</summary>
        int PeekVarint32(bool trimNegative, out uint value)
        {
            // Most headers and small values are one byte: no refill is needed to know that.
            if (available > 0 && buffer[bufferIndex] < 0x80)
            {
                value = buffer[bufferIndex];
                return 1;
            }
            if (available < 10)
                EnsureBuffered(10, false);
            value = 0;
            if (available == 0)
                return 0;
            int i = bufferIndex;
            uint result = 0;
            for (int n = 0; n < 4; n++)
            {
                if (n >= available)
                    throw EndOfDataError(this);
                uint b = buffer[i + n];
                result |= (b & 0x7F) << (7 * n);
                if ((b & 0x80) == 0)
                {
                    value = result;
                    return n + 1;
                }
            }
            if (available < 5)
                throw EndOfDataError(this);
            uint fifth = buffer[i + 4];
            result |= fifth << 28;
            value = result;
            if ((fifth & 0xF0) == 0)
                return 5;
            if (trimNegative && (fifth & 0xF0) == 0xF0 && available >= 10
                && buffer[i + 5] == 0xFF && buffer[i + 6] == 0xFF && buffer[i + 7] == 0xFF && buffer[i + 8] == 0xFF
                && buffer[i + 9] == 0x01)
                return 10;
            throw AttachPositionInfo(new OverflowException("Varint does not fit in 32 bits"), this);
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        uint ReadVarint32(bool trimNegative)
        {
            uint value;
            if (available > 0 && (value = buffer[bufferIndex]) < 0x80)
            {
                bufferIndex++;
                available--;
                position++;
                return value;
            }
            // Up to four bytes straight from the buffer when they are all there; longer forms and
            // the end of the data take the checked decoder.
            if (available >= 5)
            {
                byte[] bytes = buffer;
                int i = bufferIndex;
                uint result = (uint)bytes[i] & 0x7F;
                for (int n = 1; n < 4; n++)
                {
                    uint b = bytes[i + n];
                    result |= (b & 0x7F) << (7 * n);
                    if (b < 0x80)
                    {
                        Consume(n + 1);
                        return result;
                    }
                }
            }
            int used = PeekVarint32(trimNegative, out value);
            if (used == 0)
                throw EndOfDataError(this);
            Consume(used);
            return value;
        }

        bool TryReadVarint32(out uint value)
        {
            int used = PeekVarint32(false, out value);
            if (used == 0)
                return false;
            Consume(used);
            return true;
        }

        /// <summary>A length from the wire: a 32-bit varint that must fit a signed 32-bit count.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        int ReadLength()
        {
            uint length = ReadVarint32(false);
            if (length > int.MaxValue)
                throw FormatError("Negative length", this);
            return (int)length;
        }

        int PeekVarint64(out ulong value)
        {
            if (available > 0 && buffer[bufferIndex] < 0x80)
            {
                value = buffer[bufferIndex];
                return 1;
            }
            if (available < 10)
                EnsureBuffered(10, false);
            value = 0;
            if (available == 0)
                return 0;
            int i = bufferIndex;
            ulong result = 0;
            for (int n = 0; n < 9; n++)
            {
                if (n >= available)
                    throw EndOfDataError(this);
                ulong b = buffer[i + n];
                result |= (b & 0x7F) << (7 * n);
                if ((b & 0x80) == 0)
                {
                    value = result;
                    return n + 1;
                }
            }
            if (available < 10)
                throw EndOfDataError(this);
            uint tenth = buffer[i + 9];
            if ((tenth & 0xFE) != 0)
                throw AttachPositionInfo(new OverflowException("Varint does not fit in 64 bits"), this);
            value = result | (ulong)tenth << 63;
            return 10;
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        ulong ReadVarint64()
        {
            ulong value;
            if (available > 0 && (value = buffer[bufferIndex]) < 0x80)
            {
                bufferIndex++;
                available--;
                position++;
                return value;
            }
            // Straight from the buffer when ten bytes are there (see ReadVarint32); a tenth byte
            // above 1 overflows and takes the checked decoder, which reports it.
            if (available >= 10)
            {
                byte[] bytes = buffer;
                int i = bufferIndex;
                ulong result = (ulong)bytes[i] & 0x7F;
                for (int n = 1; n < 9; n++)
                {
                    ulong b = bytes[i + n];
                    result |= (b & 0x7F) << (7 * n);
                    if (b < 0x80)
                    {
                        Consume(n + 1);
                        return result;
                    }
                }
                uint tenth = bytes[i + 9];
                if (tenth <= 1)
                {
                    Consume(10);
                    return result | (ulong)tenth << 63;
                }
            }
            int used = PeekVarint64(out value);
            if (used == 0)
                throw EndOfDataError(this);
            Consume(used);
            return value;
        }

        static int ZigZagDecode32(uint v) { return (int)(v >> 1) ^ -(int)(v & 1); }

        static long ZigZagDecode64(ulong v) { return (long)(v >> 1) ^ -(long)(v & 1); }
    }
}
