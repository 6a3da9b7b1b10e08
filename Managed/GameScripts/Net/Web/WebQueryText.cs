// The parameter text of a web request: key=value pairs joined by "&", key and value each
// percent-encoded, so that a value holding a separator cannot add or override a parameter.
using System.Collections.Generic;
using System.Text;

namespace GameScripts.Net.Web
{
    public static class WebQueryText
    {
        public const char QuerySeparator = '?';
        public const char PairSeparator = '=';
        public const char ParameterSeparator = '&';

        // The pairs in the dictionary's order; the empty text for null or no parameters.
        public static string Join(Dictionary<string, string> parameters)
        {
            var text = new StringBuilder();
            if (parameters == null)
                return "";
            foreach (KeyValuePair<string, string> pair in parameters)
            {
                if (text.Length > 0)
                    text.Append(ParameterSeparator);
                text.Append(Encode(pair.Key)).Append(PairSeparator).Append(Encode(pair.Value));
            }
            return text.ToString();
        }

        // The address with its query: unchanged for null parameters.
        public static string WithQuery(string address, Dictionary<string, string> parameters)
        {
            if (parameters == null)
                return address;
            return address + QuerySeparator + Join(parameters);
        }

        // The keys only, for the log: values may hold accounts and tokens.
        public static string Keys(Dictionary<string, string> parameters)
        {
            return parameters == null ? "" : string.Join(",", new List<string>(parameters.Keys).ToArray());
        }

        // The UTF-8 bytes, each but the unreserved ASCII letters, digits and "-._~" as %XX (upper-case
        // hex); null as empty. Texts of any length.
        public static string Encode(string text)
        {
            if (text == null)
                return "";
            var encoded = new StringBuilder(text.Length);
            foreach (byte b in Encoding.UTF8.GetBytes(text))
            {
                char c = (char)b;
                if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~')
                    encoded.Append(c);
                else
                    encoded.Append('%').Append(HexDigits[b >> 4]).Append(HexDigits[b & 15]);
            }
            return encoded.ToString();
        }

        const string HexDigits = "0123456789ABCDEF";
    }
}
