// A bundle's content stamp in the file list: the SHA-256 of its bytes in hexadecimal. Downloaded
// bytes are kept only when they match the stamp the list announced.
using System;
using System.Security.Cryptography;
using System.Text;

namespace GameScripts.Assets
{
    public static class ContentStamp
    {
        public static string Of(byte[] bytes)
        {
            using (SHA256 sha = SHA256.Create())
            {
                byte[] digest = sha.ComputeHash(bytes);
                var hex = new StringBuilder(digest.Length * 2);
                foreach (byte b in digest)
                    hex.Append(b.ToString("x2", System.Globalization.CultureInfo.InvariantCulture));
                return hex.ToString();
            }
        }

        // False for no bytes or no stamp.
        public static bool Matches(byte[] bytes, string stamp)
        {
            return bytes != null && !string.IsNullOrEmpty(stamp) && string.Equals(Of(bytes), stamp.Trim(), StringComparison.OrdinalIgnoreCase);
        }
    }
}
