// The text dictionary of a web service's reply: "key=value" pairs joined by "&" or by line breaks,
// each side percent-decoded; a piece without "=" is skipped, a later key replaces an earlier one.
using System;
using System.Collections.Generic;

namespace GameScripts.Net.Web
{
    public partial class WebRequestQueue
    {
        public static Dictionary<string, string> ParseReply(string text)
        {
            var reply = new Dictionary<string, string>();
            if (string.IsNullOrEmpty(text))
                return reply;
            foreach (string piece in text.Split(new[] { '&', '\r', '\n' }, StringSplitOptions.RemoveEmptyEntries))
            {
                int joiner = piece.IndexOf(WebQueryText.PairSeparator);
                if (joiner <= 0)
                    continue;
                reply[Uri.UnescapeDataString(piece.Substring(0, joiner))] = Uri.UnescapeDataString(piece.Substring(joiner + 1));
            }
            return reply;
        }
    }
}
