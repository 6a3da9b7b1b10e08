// Reads a font descriptor in its text form: one block per line, a tag and key=value attributes (a
// value in double quotes may hold spaces), the blocks in their published order: info, common, one
// page per page of the common block, chars with its count and that many char lines, then optionally
// kernings with its count and that many kerning lines. Refusals are FontDescriptorError naming the
// file and line; a file that ends before the counts it announces is refused as truncated.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using SpriteAnim;

namespace FontTool
{
    public sealed class FontDescriptorError : Exception
    {
        public FontDescriptorError(string file, int line, string message) : base(file + ":" + line + ": " + message) {}
    }

    public sealed class FontDescriptor
    {
        // Glyph and kerning ids are 16-bit: the text renderer looks glyphs up by UTF-16 code unit.
        public const int LastCharId = 0xFFFF;

        public FontInfo info;
        public FontCommon common;
        public readonly List<string> pageFiles = new List<string>();
        // Sorted by id, each id once.
        public readonly List<FontChar> chars = new List<FontChar>();
        public readonly List<FontKerning> kernings = new List<FontKerning>();

        public static FontDescriptor Read(string path)
        {
            return Parse(File.ReadAllText(path), path);
        }

        public static FontDescriptor Parse(string text, string file)
        {
            if (text.StartsWith("BMF", StringComparison.Ordinal))
                throw new FontDescriptorError(file, 1, "a binary font descriptor: only the text form is read");
            return new Reader(text, file).ReadAll();
        }

        sealed class Reader
        {
            readonly string file;
            readonly List<Line> lines = new List<Line>();
            int next;
            readonly FontDescriptor font = new FontDescriptor();
            readonly Dictionary<int, int> charLines = new Dictionary<int, int>();

            public Reader(string text, string file)
            {
                this.file = file;
                string[] raw = text.Split('\n');
                for (int i = 0; i < raw.Length; ++i)
                {
                    string content = raw[i].TrimEnd('\r');
                    if (content.Trim().Length > 0)
                        lines.Add(Line.Parse(content, file, i + 1));
                }
            }

            public FontDescriptor ReadAll()
            {
                font.info = ReadInfo(Take("info", "the info block"));
                Line commonLine = Take("common", "the common block");
                font.common = ReadCommon(commonLine);
                for (int page = 0; page < font.common.pages; ++page)
                    ReadPage(Take("page", "page " + page + " of the " + font.common.pages + " the common block announces"), page);

                Line charsLine = Take("chars", "the chars block");
                int charCount = Count(charsLine);
                for (int i = 0; i < charCount; ++i)
                    ReadChar(Take("char", "char " + (i + 1) + " of the " + charCount + " announced on line " + charsLine.number + " (truncated)"));
                font.chars.Sort((a, b) => a.id.CompareTo(b.id));

                if (next < lines.Count && lines[next].tag == "kernings")
                {
                    Line kerningsLine = lines[next++];
                    int kerningCount = Count(kerningsLine);
                    for (int i = 0; i < kerningCount; ++i)
                        ReadKerning(Take("kerning", "kerning " + (i + 1) + " of the " + kerningCount + " announced on line " + kerningsLine.number + " (truncated)"));
                }
                if (next < lines.Count)
                    throw Error(lines[next], "'" + lines[next].tag + "' after the last block (the blocks are info, common, page, chars, char, kernings, kerning)");
                return font;
            }

            // The next line, which must have the tag; what names the block in the refusal.
            Line Take(string tag, string what)
            {
                if (next >= lines.Count)
                {
                    int last = lines.Count > 0 ? lines[lines.Count - 1].number : 1;
                    throw new FontDescriptorError(file, last, "the file ends before " + what);
                }
                Line line = lines[next];
                if (line.tag != tag)
                    throw Error(line, "'" + line.tag + "' where " + what + " belongs");
                ++next;
                return line;
            }

            FontDescriptorError Error(Line line, string message) { return new FontDescriptorError(file, line.number, message); }

            static FontInfo ReadInfo(Line line)
            {
                var info = new FontInfo
                {
                    face = line.Text("face"), size = line.Int("size"), bold = line.Int("bold", 0), italic = line.Int("italic", 0),
                    charset = line.Has("charset") ? line.Text("charset") : "", unicode = line.Int("unicode", 0),
                    stretchHeight = line.Int("stretchH", 100), smooth = line.Int("smooth", 0), antialiasing = line.Int("aa", 0),
                    outline = line.Int("outline", 0),
                };
                info.padding = line.Has("padding") ? line.Ints("padding", 4) : new int[4];
                info.spacing = line.Has("spacing") ? line.Ints("spacing", 2) : new int[2];
                return info;
            }

            FontCommon ReadCommon(Line line)
            {
                var common = new FontCommon
                {
                    lineHeight = line.Int("lineHeight"), lineBase = line.Int("base"),
                    scaleWidth = line.Int("scaleW"), scaleHeight = line.Int("scaleH"),
                    pages = line.Int("pages"), packed = line.Int("packed", 0),
                    alphaChannel = line.Int("alphaChnl", 0), redChannel = line.Int("redChnl", 0),
                    greenChannel = line.Int("greenChnl", 0), blueChannel = line.Int("blueChnl", 0),
                };
                if (common.scaleWidth < 1 || common.scaleHeight < 1)
                    throw Error(line, "the page size " + common.scaleWidth + " x " + common.scaleHeight + " is empty");
                if (common.pages < 0)
                    throw Error(line, "the page count " + common.pages + " is negative");
                return common;
            }

