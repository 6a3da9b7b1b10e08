using System.Runtime.InteropServices;

namespace ProtoWire
{
    /// <summary>Reinterprets the bits of a single as a 32-bit integer and back, without allocating.</summary>
    [StructLayout(LayoutKind.Explicit)]
    struct FloatBits
    {
        [FieldOffset(0)] int bits;
        [FieldOffset(0)] float value;

        public static int ToInt32(float value)
        {
            FloatBits u = new FloatBits();
            u.value = value;
            return u.bits;
        }

        public static float ToSingle(int bits)
        {
            FloatBits u = new FloatBits();
            u.bits = bits;
            return u.value;
        }
    }
}
