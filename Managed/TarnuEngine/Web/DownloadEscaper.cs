// Byte-level escaping of form bodies (URL form) and header words (quoted-printable form).
using System;
using System.IO;
using System.Text;

namespace TarnuEngine
{
    /// <summary>Byte-level escaping of form bodies (URL form) and header words (quoted-printable form).</summary>
    public static class DownloadEscaper
    {
        static byte[] qpHexDigits;
        static byte[] urlHexDigits;
        static byte urlEscapeChar;
        static byte urlSpace;
        static byte[] urlForbidden;
        static byte qpEscapeChar;
        static byte qpSpace;
        static byte[] qpForbidden;

        static DownloadEscaper()
        {
            qpHexDigits = Encoding.ASCII.GetBytes("0123456789ABCDEF");
            urlHexDigits = Encoding.ASCII.GetBytes("0123456789abcdef");
            urlEscapeChar = 37;
            urlSpace = 43;
            urlForbidden = Encoding.ASCII.GetBytes("@&;:<>=?\"'/\\!#%+$,{}|^[]`");
            qpEscapeChar = 61;
            qpSpace = 95;
            qpForbidden = Encoding.ASCII.GetBytes("&;=?\"'%+_");
        }

        /// <summary>The two hex digits of b from the digit table.</summary>
        public static byte[] ByteToHex(byte b, byte[] digits) { return new byte[] { digits[b >> 4], digits[b & 15] }; }

        /// <summary>The bytes URL-encoded: a blank becomes "+", others outside 32..126 and the reserved characters "%" and two lower-case hex digits.</summary>
        public static byte[] UrlEncodeBytes(byte[] data) { return EncodeBytes(data, urlEscapeChar, urlSpace, urlForbidden, false); }

        /// <summary>The text's bytes in the encoding, quoted-printable encoded as ASCII text: a blank becomes "_", others "=" and two upper-case hex digits.</summary>
        public static string QuotedPrintableEncode(string s, Encoding e)
        {
            return Encoding.ASCII.GetString(EncodeBytes(e.GetBytes(s), qpEscapeChar, qpSpace, qpForbidden, true));
        }

        /// <summary>A blank becomes the space byte; bytes outside 32..126 and forbidden ones the escape byte and two hex digits; every other byte stays.</summary>
        public static byte[] EncodeBytes(byte[] data, byte escape, byte space, byte[] forbidden, bool firstTable)
        {
            MemoryStream encoded = new MemoryStream(data.Length * 2);
            foreach (byte b in data)
            {
                if (b == 32)
                    encoded.WriteByte(space);
                else if (b < 32 || b > 126 || ByteInSet(forbidden, b))
                {
                    encoded.WriteByte(escape);
                    encoded.Write(ByteToHex(b, firstTable ? qpHexDigits : urlHexDigits), 0, 2);
                }
                else
                    encoded.WriteByte(b);
            }
            return encoded.ToArray();
        }

        /// <summary>True when the byte is in the set.</summary>
        public static bool ByteInSet(byte[] set, byte b) { return Array.IndexOf(set, b) != -1; }

        /// <summary>True when every byte of the text in the encoding is between 32 and 126.</summary>
        public static bool IsSevenBitClean(string s, Encoding e) { return IsSevenBitCleanBytes(e.GetBytes(s)); }

        /// <summary>True when every byte is between 32 and 126.</summary>
        public static bool IsSevenBitCleanBytes(byte[] data)
        {
            foreach (byte b in data)
            {
                if (b < 32 || b > 126)
                    return false;
            }
            return true;
        }
    }
}
