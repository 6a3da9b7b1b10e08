// The lines of the generators' text tables: blank lines and '#' comments skipped, each other line
// trimmed and split into words at spaces, with the "<path>:<line>: " its faults start with.
using System;
using System.Collections.Generic;
using System.IO;

namespace GeneratorKit
{
    sealed class TableLine
    {
        public int number;
        public string text;
        public string where;
        public string[] words;
    }

    static class TableLines
    {
        public static IEnumerable<TableLine> Read(string path)
        {
            string[] lines = File.ReadAllLines(path);
            for (int i = 0; i < lines.Length; i++)
            {
                string text = lines[i].Trim();
                if (text.Length == 0 || text.StartsWith("#", StringComparison.Ordinal))
                    continue;
                yield return new TableLine
                {
                    number = i + 1,
                    text = text,
                    where = path + ":" + (i + 1) + ": ",
                    words = text.Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries),
                };
            }
        }
    }
}
