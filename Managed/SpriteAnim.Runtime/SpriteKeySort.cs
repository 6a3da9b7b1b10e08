// Sorts primitives by their 64-bit keys, ascending (the order of SpritePrimitiveComparer), with the
// keys in a parallel array: a quicksort on plain integer comparisons, several times faster here than
// the framework's sort through a comparer. Not stable.
namespace SpriteAnim
{
    public static class SpriteKeySort
    {
        const int InsertionLimit = 16;

        // Sorts items[0, n) and keys[0, n) together; keys[i] must be items[i].key.
        public static void Sort(long[] keys, SpritePrimitive[] items, int n) { SortRange(keys, items, 0, n - 1); }

        // Recurses into the smaller side and loops on the larger, so the stack stays O(log n).
        static void SortRange(long[] keys, SpritePrimitive[] items, int low, int high)
        {
            while (high - low >= InsertionLimit)
            {
                int split = Partition(keys, items, low, high);
                if (split - low < high - split)
                {
                    SortRange(keys, items, low, split);
                    low = split + 1;
                }
                else
                {
                    SortRange(keys, items, split + 1, high);
                    high = split;
                }
            }
            InsertionSort(keys, items, low, high);
        }

        // Hoare partition around the median of the first, middle and last keys: afterwards every key
        // in [low, split] is at most every key in [split + 1, high].
        static int Partition(long[] keys, SpritePrimitive[] items, int low, int high)
        {
            int middle = low + (high - low) / 2;
            if (keys[middle] < keys[low])
                Swap(keys, items, middle, low);
            if (keys[high] < keys[low])
                Swap(keys, items, high, low);
            if (keys[high] < keys[middle])
                Swap(keys, items, high, middle);
            long pivot = keys[middle];
            int i = low - 1, j = high + 1;
            while (true)
            {
                do ++i; while (keys[i] < pivot);
                do --j; while (keys[j] > pivot);
                if (i >= j)
                    return j;
                Swap(keys, items, i, j);
            }
        }

        static void InsertionSort(long[] keys, SpritePrimitive[] items, int low, int high)
        {
            for (int i = low + 1; i <= high; ++i)
            {
                long key = keys[i];
                SpritePrimitive item = items[i];
                int j = i - 1;
                for (; j >= low && keys[j] > key; --j)
                {
                    keys[j + 1] = keys[j];
                    items[j + 1] = items[j];
                }
                keys[j + 1] = key;
                items[j + 1] = item;
            }
        }

        static void Swap(long[] keys, SpritePrimitive[] items, int a, int b)
        {
            long key = keys[a];
            keys[a] = keys[b];
            keys[b] = key;
            SpritePrimitive item = items[a];
            items[a] = items[b];
            items[b] = item;
        }
    }
}
