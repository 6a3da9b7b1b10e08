// An integer kept scrambled in memory: its 16-bit halves swapped, XOR a mask with equal halves, so
// that the same two steps give the value back. Holders are made through FromInt only: an all-zero
// holder is not the scrambled form of 0.
namespace GameScripts.Helpers
{
    public struct IntegerEncrypt_kx
    {
        const uint Mask = 0x5A3C5A3Cu;

        public uint word;

        public static IntegerEncrypt_kx FromInt(int value)
        {
            IntegerEncrypt_kx holder;
            holder.word = Scramble((uint)value);
            return holder;
        }

        public static int ToInt(IntegerEncrypt_kx holder) { return (int)Scramble(holder.word); }

        static uint Scramble(uint word) { return ((word << 16) | (word >> 16)) ^ Mask; }
    }
}
