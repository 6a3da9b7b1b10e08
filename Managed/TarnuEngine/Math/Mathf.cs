// Single-precision math over the class library's double-precision functions. Min, Max, the clamps
// and Sign use plain ordered comparisons, so a NaN operand makes the test false.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public static class Mathf
    {
        public static float Sin(float f) { return (float)System.Math.Sin(f); }
        public static float Cos(float f) { return (float)System.Math.Cos(f); }
        public static float Tan(float f) { return (float)System.Math.Tan(f); }
        public static float Acos(float f) { return (float)System.Math.Acos(f); }
        public static float Atan2(float y, float x) { return (float)System.Math.Atan2(y, x); }
        public static float Sqrt(float f) { return (float)System.Math.Sqrt(f); }
        public static float Abs(float f) { return (float)System.Math.Abs(f); }

        public static float Min(float a, float b) { return a < b ? a : b; }
        public static int Min(int a, int b) { return a < b ? a : b; }
        public static float Max(float a, float b) { return a > b ? a : b; }
        public static int Max(int a, int b) { return a > b ? a : b; }

        // 0 for an empty array; ties and NaN elements keep the earlier value.
        public static float Min(params float[] values)
        {
            int count = values.Length;
            if (count == 0)
                return 0.0f;
            float result = values[0];
            for (int i = 1; i < count; ++i)
            {
                if (values[i] < result)
                    result = values[i];
            }
            return result;
        }

        public static float Max(params float[] values)
        {
            int count = values.Length;
            if (count == 0)
                return 0.0f;
            float result = values[0];
            for (int i = 1; i < count; ++i)
            {
                if (values[i] > result)
                    result = values[i];
            }
            return result;
        }

        public static float Pow(float f, float p) { return (float)System.Math.Pow(f, p); }
        public static float Ceiling(float f) { return (float)System.Math.Ceiling(f); }
        public static float Floor(float f) { return (float)System.Math.Floor(f); }
        // Halves go to the even neighbour.
        public static float Round(float f) { return (float)System.Math.Round(f); }
        public static int CeilingInt(float f) { return (int)System.Math.Ceiling(f); }
        public static int FloorInt(float f) { return (int)System.Math.Floor(f); }
        public static int RoundInt(float f) { return (int)System.Math.Round(f); }

        // 1 for f >= 0 (-0 included), -1 otherwise (NaN included).
        public static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

        public static float Clamp(float value, float min, float max)
        {
            if (value < min)
                return min;
            if (value > max)
                return max;
            return value;
        }

        public static int Clamp(int value, int min, int max)
        {
            if (value < min)
                return min;
            if (value > max)
                return max;
            return value;
        }

        public static float ClampToUnit(float value)
        {
            if (value < 0.0f)
                return 0.0f;
            if (value > 1.0f)
                return 1.0f;
            return value;
        }

        public static float LerpClamped(float a, float b, float t) { return a + (b - a) * ClampToUnit(t); }

        // Relative tolerance of one part in a million, with an absolute floor of 2^-123 near zero.
        public static bool NearlyEqual(float a, float b)
        {
            return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), 9.403955e-38f);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int NextPowerOfTwo(int value);
    }
}
