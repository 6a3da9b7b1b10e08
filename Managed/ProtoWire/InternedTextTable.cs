using System;
using System.Text;

namespace ProtoWire
{
    /// <summary>
    /// The texts one reader has decoded, so that equal texts come back as one instance. An ASCII
    /// text (the usual case) is looked up by its bytes before a string is made, so a repeated text
    /// costs no allocation; other texts are decoded as UTF-8 first and looked up by their characters.
    /// Open addressing on a power-of-two table, kept at most half full.
    /// </summary>
    sealed class InternedTextTable
    {
        const int InitialSize = 64;
        // A table grown past this for one large message is not kept for the next.
        const int KeptSize = 512;
        // Longer texts take the UTF-8 decoder whole.
        const int MaxWidenedText = 256;

        readonly UTF8Encoding encoding;
        string[] texts = new string[InitialSize];
        int[] hashes = new int[InitialSize];
        int count;

        public InternedTextTable(UTF8Encoding encoding)
        {
            this.encoding = encoding;
        }

        /// <summary>Forgets every text (a new call begins).</summary>
        public void Clear()
        {
            if (count == 0)
                return;
            if (texts.Length > KeptSize)
            {
                texts = new string[InitialSize];
                hashes = new int[InitialSize];
            }
            else
                Array.Clear(texts, 0, texts.Length);
            count = 0;
        }

        /// <summary>The text of length (at least one) UTF-8 bytes at start, interned.</summary>
        public unsafe string Decode(byte[] bytes, int start, int length)
        {
            if (length > MaxWidenedText)
                return Intern(encoding.GetString(bytes, start, length));
            // The hash of the bytes, which is the hash of the text's characters when all are ASCII.
            uint hash = 2166136261;
            uint high = 0;
            fixed (byte* text = &bytes[start])
            {
                for (byte* p = text, end = text + length; p < end; p++)
                {
                    uint b = *p;
                    high |= b;
                    hash = (hash ^ b) * 16777619;
                }
            }
            if (high >= 0x80)
                return Intern(encoding.GetString(bytes, start, length));
            int mask = texts.Length - 1;
            int slot = (int)hash & mask;
            string stored;
            while ((stored = texts[slot]) != null)
            {
                if (hashes[slot] == (int)hash && SameAscii(stored, bytes, start, length))
                    return stored;
                slot = (slot + 1) & mask;
            }
            string made = AsciiText.Widen(bytes, start, length);
            Store(slot, made, (int)hash);
            return made;
        }

        /// <summary>The stored instance of an equal text, or the text itself, stored; "" for the empty text.</summary>
        public string Intern(string text)
        {
            if (text == null)
                return null;
            if (text.Length == 0)
                return "";
            uint hash = 2166136261;
            for (int i = 0; i < text.Length; i++)
                hash = (hash ^ text[i]) * 16777619;
            int mask = texts.Length - 1;
            int slot = (int)hash & mask;
            string stored;
            while ((stored = texts[slot]) != null)
            {
                if (hashes[slot] == (int)hash && string.Equals(stored, text))
                    return stored;
                slot = (slot + 1) & mask;
            }
            Store(slot, text, (int)hash);
            return text;
        }

        static bool SameAscii(string text, byte[] bytes, int start, int length)
        {
            if (text.Length != length)
                return false;
            for (int i = 0; i < length; i++)
            {
                if (text[i] != bytes[start + i])
                    return false;
            }
            return true;
        }

        void Store(int slot, string text, int hash)
        {
            texts[slot] = text;
            hashes[slot] = hash;
            if (++count * 2 > texts.Length)
                Grow();
        }

        void Grow()
        {
            string[] oldTexts = texts;
            int[] oldHashes = hashes;
            texts = new string[oldTexts.Length * 2];
            hashes = new int[oldTexts.Length * 2];
            int mask = texts.Length - 1;
            for (int i = 0; i < oldTexts.Length; i++)
            {
                if (oldTexts[i] == null)
                    continue;
                int slot = oldHashes[i] & mask;
                while (texts[slot] != null)
                    slot = (slot + 1) & mask;
                texts[slot] = oldTexts[i];
                hashes[slot] = oldHashes[i];
            }
        }
    }
}
