// The MD5 digest of a text as 32 lower-case hexadecimal digits: each character is taken as one
// byte (ISO 8859-1), so a plain ASCII text gives the digest of its ASCII bytes. Texts with a
// character above U+00FF have no such bytes and are refused.
using System;
using System.Globalization;

namespace UIKit
{
    public static class TextDigest
    {
        const int BlockWords = 16;

        static readonly uint[] Sines = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
        };

        // Rotation amounts of the four rounds, four per round.
        static readonly int[] Shifts = { 7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21 };

        // The digest; a null text or one with a character above U+00FF is an ArgumentException.
        public static string Md5Hex(string text)
        {
            if (text == null)
                throw new ArgumentNullException("text");
            string digest;
            if (!TryMd5Hex(text, out digest))
            {
                int position = FirstWideCharacter(text);
                throw new ArgumentException(string.Format(CultureInfo.InvariantCulture,
                    "The text has the character U+{0:X4} at position {1}, which is not one byte", (int)text[position], position), "text");
            }
            return digest;
        }

        // False, with no digest, for a null text or one with a character above U+00FF.
        public static bool TryMd5Hex(string text, out string digest)
        {
            digest = null;
            if (text == null || FirstWideCharacter(text) >= 0)
                return false;
            uint[] words = MessageWords(text);
            uint a = 0x67452301, b = 0xefcdab89, c = 0x98badcfe, d = 0x10325476;
            for (int block = 0; block < words.Length; block += BlockWords)
                Compress(words, block, ref a, ref b, ref c, ref d);
            digest = WordHex(a) + WordHex(b) + WordHex(c) + WordHex(d);
            return true;
        }

        static int FirstWideCharacter(string text)
        {
            for (int i = 0; i < text.Length; i++)
                if (text[i] > '\u00FF')
                    return i;
            return -1;
        }

        // The padded message: the bytes little-endian within their words, 0x80 after them, and the
        // bit length in the last two words of the last block.
        static uint[] MessageWords(string text)
        {
            int n = text.Length;
            uint[] words = new uint[((n + 8) / 64 + 1) * BlockWords];
            for (int i = 0; i < n; i++)
                words[i / 4] |= (uint)text[i] << (8 * (i % 4));
            words[n / 4] |= 0x80u << (8 * (n % 4));
            words[words.Length - 2] = (uint)n << 3;
            words[words.Length - 1] = (uint)n >> 29;
            return words;
        }

        static void Compress(uint[] words, int block, ref uint a0, ref uint b0, ref uint c0, ref uint d0)
        {
            uint a = a0, b = b0, c = c0, d = d0;
            for (int step = 0; step < 64; step++)
            {
                int round = step / 16;
                uint f;
                int index;
                if (round == 0) { f = (b & c) | (~b & d); index = step; }
                else if (round == 1) { f = (d & b) | (~d & c); index = (5 * step + 1) % 16; }
                else if (round == 2) { f = b ^ c ^ d; index = (3 * step + 5) % 16; }
                else { f = c ^ (b | ~d); index = (7 * step) % 16; }
                uint sum = a + f + Sines[step] + words[block + index];
                int shift = Shifts[round * 4 + step % 4];
                a = d;
                d = c;
                c = b;
                b = b + ((sum << shift) | (sum >> (32 - shift)));
            }
            a0 += a;
            b0 += b;
            c0 += c;
            d0 += d;
        }

        // Least significant byte first, two digits each.
        static string WordHex(uint word)
        {
            char[] digits = new char[8];
            for (int i = 0; i < 4; i++)
            {
                uint value = (word >> (8 * i)) & 0xFF;
                digits[2 * i] = HexDigit(value >> 4);
                digits[2 * i + 1] = HexDigit(value & 0xF);
            }
            return new string(digits);
        }

        static char HexDigit(uint value) { return (char)(value < 10 ? '0' + value : 'a' + value - 10); }
    }
}
