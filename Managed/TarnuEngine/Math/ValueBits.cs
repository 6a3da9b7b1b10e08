// Bit patterns of floats for the value types' hash codes, read through an overlay so that no
// value is boxed or copied to an array.
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    static class ValueBits
    {
        [StructLayout(LayoutKind.Explicit)]
        struct FloatOverlay
        {
            [FieldOffset(0)] public float single;
            [FieldOffset(0)] public int bits;
        }

        // The float's raw 32-bit pattern as a signed integer (-0 and every NaN keep their own bits).
        public static int Of(float value)
        {
            FloatOverlay overlay = new FloatOverlay();
            overlay.single = value;
            return overlay.bits;
        }

        // The hash of four components: a XOR (b << 2) XOR (c >> 2) XOR (d >> 1), arithmetic shifts.
        public static int Combine4(int a, int b, int c, int d) { return a ^ (b << 2) ^ (c >> 2) ^ (d >> 1); }
    }
}
