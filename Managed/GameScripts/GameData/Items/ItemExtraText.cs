// The per-copy extra text of an item as the server writes it, and the item's storage text as the
// client writes it. The server's item entries (the test server's scenarios, the sample data) use
// these keys.
//
// Extra text: pieces separated by '#'; a piece is a key followed by its value:
//   "lvl" + level                        the enhancement level
//   "gems" + six sockets joined by ';'   a socket is "kind,open,gemId" (open 1: open; gemId -1: empty)
//   "gexp", "glev", "gvc_", "gvb_", "gve_" + a number: the growth values current, level, C, B, E
// for example "lvl3#gems1,1,2001;2,1,-1;3,0,-1;4,0,-1;5,0,-1;6,0,-1".
//
// Storage text: the item id, valueA, expiryTime and the extra text, separated by carriage returns;
// backslashes and carriage returns inside the extra text are escaped, so every extra text comes back.
using System.Text;

namespace GameScripts.GameData.Items
{
    public static class ItemExtraText
    {
        public const char PieceSeparator = '#';
        public const string LevelKey = "lvl";
        public const string SocketKey = "gems";
        public const char SocketSeparator = ';';
        public const char SocketFieldSeparator = ',';
        public const string GrowthCurrentKey = "gexp";
        public const string GrowthLevelKey = "glev";
        public const string GrowthValueCKey = "gvc_";
        public const string GrowthValueBKey = "gvb_";
        public const string GrowthValueEKey = "gve_";

        public const char StorageSeparator = '\r';
        public const string StorageIdFormat = "{0:D}";
        public const string StorageFieldsFormat = "{0}\r{1}\r{2}";
        public const int StoragePieceCount = 4;

        public static string EscapeStored(string text)
        {
            if (text.IndexOf('\\') < 0 && text.IndexOf(StorageSeparator) < 0)
                return text;
            return text.Replace("\\", "\\\\").Replace("\r", "\\r");
        }

        // Null for a dangling or unknown escape.
        public static string UnescapeStored(string text)
        {
            if (text.IndexOf('\\') < 0)
                return text;
            var plain = new StringBuilder(text.Length);
            for (int i = 0; i < text.Length; i++)
            {
                char c = text[i];
                if (c != '\\')
                {
                    plain.Append(c);
                    continue;
                }
                if (++i == text.Length)
                    return null;
                if (text[i] == '\\')
                    plain.Append('\\');
                else if (text[i] == 'r')
                    plain.Append('\r');
                else
                    return null;
            }
            return plain.ToString();
        }

        // The value after the key when the piece starts with it and has one; null otherwise.
        public static string ValueAfter(string piece, string key)
        {
            return piece.Length > key.Length && piece.StartsWith(key, System.StringComparison.Ordinal) ? piece.Substring(key.Length) : null;
        }

        // A decimal 32-bit integer, invariant of the culture.
        public static bool TryParseInt(string text, out int value)
        {
            return int.TryParse(text, System.Globalization.NumberStyles.AllowLeadingSign, System.Globalization.CultureInfo.InvariantCulture, out value);
        }
    }
}
