// Player and server texts shown in labels that read colour symbols ("[rrggbb]", "[-]"): every
// opening bracket gets a zero-width space after it, so no such text can open or close a colour.
namespace GameScripts.Net
{
    public static class TextMarkup
    {
        public const string BracketBreak = "[\u200B";

        public static string Escape(string text) { return text == null ? null : text.Replace("[", BracketBreak); }

        public static object[] EscapeAll(System.Collections.Generic.IList<string> texts)
        {
            var escaped = new object[texts.Count];
            for (int i = 0; i < escaped.Length; i++)
                escaped[i] = Escape(texts[i]);
            return escaped;
        }
    }
}
