// Ids that pack two numbers: a high part above a low part of 12 bits.
namespace GameScripts.GameData
{
    public static class PackedItemId
    {
        const int LowBits = 12;
        const int LowMask = (1 << LowBits) - 1;

        // -1 means "no limit" (the largest int), 0 counts as 1; any other value stands.
        public static int NormalizeLimit(int v)
        {
            if (v == -1)
                return int.MaxValue;
            return v == 0 ? 1 : v;
        }

        public static int LowPart(int v) { return v & LowMask; }

        public static int HighPart(int v) { return v >> LowBits; }

        // The low part is not masked: callers pass values below 4096.
        public static int Pack(int high, int low) { return (high << LowBits) | low; }
    }
}
