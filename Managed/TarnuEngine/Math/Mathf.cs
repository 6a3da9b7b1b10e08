// Single-precision math over the class library's double-precision functions. Min, Max, the clamps
// and Sign use plain ordered comparisons, so a NaN operand makes the test false.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Single-precision math functions over the class library's double-precision ones.</summary>
    public static class Mathf
    {
        /// <summary>The sine of f, in radians.</summary>
        public static float Sin(float f) { return (float)System.Math.Sin(f); }
        /// <summary>The cosine of f, in radians.</summary>
        public static float Cos(float f) { return (float)System.Math.Cos(f); }
        /// <summary>The tangent of f, in radians.</summary>
        public static float Tan(float f) { return (float)System.Math.Tan(f); }
        /// <summary>The arc cosine of f in radians; NaN outside -1..1.</summary>
        public static float Acos(float f) { return (float)System.Math.Acos(f); }
        /// <summary>The angle of the point (x, y) in radians, -π to π.</summary>
        public static float Atan2(float y, float x) { return (float)System.Math.Atan2(y, x); }
        /// <summary>The square root of f; NaN for a negative f.</summary>
        public static float Sqrt(float f) { return (float)System.Math.Sqrt(f); }
        /// <summary>The absolute value of f; NaN stays NaN.</summary>
        public static float Abs(float f) { return (float)System.Math.Abs(f); }

        /// <summary>a when a is less than b, otherwise b (also when either is NaN).</summary>
        public static float Min(float a, float b) { return a < b ? a : b; }
        /// <summary>a when a is less than b, otherwise b.</summary>
        public static int Min(int a, int b) { return a < b ? a : b; }
        /// <summary>a when a is greater than b, otherwise b (also when either is NaN).</summary>
        public static float Max(float a, float b) { return a > b ? a : b; }
        /// <summary>a when a is greater than b, otherwise b.</summary>
        public static int Max(int a, int b) { return a > b ? a : b; }

        /// <summary>The smallest value; 0 for an empty array; ties and NaN elements keep the earlier value.</summary>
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

        /// <summary>The largest value; 0 for an empty array; ties and NaN elements keep the earlier value.</summary>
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

        /// <summary>f raised to the power p.</summary>
        public static float Pow(float f, float p) { return (float)System.Math.Pow(f, p); }
        /// <summary>The smallest whole number not below f.</summary>
        public static float Ceiling(float f) { return (float)System.Math.Ceiling(f); }
        /// <summary>The largest whole number not above f.</summary>
        public static float Floor(float f) { return (float)System.Math.Floor(f); }
        /// <summary>The nearest whole number; halves go to the even neighbour (2.5 gives 2, 3.5 gives 4).</summary>
        public static float Round(float f) { return (float)System.Math.Round(f); }
        /// <summary>The smallest whole number not below f, as an int (no range check).</summary>
        public static int CeilingInt(float f) { return (int)System.Math.Ceiling(f); }
        /// <summary>The largest whole number not above f, as an int (no range check).</summary>
        public static int FloorInt(float f) { return (int)System.Math.Floor(f); }
        /// <summary>The nearest whole number as an int, halves to the even neighbour (no range check).</summary>
        public static int RoundInt(float f) { return (int)System.Math.Round(f); }

        /// <summary>1 for f of 0 or more (-0 included), -1 otherwise (NaN included).</summary>
        public static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

        /// <summary>min when value is below min, else max when value is above max, else value; a NaN value is returned unchanged.</summary>
        public static float Clamp(float value, float min, float max)
        {
            if (value < min)
                return min;
            if (value > max)
                return max;
            return value;
        }

        /// <summary>min when value is below min, else max when value is above max, else value.</summary>
        public static int Clamp(int value, int min, int max)
        {
            if (value < min)
                return min;
            if (value > max)
                return max;
            return value;
        }

        /// <summary>value clamped to 0..1; NaN is returned unchanged.</summary>
        public static float ClampToUnit(float value)
        {
            if (value < 0.0f)
                return 0.0f;
            if (value > 1.0f)
                return 1.0f;
            return value;
        }

        /// <summary>The value from a to b at t, t clamped to 0..1.</summary>
        public static float LerpClamped(float a, float b, float t) { return a + (b - a) * ClampToUnit(t); }

        /// <summary>True when a and b differ by less than one part in a million of the larger magnitude, with an absolute floor of 2^-123 near zero; false for NaN.</summary>
        public static bool NearlyEqual(float a, float b)
        {
            return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), 9.403955e-38f);
        }

        /// <summary>The smallest power of two not below value.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int NextPowerOfTwo(int value);
    }
}
