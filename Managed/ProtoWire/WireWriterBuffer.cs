using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace ProtoWire
{
    // The encodings the writer puts into its buffer (headers, varints, packed varints, zigzag and
    // fixed values), the buffer's space and flushes, and the errors of a wrong wire type or an
    // unmapped enumeration value.
    public sealed partial class WireWriter
    {
        internal static void EmitHeader(int fieldNumber, WireType type, WireWriter writer)
        {
            WriteVarint32((uint)(fieldNumber << 3) | ((uint)type & 7), writer);
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        internal static void WriteVarint32(uint value, WireWriter writer)
        {
            byte[] buffer = writer.buffer;
            int start = writer.bufferIndex, i = start;
            if (buffer.Length - i < 5)
            {
                EnsureSpace(5, writer);
                buffer = writer.buffer;
                start = writer.bufferIndex;
                i = start;
            }
            else if (value < 0x80)
            {
                buffer[i] = (byte)value;
                writer.bufferIndex = i + 1;
                writer.position++;
                return;
            }
            while (value > 0x7F)
            {
                buffer[i++] = (byte)(value | 0x80);
                value >>= 7;
            }
            buffer[i++] = (byte)value;
            writer.position += i - start;
            writer.bufferIndex = i;
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        internal static void WriteVarint64(ulong value, WireWriter writer)
        {
            if (writer.buffer.Length - writer.bufferIndex < 10)
                EnsureSpace(10, writer);
            int start = writer.bufferIndex;
            int end = StoreVarint64(value, writer.buffer, start);
            writer.position += end - start;
            writer.bufferIndex = end;
        }

        /// <summary>Stores value as a varint at index (room known to be there); the index after it.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        static int StoreVarint64(ulong value, byte[] buffer, int index)
        {
            while (value > 0x7F)
            {
                buffer[index++] = (byte)(value | 0x80);
                value >>= 7;
            }
            buffer[index++] = (byte)value;
            return index;
        }

        // The array behind a List of 32-bit integers; null where it cannot be read (the items are then copied out).
        static readonly Func<List<int>, int[]> int32Storage = CompiledAccess.ListStorage<int>();

        // Packed varints are written a chunk of this many at a time, the space for the longest made once per chunk.
        const int PackedChunk = 256;

        /// <summary>Writes items as the varints of the open packed block, read from the list's own array.</summary>
        internal static void EncodePackedInt32(List<int> items, WireWriter writer)
        {
            int count = items.Count;
            int[] values = int32Storage != null ? int32Storage(items) : items.ToArray();
            for (int from = 0; from < count; from += PackedChunk)
            {
                int end = Math.Min(count, from + PackedChunk);
                EnsureSpace(10 * (end - from), writer);
                byte[] buffer = writer.buffer;
                int start = writer.bufferIndex;
                int at = StorePackedVarints(values, from, end, buffer, start);
                writer.position += at - start;
                writer.bufferIndex = at;
            }
            writer.wireType = WireType.None;
        }

        // Stores values[from, end) as varints from buffer[at] on (room known to be there); the index after them.
        static int StorePackedVarints(int[] values, int from, int end, byte[] buffer, int at)
        {
            for (int i = from; i < end; i++)
            {
                // Values of one and two bytes (the usual ones) are stored straight.
                uint value = (uint)values[i];
                if (value < 0x80)
                {
                    buffer[at++] = (byte)value;
                }
                else if (value < 0x4000)
                {
                    buffer[at] = (byte)(value | 0x80);
                    buffer[at + 1] = (byte)(value >> 7);
                    at += 2;
                }
                else
                {
                    at = (int)value < 0 ? StoreNegativeVarint((int)value, buffer, at) : StoreVarint(value, buffer, at);
                }
            }
            return at;
        }

        // A negative value takes the ten bytes of its 64-bit two's-complement varint.
        static void WriteNegativeVarint(long value, WireWriter writer)
        {
            EnsureSpace(10, writer);
            writer.bufferIndex = StoreNegativeVarint(value, writer.buffer, writer.bufferIndex);
            writer.position += 10;
        }

        /// <summary>Stores value as a varint at index (room known to be there); the index after it.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        static int StoreVarint(uint value, byte[] buffer, int index)
        {
            while (value > 0x7F)
            {
                buffer[index++] = (byte)(value | 0x80);
                value >>= 7;
            }
            buffer[index++] = (byte)value;
            return index;
        }

        // A negative value's ten bytes: nine of seven bits each with the continuation bit, then the sign.
        static unsafe int StoreNegativeVarint(long value, byte[] buffer, int index)
        {
            ulong bits = (ulong)value;
            fixed (byte* to = &buffer[index + 9])
            {
                to[-9] = (byte)(bits | 0x80);
                to[-8] = (byte)(bits >> 7 | 0x80);
                to[-7] = (byte)(bits >> 14 | 0x80);
                to[-6] = (byte)(bits >> 21 | 0x80);
                to[-5] = (byte)(bits >> 28 | 0x80);
                to[-4] = (byte)(bits >> 35 | 0x80);
                to[-3] = (byte)(bits >> 42 | 0x80);
                to[-2] = (byte)(bits >> 49 | 0x80);
                to[-1] = (byte)(bits >> 56 | 0x80);
                to[0] = 0x01;
            }
            return index + 10;
        }

        internal static uint ZigZagEncode32(int value) { return (uint)((value << 1) ^ (value >> 31)); }

        internal static ulong ZigZagEncode64(long value) { return (ulong)((value << 1) ^ (value >> 63)); }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        internal static void StoreInt32LittleEndian(int value, byte[] buffer, int index)
        {
            buffer[index] = (byte)value;
            buffer[index + 1] = (byte)(value >> 8);
            buffer[index + 2] = (byte)(value >> 16);
            buffer[index + 3] = (byte)(value >> 24);
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        static void WriteFixed32(uint value, WireWriter writer)
        {
            EnsureSpace(4, writer);
            StoreInt32LittleEndian((int)value, writer.buffer, writer.bufferIndex);
            Advance(4, writer);
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        static void WriteFixed64(ulong value, WireWriter writer)
        {
            EnsureSpace(8, writer);
            StoreInt64LittleEndian(value, writer.buffer, writer.bufferIndex);
            Advance(8, writer);
        }

        // Eight bytes, least significant first: one store on a little-endian machine.
        static unsafe void StoreInt64LittleEndian(ulong value, byte[] buffer, int index)
        {
            if (!BitConverter.IsLittleEndian || (uint)index > (uint)(buffer.Length - 8))
            {
                StoreInt32LittleEndian((int)value, buffer, index);
                StoreInt32LittleEndian((int)(value >> 32), buffer, index + 4);
                return;
            }
            fixed (byte* to = &buffer[index])
                *(ulong*)to = value;
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        static int VarintSize(uint value)
        {
            int size = 1;
            while (value > 0x7F)
            {
                value >>= 7;
                size++;
            }
            return size;
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        internal static void EnsureSpace(int count, WireWriter writer)
        {
            if (writer.buffer.Length - writer.bufferIndex < count)
                MakeSpace(count, writer);
        }

        static void MakeSpace(int count, WireWriter writer)
        {
            if (writer.flushLock == 0)
            {
                Flush(writer);
                if (writer.buffer.Length - writer.bufferIndex >= count)
                    return;
            }
            ScratchBufferPool.ResizeAndFlushLeft(ref writer.buffer, writer.bufferIndex + count, 0, writer.bufferIndex);
        }

        internal static void Flush(WireWriter writer)
        {
            if (writer.flushLock == 0 && writer.bufferIndex != 0)
            {
                writer.destination.Write(writer.buffer, 0, writer.bufferIndex);
                writer.bufferIndex = 0;
            }
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        internal static void Advance(int count, WireWriter writer)
        {
            writer.bufferIndex += count;
            writer.position += count;
            writer.wireType = WireType.None;
        }

        // ---- errors ----

        public static ContractException WrongWireTypeError(WireWriter writer)
        {
            return new ContractException("Unexpected wire type " + writer.wireType
                + " at position " + writer.position);
        }

        public static void UnmappedEnumValueError(WireWriter writer, object value)
        {
            throw new ContractException("The enumeration value "
                + (value == null ? "(null)" : value.GetType().FullName + "." + value) + " has no wire value");
        }
    }
}
