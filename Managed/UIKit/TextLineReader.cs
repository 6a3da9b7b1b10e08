// Reads a UTF-8 text of "key = value" lines: the non-empty lines one by one, or all pairs at once.
using System.Collections.Generic;
using System.Text;
using TarnuEngine;

namespace UIKit
{
    public class TextLineReader
    {
        static readonly char[] EqualsSign = { '=' };

        readonly byte[] bytes;
        int position;

        public TextLineReader(TextAsset asset) { bytes = asset != null ? asset.bytes : null; }

        public TextLineReader(byte[] content) { bytes = content; }

        public bool CanRead { get { return bytes != null && position < bytes.Length; } }

        // The next line that is not empty, without its line break; control characters before it are
        // skipped. None at the end.
        public string ReadLine()
        {
            if (bytes == null)
                return null;
            int length = bytes.Length;
            while (position < length && bytes[position] < 32)
                ++position;
            if (position >= length)
            {
                position = length;
                return null;
            }
            int end = position;
            while (end < length && bytes[end] != 10 && bytes[end] != 13)
                ++end;
            string line = DecodeLine(bytes, position, end - position);
            position = end + 1;
            return line;
        }

        public static string DecodeLine(byte[] content, int start, int count) { return Encoding.UTF8.GetString(content, start, count); }

        // The pairs of the rest of the text, split at the first equals sign and trimmed; lines without
        // one are skipped, and a key given twice keeps its later value.
        public Dictionary<string, string> ReadDictionary()
        {
            var pairs = new Dictionary<string, string>();
            while (CanRead)
            {
                string line = ReadLine();
                if (line == null)
                    break;
                string[] parts = line.Split(EqualsSign, 2);
                if (parts.Length == 2)
                    pairs[parts[0].Trim()] = parts[1].Trim();
            }
            return pairs;
        }
    }
}
