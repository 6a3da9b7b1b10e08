// A resource version text: four parts joined by '.', parts 2 and 3 decimal 32-bit integers. Any
// other text is not a version: a stored one counts as absent and a configured or announced one is
// refused.
using System.Globalization;

namespace GameScripts.Assets
{
    public static class VersionText
    {
        public const int PartCount = 4;
        public const char Separator = '.';

        // The four parts, or null when the text is no version.
        public static string[] Split(string text)
        {
            if (string.IsNullOrEmpty(text))
                return null;
            string[] parts = text.Split(Separator);
            int ignored;
            if (parts.Length != PartCount || !TryNumber(parts[2], out ignored) || !TryNumber(parts[3], out ignored))
                return null;
            return parts;
        }

        public static bool IsValid(string text) { return Split(text) != null; }

        // The number in place 2 or 3 of a valid version.
        public static int Number(string[] parts, int index)
        {
            int value;
            TryNumber(parts[index], out value);
            return value;
        }

        public static string Join(string[] parts) { return string.Join(Separator.ToString(), parts); }

        static bool TryNumber(string text, out int value)
        {
            return int.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value);
        }
    }
}
