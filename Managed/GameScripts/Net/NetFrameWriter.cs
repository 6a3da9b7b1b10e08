// Builds the byte image of each outgoing frame: one new array of the frame's exact size per frame,
// the header written in place and the body copied once. Keeps no state between frames.
using System;
using System.IO;

namespace GameScripts.Net
{
    public class NetFrameWriter
    {
        public const int HeaderLength = 12;

        // 8 + body length, the type and four zero bytes, big-endian; then the body's valid bytes
        // from its first, whatever the body's position.
        public byte[] BuildFrame(int messageType, MemoryStream body)
        {
            int bodyLength = body != null ? (int)body.Length : 0;
            var frame = new byte[HeaderLength + bodyLength];
            WriteBigEndian(frame, 0, 4 + 4 + bodyLength);
            WriteBigEndian(frame, 4, messageType);
            if (bodyLength > 0)
            {
                ArraySegment<byte> bytes;
                if (body.TryGetBuffer(out bytes))
                    Buffer.BlockCopy(bytes.Array, bytes.Offset, frame, HeaderLength, bodyLength);
                else
                    Buffer.BlockCopy(body.ToArray(), 0, frame, HeaderLength, bodyLength);
            }
            return frame;
        }

        // The first word little-endian, then the payload.
        public byte[] BuildRawBody(int first, byte[] payload)
        {
            int payloadLength = payload != null ? payload.Length : 0;
            var body = new byte[4 + payloadLength];
            body[0] = (byte)first;
            body[1] = (byte)(first >> 8);
            body[2] = (byte)(first >> 16);
            body[3] = (byte)(first >> 24);
            if (payloadLength > 0)
                Buffer.BlockCopy(payload, 0, body, 4, payloadLength);
            return body;
        }

        static void WriteBigEndian(byte[] frame, int at, int value)
        {
            frame[at] = (byte)(value >> 24);
            frame[at + 1] = (byte)(value >> 16);
            frame[at + 2] = (byte)(value >> 8);
            frame[at + 3] = (byte)value;
        }
    }
}
