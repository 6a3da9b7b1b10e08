// The engine's one global pseudo-random generator, which lives in native code.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The engine's single global pseudo-random generator.</summary>
    public static class Random
    {
        /// <summary>Re-seeds the generator: the same seed gives the same sequence of draws.</summary>
        public static extern int seed { [MethodImpl(MethodImplOptions.InternalCall)] set; }

        /// <summary>A float between min and max, given in either order; it may equal max, never min exactly.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float Range(float min, float max);

        /// <summary>An integer from min up to but excluding max (down from min to above max when min is greater); min when they are equal.</summary>
        public static int RangeInt(int min, int max) { return RandomRangeInt(min, max); }

        /// <summary>An integer from min up to but excluding max (or down from min to above max when min is greater); min when they are equal.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int RandomRangeInt(int min, int max);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void GetRandomUnitCircle(out Vector2 result);

        /// <summary>A random point inside the unit circle.</summary>
        public static Vector2 PointInUnitCircleGetter()
        {
            Vector2 result;
            GetRandomUnitCircle(out result);
            return result;
        }
    }
}
