// Builds the byte image of each outgoing frame in one reused stream; each finished frame is a new
// array. Not re-entrant: the connection builds frames under its send-queue lock.
using System;
using System.IO;

namespace GameScripts.Net
{
    public class NetFrameWriter
    {
        readonly MemoryStream stream = new MemoryStream();
        readonly byte[] extra = new byte[4];

        // 8 + body length, the type and four zero bytes, big-endian; then the body's valid bytes.
        public byte[] BuildFrame(int messageType, MemoryStream body)
        {
            stream.SetLength(0);
            int bodyLength = body != null ? (int)body.Length : 0;
            WriteBigEndian(4 + 4 + bodyLength);
            WriteBigEndian(messageType);
            stream.Write(extra, 0, 4);
            if (body != null)
            {
                // The valid bytes from the first, whatever the body's position.
                ArraySegment<byte> bytes;
                if (body.TryGetBuffer(out bytes))
                    stream.Write(bytes.Array, bytes.Offset, bodyLength);
                else
                    stream.Write(body.ToArray(), 0, bodyLength);
            }
            return stream.ToArray();
        }

        // The first word little-endian, then the payload.
        public byte[] BuildRawBody(int first, byte[] payload)
        {
            stream.SetLength(0);
            stream.WriteByte((byte)first);
            stream.WriteByte((byte)(first >> 8));
            stream.WriteByte((byte)(first >> 16));
            stream.WriteByte((byte)(first >> 24));
            if (payload != null)
                stream.Write(payload, 0, payload.Length);
            return stream.ToArray();
        }

        public void Clear() { stream.SetLength(0); }

        void WriteBigEndian(int value)
        {
            stream.WriteByte((byte)(value >> 24));
            stream.WriteByte((byte)(value >> 16));
            stream.WriteByte((byte)(value >> 8));
            stream.WriteByte((byte)value);
        }
    }
}
