// The engine's one global pseudo-random generator, which lives in native code.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public static class Random
    {
        public static extern int seed { [MethodImpl(MethodImplOptions.InternalCall)] set; }

        // Between min and max; may equal max, never min exactly (min and max in either order).
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float Range(float min, float max);

        public static int RangeInt(int min, int max) { return RandomRangeInt(min, max); }

        // From min up to but excluding max (or down from min to above max when min > max).
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int RandomRangeInt(int min, int max);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void GetRandomUnitCircle(out Vector2 result);

        public static Vector2 PointInUnitCircleGetter()
        {
            Vector2 result;
            GetRandomUnitCircle(out result);
            return result;
        }
    }
}
