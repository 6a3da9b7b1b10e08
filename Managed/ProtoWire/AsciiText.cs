namespace ProtoWire
{
    /// <summary>Texts of ASCII bytes (the usual ones on the wire): checked and widened without the UTF-8 decoder.</summary>
    static class AsciiText
    {
        /// <summary>Whether the length bytes at at are all below 0x80, eight at a time.</summary>
        public static unsafe bool IsAscii(byte[] bytes, int at, int length)
        {
            fixed (byte* start = &bytes[at])
            {
                byte* p = start, end = start + length;
                for (; end - p >= 8; p += 8)
                {
                    if ((*(ulong*)p & 0x8080808080808080UL) != 0)
                        return false;
                }
                for (; p < end; p++)
                {
                    if (*p >= 0x80)
                        return false;
                }
            }
            return true;
        }

        /// <summary>A new text of the length ASCII bytes at at, widened straight into the string.</summary>
        public static unsafe string Widen(byte[] bytes, int at, int length)
        {
            string text = new string('\0', length);
            fixed (char* to = text)
            fixed (byte* from = &bytes[at])
            {
                for (int i = 0; i < length; i++)
                    to[i] = (char)from[i];
            }
            return text;
        }
    }
}