            void ReadPage(Line line, int expected)
            {
                int id = line.Int("id");
                if (id != expected)
                    throw Error(line, "page " + id + " where page " + expected + " comes next");
                string path = line.Text("file");
                if (!IsPlainRelativePath(path))
                    throw Error(line, "the page file '" + path + "' must be a relative path inside the descriptor's folder");
                font.pageFiles.Add(path);
            }

            static bool IsPlainRelativePath(string path)
            {
                if (path.Length == 0 || path.IndexOf('\0') >= 0 || Path.IsPathRooted(path) || path.StartsWith("~", StringComparison.Ordinal))
                    return false;
                foreach (string part in path.Split('/', '\\'))
                    if (part == "..")
                        return false;
                return true;
            }

            int Count(Line line)
            {
                int count = line.Int("count");
                if (count < 0)
                    throw Error(line, "the count " + count + " is negative");
                return count;
            }

            void ReadChar(Line line)
            {
                var glyph = new FontChar
                {
                    id = line.Int("id"), x = line.Int("x"), y = line.Int("y"), width = line.Int("width"), height = line.Int("height"),
                    xOffset = line.Int("xoffset"), yOffset = line.Int("yoffset"), xAdvance = line.Int("xadvance"),
                    page = line.Int("page"), channel = line.Int("chnl"),
                };
                CheckId(line, "char id", glyph.id);
                int earlier;
                if (charLines.TryGetValue(glyph.id, out earlier))
                    throw Error(line, "the char id " + glyph.id + " is given on line " + earlier + " already");
                charLines[glyph.id] = line.number;
                if (glyph.page < 0 || glyph.page >= font.common.pages)
                    throw Error(line, "the char's page " + glyph.page + " is not one of the " + font.common.pages + " pages");
                FontCommon c = font.common;
                if (glyph.width < 0 || glyph.height < 0 || glyph.x < 0 || glyph.y < 0 ||
                    (long)glyph.x + glyph.width > c.scaleWidth || (long)glyph.y + glyph.height > c.scaleHeight)
                    throw Error(line, "the glyph rectangle (" + glyph.x + ", " + glyph.y + ", " + glyph.width + " x " + glyph.height +
                                      ") is not inside the " + c.scaleWidth + " x " + c.scaleHeight + " page");
                font.chars.Add(glyph);
            }

            void ReadKerning(Line line)
            {
                var pair = new FontKerning { first = line.Int("first"), second = line.Int("second"), amount = line.Int("amount") };
                CheckId(line, "kerning first", pair.first);
                CheckId(line, "kerning second", pair.second);
                font.kernings.Add(pair);
            }

            void CheckId(Line line, string what, int id)
            {
                if (id < 0 || id > LastCharId)
                    throw Error(line, "the " + what + " " + id + " is outside 0 to " + LastCharId + " (glyphs are looked up by 16-bit code unit)");
            }
        }

        // One line: its tag and attributes.
        sealed class Line
        {
            public string tag;
            public int number;
            string file;
            readonly Dictionary<string, string> attributes = new Dictionary<string, string>();

            public static Line Parse(string content, string file, int number)
            {
                var line = new Line { number = number, file = file };
                int at = 0;
                line.tag = Word(content, ref at);
                while (true)
                {
                    SkipSpace(content, ref at);
                    if (at >= content.Length)
                        break;
                    int start = at;
                    while (at < content.Length && content[at] != '=' && !char.IsWhiteSpace(content[at]))
                        ++at;
                    string key = content.Substring(start, at - start);
                    if (at >= content.Length || content[at] != '=' || key.Length == 0)
                        throw line.Error("the attribute '" + key + "' has no '=' and value");
                    ++at;
                    string value;
                    if (at < content.Length && content[at] == '"')
                    {
                        int close = content.IndexOf('"', at + 1);
                        if (close < 0)
                            throw line.Error("the value of '" + key + "' has no closing quote");
                        value = content.Substring(at + 1, close - at - 1);
                        at = close + 1;
                    }
                    else
                    {
                        value = Word(content, ref at);
                        if (value.Length == 0)
                            throw line.Error("the attribute '" + key + "' has an empty value");
                    }
                    if (line.attributes.ContainsKey(key))
                        throw line.Error("the attribute '" + key + "' is given twice");
                    line.attributes[key] = value;
                }
                return line;
            }

            static void SkipSpace(string content, ref int at)
            {
                while (at < content.Length && char.IsWhiteSpace(content[at]))
                    ++at;
            }

            static string Word(string content, ref int at)
            {
                SkipSpace(content, ref at);
                int start = at;
                while (at < content.Length && !char.IsWhiteSpace(content[at]))
                    ++at;
                return content.Substring(start, at - start);
            }

            FontDescriptorError Error(string message) { return new FontDescriptorError(file, number, message); }

            public bool Has(string key) { return attributes.ContainsKey(key); }

            public string Text(string key)
            {
                string value;
                if (!attributes.TryGetValue(key, out value))
                    throw Error("the " + tag + " line has no '" + key + "'");
                return value;
            }

            public int Int(string key) { return Number(key, Text(key)); }

            public int Int(string key, int absent) { return Has(key) ? Int(key) : absent; }

            // A comma-separated list of exactly count integers.
            public int[] Ints(string key, int count)
            {
                string[] parts = Text(key).Split(',');
                if (parts.Length != count)
                    throw Error("'" + key + "' holds " + parts.Length + " numbers instead of " + count);
                var values = new int[count];
                for (int i = 0; i < count; ++i)
                    values[i] = Number(key, parts[i]);
                return values;
            }

            int Number(string key, string text)
            {
                int value;
                if (!int.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value))
                    throw Error("'" + key + "' is '" + text + "', no 32-bit integer");
                return value;
            }
        }
    }
}
