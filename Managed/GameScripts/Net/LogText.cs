// Text a server sent, as the log shows it: at most MaxLength characters, the length of the rest
// said instead of the rest, so a hostile text cannot make the log grow with it.
using System.Globalization;

namespace GameScripts.Net
{
    public static class LogText
    {
        public const int MaxLength = 120;

        public static string Clip(string text)
        {
            if (text == null || text.Length <= MaxLength)
                return text;
            return text.Substring(0, MaxLength) +
                   string.Format(CultureInfo.InvariantCulture, "... ({0} more characters)", text.Length - MaxLength);
        }
    }
}
