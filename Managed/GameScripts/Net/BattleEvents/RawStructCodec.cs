// Battle events travel as fixed-layout byte records: fields in declaration order without padding,
// little-endian int32, int64 and float32, bool32 (4 bytes, any non-zero value true), text[N] (UTF-8
// up to the first zero byte, at most N - 1 bytes written, cut on a character boundary) and the
// nested 12-byte vector and 24-byte status-effect records. RawStructCodec converts explicitly
// between a structure and its wire bytes; nothing goes through runtime marshalling.
using System;
using System.IO;
using System.Runtime.InteropServices;
using System.Text;

namespace GameScripts.Net
{
    // The battle-event structures (the UnSafe family, UnSafe*_kx) read and write their own fields.
    public interface IRawStruct
    {
        int WireSize { get; }
        void Read(ref RawReader reader);
        void Write(ref RawWriter writer);
    }

    [StructLayout(LayoutKind.Explicit)]
    struct FloatBits
    {
        [FieldOffset(0)] public int bits;
        [FieldOffset(0)] public float value;
    }

    public struct RawReader
    {
        readonly byte[] bytes;
        int at;

        public RawReader(byte[] bytes) { this.bytes = bytes; at = 0; }

        public int Int32()
        {
            int v = bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24);
            at += 4;
            return v;
        }

        public long Int64()
        {
            long low = (uint)Int32();
            return low | ((long)Int32() << 32);
        }

        public float Float32() { return new FloatBits { bits = Int32() }.value; }
        public bool Bool32() { return Int32() != 0; }
        public UnSafeVector_kx Vector() { return new UnSafeVector_kx { x = Float32(), y = Float32(), z = Float32() }; }

        public UnSafeBuffer_kx Buffer()
        {
            return new UnSafeBuffer_kx
            {
                value0 = Int32(), value1 = Int32(), value2 = Int32(), value3 = Int32(), value4 = Int32(), value5 = Int32()
            };
        }

        public string Text(int size)
        {
            int end = Array.IndexOf(bytes, (byte)0, at, size);
            int count = (end < 0 ? at + size : end) - at;
            string text = Encoding.UTF8.GetString(bytes, at, count);
            at += size;
            return text;
        }
    }

    public struct RawWriter
    {
        readonly byte[] bytes;
        int at;

        public RawWriter(byte[] bytes) { this.bytes = bytes; at = 0; }

        public void Int32(int v)
        {
            bytes[at] = (byte)v;
            bytes[at + 1] = (byte)(v >> 8);
            bytes[at + 2] = (byte)(v >> 16);
            bytes[at + 3] = (byte)(v >> 24);
            at += 4;
        }

        public void Int64(long v)
        {
            Int32((int)v);
            Int32((int)(v >> 32));
        }

        public void Float32(float v) { Int32(new FloatBits { value = v }.bits); }
        public void Bool32(bool v) { Int32(v ? 1 : 0); }

        public void Vector(UnSafeVector_kx v)
        {
            Float32(v.x);
            Float32(v.y);
            Float32(v.z);
        }

        public void Buffer(UnSafeBuffer_kx b)
        {
            Int32(b.value0);
            Int32(b.value1);
            Int32(b.value2);
            Int32(b.value3);
            Int32(b.value4);
            Int32(b.value5);
        }

        // The field stays zero-filled after the text, which keeps at least one zero byte.
        public void Text(string text, int size)
        {
            if (text != null)
            {
                byte[] utf8 = Encoding.UTF8.GetBytes(text);
                int count = Math.Min(utf8.Length, size - 1);
                if (count < utf8.Length)
                    while (count > 0 && (utf8[count] & 0xC0) == 0x80)
                        --count;
                Array.Copy(utf8, 0, bytes, at, count);
            }
            at += size;
        }
    }

    public static class RawStructCodec
    {
        public static int WireSize<T>() where T : struct, IRawStruct { return default(T).WireSize; }

        // The structure from the first bytes (FromBytes), or null when there are fewer than its wire size.
        public static T? BytesToStruct<T>(byte[] bytes) where T : struct, IRawStruct
        {
            return BytesToStruct<T>(bytes, bytes != null ? bytes.Length : 0);
        }

        // Only the first `count` bytes are data (a stream's length, never its buffer's capacity).
        public static T? BytesToStruct<T>(byte[] bytes, int count) where T : struct, IRawStruct
        {
            var value = default(T);
            if (bytes == null || count < value.WireSize || count > bytes.Length)
                return null;
            var reader = new RawReader(bytes);
            value.Read(ref reader);
            return value;
        }

        public static T? BytesToStruct<T>(MemoryStream body) where T : struct, IRawStruct
        {
            if (body == null)
                return null;
            ArraySegment<byte> bytes;
            if (!body.TryGetBuffer(out bytes) || bytes.Offset != 0)
                return BytesToStruct<T>(body.ToArray());
            return BytesToStruct<T>(bytes.Array, (int)body.Length);
        }

        // ToBytes: a new array of the structure's wire size.
        public static byte[] StructToBytes<T>(T value) where T : struct, IRawStruct
        {
            var bytes = new byte[value.WireSize];
            var writer = new RawWriter(bytes);
            value.Write(ref writer);
            return bytes;
        }
    }
}
