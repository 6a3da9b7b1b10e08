// Where a wrapped text broke a word: the text as written against the text as shown, whose line
// breaks the wrap inserted (or put in place of a space it dropped).
namespace PlayProbe
{
    public static class WordBreaks
    {
        // The first word the wrap broke while the line before the break held a space it could have
        // broken at instead, as "<before> / <after>"; empty when there is none (or when the shown
        // text differs from the written one by more than line breaks).
        public static string FindBreakInsideWord(string written, string shown)
        {
            int w = 0;
            int lineStart = 0;
            for (int s = 0; s < shown.Length; ++s)
            {
                if (w < written.Length && shown[s] == written[w])
                {
                    if (shown[s] == '\n')
                        lineStart = s + 1;
                    ++w;
                    continue;
                }
                if (shown[s] != '\n')
                {
                    // A space the wrap dropped before a break it made later: skip it and look again.
                    if (w < written.Length && written[w] == ' ')
                    {
                        ++w;
                        --s;
                        continue;
                    }
                    return "";
                }
                bool inWord = w > 0 && w < written.Length && !char.IsWhiteSpace(written[w - 1]) && !char.IsWhiteSpace(written[w]);
                if (inWord && shown.Substring(lineStart, s - lineStart).Trim().IndexOf(' ') >= 0)
                    return WordAround(written, w);
                if (w < written.Length && written[w] == ' ')
                    ++w;
                lineStart = s + 1;
            }
            return "";
        }

        static string WordAround(string text, int at)
        {
            int start = at, end = at;
            while (start > 0 && !char.IsWhiteSpace(text[start - 1]))
                --start;
            while (end < text.Length && !char.IsWhiteSpace(text[end]))
                ++end;
            return text.Substring(start, at - start) + " / " + text.Substring(at, end - at);
        }
    }
}
