// Int arrays of a few fixed lengths, one shared array per size class, so that index arrays of
// standard lengths cross to the engine without a new array each frame. Classes are only added;
// each class's array is made when first asked for and lives for the rest of the program.
using System.Collections.Generic;

namespace SpriteAnim
{
    public struct FixedArrayInfo
    {
        public int length;
        public int[] array;

        public FixedArrayInfo(int length, int[] array)
        {
            this.length = length;
            this.array = array;
        }
    }

    public static class FixedIntArrayAllocator
    {
        static readonly List<FixedArrayInfo> entries = new List<FixedArrayInfo>();

        public static int ClassCount { get { return entries.Count; } }
        public static FixedArrayInfo Class(int index) { return entries[index]; }

        // Classes start, start x factor, ... for the indices first to last inclusive.
        public static void RegisterGeometric(int first, int last, int start, int factor)
        {
            int length = start;
            for (int i = first; i <= last; ++i, length *= factor)
                if (IndexOfLength(length) < 0)
                    entries.Add(new FixedArrayInfo(length, null));
        }

        // Classes from, from + step, ... up to to; a length that an existing class already serves
        // adds nothing (and makes that class's array).
        public static void RegisterRange(int from, int to, int step)
        {
            for (int length = from; length <= to; length += step)
                if (Get(length).array == null)
                    entries.Add(new FixedArrayInfo(length, null));
        }

        // The first class in registration order at least as long as the request, its array made on
        // first use; (0, none) when no class is long enough.
        public static FixedArrayInfo Get(int length)
        {
            for (int i = 0; i < entries.Count; ++i)
            {
                FixedArrayInfo entry = entries[i];
                if (entry.length < length)
                    continue;
                if (entry.array == null)
                {
                    entry.array = new int[entry.length];
                    entries[i] = entry;
                }
                return entry;
            }
            return new FixedArrayInfo(0, null);
        }

        static int IndexOfLength(int length)
        {
            for (int i = 0; i < entries.Count; ++i)
                if (entries[i].length == length)
                    return i;
            return -1;
        }
    }
}
