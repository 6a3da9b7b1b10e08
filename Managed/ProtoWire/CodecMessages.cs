using System;
using System.IO;

namespace ProtoWire
{
    /// <summary>Whole messages of contracts with a generated codec, to and from streams.</summary>
    static class CodecMessages
    {
        // A buffer grown past this for a large message is not kept for the next one.
        const int KeptInputSize = 64 * 1024;

        [ThreadStatic] static byte[] spareInput;

        internal static void Write<T>(Stream destination, T message, ContractCodec<T> codec)
        {
            if (destination == null)
                throw new ArgumentNullException("destination");
            CodecWriter writer = CodecWriter.Take();
            try
            {
                codec.Write(message, writer);
                destination.Write(writer.Buffer, 0, writer.Length);
            }
            finally
            {
                writer.Recycle();
            }
        }

        /// <summary>Reads the rest of the stream as one message into message (a new one when null).</summary>
        internal static T Read<T>(Stream source, T message, ContractCodec<T> codec)
        {
            if (source == null)
                throw new ArgumentNullException("source");
            byte[] data;
            int offset, count;
            bool owned = false;
            MemoryStream memory = source as MemoryStream;
            ArraySegment<byte> segment;
            if (memory != null && memory.TryGetBuffer(out segment))
            {
                // The stream's own bytes, read in place.
                long start = memory.Position;
                count = (int)Math.Max(0, memory.Length - start);
                offset = segment.Offset + (int)Math.Min(start, memory.Length);
                data = segment.Array;
                memory.Position = Math.Max(start, memory.Length);
            }
            else
            {
                data = ReadRest(source, out count);
                offset = 0;
                owned = true;
            }
            CodecReader reader = CodecReader.Take(data, offset, count);
            try
            {
                return codec.Read(reader, message);
            }
            finally
            {
                reader.Recycle();
                if (owned && data.Length <= KeptInputSize)
                    spareInput = data;
            }
        }

        // The stream's remaining bytes in this thread's input buffer; it grows only with bytes that arrive.
        static byte[] ReadRest(Stream source, out int count)
        {
            byte[] data = spareInput ?? new byte[1024];
            spareInput = null;
            if (source.CanSeek)
            {
                long rest = source.Length - source.Position;
                if (rest > int.MaxValue)
                    throw new ContractException("The message is too large to read");
                if (rest > data.Length)
                    data = new byte[(int)rest];
            }
            count = 0;
            int read;
            while ((read = source.Read(data, count, data.Length - count)) > 0)
            {
                count += read;
                if (count == data.Length)
                {
                    if (data.Length == int.MaxValue)
                        throw new ContractException("The message is too large to read");
                    byte[] grown = new byte[(int)Math.Min(2L * data.Length, int.MaxValue)];
                    Buffer.BlockCopy(data, 0, grown, 0, count);
                    data = grown;
                }
            }
            return data;
        }
    }
}
