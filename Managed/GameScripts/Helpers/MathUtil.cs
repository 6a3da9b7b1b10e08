namespace GameScripts.Helpers
{
    public static class MathUtil
    {
        public static float Clamp(float value, float min, float max)
        {
            if (value < min)
                return min;
            return value > max ? max : value;
        }

        // 1 shifted left by n mod 32 (so 33 gives 2 and -1 gives the top bit).
        public static int Bit(int n) { return 1 << (n & 31); }

        public static int Mask(int a, int b) { return a & b; }

        // The engine's approximate comparison: within a millionth of the larger magnitude, or eight
        // float epsilons near zero.
        public static bool Approximately(float a, float b)
        {
            float scale = System.Math.Max(System.Math.Abs(a), System.Math.Abs(b));
            return System.Math.Abs(b - a) < System.Math.Max(1e-6f * scale, 8 * float.Epsilon);
        }
    }
}
