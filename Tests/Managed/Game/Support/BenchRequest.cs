// One request as the loopback test server transcribed it: its id and its decoded fields.
using System;
using System.Collections.Generic;
using System.Globalization;

namespace GameScreenBench
{
    // One request as the test server decoded it: its id and its top-level fields as text (strings
    // unquoted; a nested message as its text between braces).
    public sealed class BenchRequest
    {
        public int id;
        public readonly List<KeyValuePair<int, string>> fields = new List<KeyValuePair<int, string>>();

        // The first value of the field; none when absent (a zero number is not sent).
        public string Field(int number)
        {
            foreach (KeyValuePair<int, string> field in fields)
                if (field.Key == number)
                    return field.Value;
            return null;
        }

        // A transcript line "conn=1 id=10102 tag=0 bytes=9 SocketStruct011 {field1: 2 field3 { field1: 4 }}";
        // none for a line that is no received frame.
        public static BenchRequest Parse(string line)
        {
            int at = line.IndexOf(" id=", StringComparison.Ordinal);
            if (at < 0)
                return null;
            int end = line.IndexOf(' ', at + 4);
            var request = new BenchRequest { id = int.Parse(end < 0 ? line.Substring(at + 4) : line.Substring(at + 4, end - at - 4), CultureInfo.InvariantCulture) };
            int open = line.IndexOf('{');
            if (open >= 0)
                ReadFields(line.Substring(open + 1, line.LastIndexOf('}') - open - 1), request.fields);
            return request;
        }

        static void ReadFields(string text, List<KeyValuePair<int, string>> fields)
        {
            int i = 0;
            while (true)
            {
                int start = text.IndexOf("field", i, StringComparison.Ordinal);
                if (start < 0)
                    return;
                int digits = start + 5;
                int stop = digits;
                while (stop < text.Length && char.IsDigit(text[stop]))
                    stop++;
                int number = int.Parse(text.Substring(digits, stop - digits), CultureInfo.InvariantCulture);
                string value;
                if (text[stop] == ':')
                    value = ReadValue(text, stop + 2, out i);
                else
                    value = ReadNested(text, text.IndexOf('{', stop), out i);
                fields.Add(new KeyValuePair<int, string>(number, value));
            }
        }

        static string ReadValue(string text, int start, out int next)
        {
            if (text[start] == '"')
            {
                int close = text.IndexOf('"', start + 1);
                next = close + 1;
                return text.Substring(start + 1, close - start - 1);
            }
            int space = text.IndexOf(' ', start);
            next = space < 0 ? text.Length : space;
            return text.Substring(start, next - start);
        }

        static string ReadNested(string text, int open, out int next)
        {
            int depth = 0;
            for (int i = open; i < text.Length; i++)
            {
                if (text[i] == '{')
                    depth++;
                else if (text[i] == '}' && --depth == 0)
                {
                    next = i + 1;
                    return text.Substring(open + 1, i - open - 1).Trim();
                }
            }
            next = text.Length;
            return text.Substring(open + 1).Trim();
        }
    }
}
