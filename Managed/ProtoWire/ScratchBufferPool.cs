using System;
using System.Threading;

namespace ProtoWire
{
    /// <summary>
    /// Lock-free pool of the 1024-byte working buffers shared by readers and writers. Each slot is
    /// only touched by atomic exchange, so one pooled buffer goes to at most one taker.
    /// </summary>
    public static class ScratchBufferPool
    {
        public const int BufferSize = 1024;
        const int SlotCount = 20;

        static readonly object[] slots = new object[SlotCount];

        public static byte[] GetBuffer()
        {
            for (int i = 0; i < slots.Length; i++)
            {
                object taken = Interlocked.Exchange(ref slots[i], null);
                if (taken != null)
                    return (byte[])taken;
            }
            return new byte[BufferSize];
        }

        public static void ReleaseBuffer(ref byte[] buffer)
        {
            if (buffer == null)
                return;
            if (buffer.Length == BufferSize)
            {
                for (int i = 0; i < slots.Length; i++)
                    if (Interlocked.CompareExchange(ref slots[i], buffer, null) == null)
                        break;
            }
            buffer = null;
        }

        /// <summary>Replaces buffer by one of max(2 * length, atLeast) bytes holding the given range at its start.</summary>
        public static void ResizeAndFlushLeft(ref byte[] buffer, int atLeast, int copyFromIndex, int copyCount)
        {
            long doubled = 2L * buffer.Length;
            int size = doubled > atLeast && doubled <= int.MaxValue ? (int)doubled : atLeast;
            byte[] grown = new byte[size];
            if (copyCount > 0)
                Buffer.BlockCopy(buffer, copyFromIndex, grown, 0, copyCount);
            if (buffer.Length == BufferSize)
                ReleaseBuffer(ref buffer);
            buffer = grown;
        }

        public static void Flush()
        {
            for (int i = 0; i < slots.Length; i++)
                Interlocked.Exchange(ref slots[i], null);
        }
    }
}
