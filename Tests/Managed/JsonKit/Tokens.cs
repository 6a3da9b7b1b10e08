using System.Collections.Generic;
using System.Globalization;
using JsonKit;

namespace JsonKit.Tests
{
    static class Tokens
    {
        /// <summary>Every token of the input as "Kind" or "Kind:value", values in the invariant culture.</summary>
        public static string Of(string json, bool comments = true, bool singleQuotes = true)
        {
            JsonTokenReader reader = new JsonTokenReader(json);
            reader.CommentsAllowed = comments;
            reader.SingleQuotesAllowed = singleQuotes;
            return Of(reader);
        }

        public static string Of(JsonTokenReader reader)
        {
            var tokens = new List<string>();
            while (reader.Next())
                tokens.Add(reader.Value == null
                    ? reader.Token.ToString()
                    : reader.Token + ":" + string.Format(CultureInfo.InvariantCulture, "{0}", reader.Value));
            return string.Join(" ", tokens.ToArray());
        }
    }
}
