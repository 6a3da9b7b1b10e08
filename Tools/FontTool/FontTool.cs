// Converts a font descriptor (text form) and its glyph sheets into a bitmap font asset with one
// sprite per glyph, as a data description for the data writer:
//     FontTool <output description> <asset name> <descriptor file>
// The description holds the Sprite script as object 1, the BitmapFont script as object 2, the font
// as object 3, page n's texture as object 10 + n and glyph i's sprite (by ascending id) as object
// 100 + i. Page files are named relative to the descriptor's folder and must match the page size of
// its common block. Refusals name the file and line; the exit status is 1 then.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Text;
using SpriteAnim;

namespace FontTool
{
    public static class FontToolMain
    {
        public const int FontObject = 3;
        public const int FirstPageObject = 10;
        public const int FirstSpriteObject = 100;

        static int Main(string[] args)
        {
            if (args.Length != 3)
            {
                Console.Error.WriteLine("usage: FontTool <output description> <asset name> <descriptor file>");
                return 2;
            }
            string description, error;
            if (!Convert(args[2], args[1], out description, out error))
            {
                Console.Error.WriteLine(error);
                return 1;
            }
            Directory.CreateDirectory(Path.GetDirectoryName(Path.GetFullPath(args[0])));
            File.WriteAllText(args[0], description);
            return 0;
        }

        // The description of the font asset named name, or false with the refusal.
        public static bool Convert(string descriptorPath, string name, out string description, out string error)
        {
            description = null;
            FontDescriptor font;
            try
            {
                font = FontDescriptor.Read(descriptorPath);
            }
            catch (FontDescriptorError e)
            {
                error = e.Message;
                return false;
            }
            catch (Exception e) when (e is IOException || e is UnauthorizedAccessException)
            {
                error = descriptorPath + ": " + e.Message;
                return false;
            }
            string folder = Path.GetDirectoryName(Path.GetFullPath(descriptorPath));
            var pagePaths = new List<string>();
            foreach (string file in font.pageFiles)
            {
                string path = Path.Combine(folder, file);
                int width, height;
                if (!GlyphSheetSize.Read(path, out width, out height, out error))
                    return false;
                if (width != font.common.scaleWidth || height != font.common.scaleHeight)
                {
                    error = "the glyph sheet '" + path + "' is " + width + " x " + height + " but the common block of " + descriptorPath +
                            " says " + font.common.scaleWidth + " x " + font.common.scaleHeight;
                    return false;
                }
                pagePaths.Add(path);
            }
            description = Describe(font, name, Path.GetFileName(descriptorPath), pagePaths);
            error = null;
            return true;
        }

