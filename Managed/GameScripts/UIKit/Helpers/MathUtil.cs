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
    }
}