        static string Describe(FontDescriptor font, string name, string source, List<string> pagePaths)
        {
            var d = new StringBuilder();
            d.Append("# Written by FontTool from ").Append(source).Append(": the scripts, the pages, the glyph sprites and the font.\n");
            Script(d, 1, "Sprite");
            Script(d, 2, "BitmapFont");

            for (int p = 0; p < pagePaths.Count; ++p)
                d.AppendFormat(CultureInfo.InvariantCulture, "texture {0} {1}\n  m_Name = {2}\nend\n", FirstPageObject + p, Quoted(pagePaths[p]),
                               Quoted(name + " page " + p));
            // The glyph's top left corner is the slot's position: the pivot is the image's top left.
            for (int i = 0; i < font.chars.Count; ++i)
            {
                FontChar g = font.chars[i];
                d.AppendFormat(CultureInfo.InvariantCulture,
                               "object {0} MonoBehaviour\n  m_Script = ref 1\n  m_Name = {1}\n  texture = ref {2}\n  sourceName = {3}\n  cellName = \"{4}\"\n" +
                               "  imageRect = {{ x = {5}, y = {6}, width = {7}, height = {8} }}\n  pivot = {{ x = 0, y = 0 }}\nend\n",
                               FirstSpriteObject + i, Quoted(name + " " + g.id), FirstPageObject + g.page, Quoted(font.pageFiles[g.page]), g.id,
                               g.x, g.y, g.width, g.height);
            }
            d.AppendFormat(CultureInfo.InvariantCulture, "object {0} MonoBehaviour\n  m_Script = ref 2\n  m_Name = {1}\n", FontObject, Quoted(name));
            FontInfo info = font.info;
            d.AppendFormat(CultureInfo.InvariantCulture,
                           "  info = {{ face = {0}, size = {1}, bold = {2}, italic = {3}, charset = {4}, unicode = {5}, stretchHeight = {6}, " +
                           "smooth = {7}, antialiasing = {8}, padding = [ {9} ], spacing = [ {10} ], outline = {11} }}\n",
                           Quoted(info.face), info.size, info.bold, info.italic, Quoted(info.charset), info.unicode, info.stretchHeight,
                           info.smooth, info.antialiasing, Join(info.padding), Join(info.spacing), info.outline);
            FontCommon c = font.common;
            d.AppendFormat(CultureInfo.InvariantCulture,
                           "  common = {{ lineHeight = {0}, lineBase = {1}, scaleWidth = {2}, scaleHeight = {3}, pages = {4}, packed = {5}, " +
                           "alphaChannel = {6}, redChannel = {7}, greenChannel = {8}, blueChannel = {9} }}\n",
                           c.lineHeight, c.lineBase, c.scaleWidth, c.scaleHeight, c.pages, c.packed, c.alphaChannel, c.redChannel,
                           c.greenChannel, c.blueChannel);
            d.Append("  pages = [\n");
            for (int p = 0; p < pagePaths.Count; ++p)
                d.AppendFormat(CultureInfo.InvariantCulture, "    {{ texture = ref {0}, id = {1} }}\n", FirstPageObject + p, p);
            d.Append("  ]\n  chars = [\n");
            for (int i = 0; i < font.chars.Count; ++i)
            {
                FontChar g = font.chars[i];
                d.AppendFormat(CultureInfo.InvariantCulture,
                               "    {{ sprite = ref {0}, id = {1}, x = {2}, y = {3}, width = {4}, height = {5}, xOffset = {6}, yOffset = {7}, " +
                               "xAdvance = {8}, page = {9}, channel = {10} }}\n",
                               FirstSpriteObject + i, g.id, g.x, g.y, g.width, g.height, g.xOffset, g.yOffset, g.xAdvance, g.page, g.channel);
            }
            d.Append("  ]\n  kernings = [\n");
            foreach (FontKerning k in font.kernings)
                d.AppendFormat(CultureInfo.InvariantCulture, "    {{ first = {0}, second = {1}, amount = {2} }}\n", k.first, k.second, k.amount);
            d.Append("  ]\nend\n");

            return d.ToString();
        }

        static void Script(StringBuilder d, int id, string className)
        {
            d.AppendFormat(CultureInfo.InvariantCulture,
                           "object {0} MonoScript\n  m_Name = \"{1}\"\n  m_ClassName = \"{1}\"\n  m_Namespace = \"SpriteAnim\"\n" +
                           "  m_AssemblyName = \"SpriteAnim.Runtime.dll\"\nend\n", id, className);
        }

        static string Join(int[] values)
        {
            var parts = new string[values.Length];
            for (int i = 0; i < values.Length; ++i)
                parts[i] = values[i].ToString(CultureInfo.InvariantCulture);
            return string.Join(", ", parts);
        }

        // A description string: quotes, backslashes, control characters and bytes past ASCII escaped.
        static string Quoted(string text)
        {
            var quoted = new StringBuilder("\"");
            foreach (byte b in Encoding.UTF8.GetBytes(text))
            {
                if (b == '"' || b == '\\')
                    quoted.Append('\\').Append((char)b);
                else if (b < 0x20 || b >= 0x7F)
                    quoted.Append("\\x").Append(b.ToString("x2", CultureInfo.InvariantCulture));
                else
                    quoted.Append((char)b);
            }
            return quoted.Append('"').ToString();
        }
    }
}
