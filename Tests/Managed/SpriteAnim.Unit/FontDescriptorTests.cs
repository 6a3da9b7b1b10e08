// The font tool's descriptor reader and converter on plain mono: the blocks in order, chars sorted
// by id, and refusals naming the line for corrupt, truncated and unsafe descriptors and sheets.
using System;
using System.IO;
using NUnit.Framework;
using FontTool;

namespace SpriteAnimUnitTests
{
    [TestFixture]
    public class FontDescriptorTests
    {
        const string Head = "info face=\"Two Words\" size=12 padding=1,2,3,4 spacing=1,1\n" +
                            "common lineHeight=14 base=11 scaleW=32 scaleH=16 pages=1 packed=0\n" +
                            "page id=0 file=\"sheet.png\"\n";

        static string SampleDescriptor
        {
            get { return Path.Combine(Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR"), "Data/Sample/Fonts/digits.fnt"); }
        }

        static string Refusal(string text)
        {
            try
            {
                FontDescriptor.Parse(text, "font.fnt");
            }
            catch (FontDescriptorError e)
            {
                return e.Message;
            }
            return null;
        }

        [Test]
        public void BlocksAreReadInOrderWithCharsSortedById()
        {
            FontDescriptor font = FontDescriptor.Parse(Head.Replace("\n", "\r\n") +
                "chars count=2\r\n" +
                "char id=66 x=8 y=0 width=8 height=16 xoffset=1 yoffset=-2 xadvance=9 page=0 chnl=15\r\n" +
                "\r\n" +
                "char id=65   x=0 y=0 width=8 height=16 xoffset=0 yoffset=2 xadvance=8 page=0 chnl=15\r\n" +
                "kernings count=1\r\nkerning first=65 second=66 amount=-1\r\n", "font.fnt");
            Assert.AreEqual("Two Words", font.info.face);
            CollectionAssert.AreEqual(new[] { 1, 2, 3, 4 }, font.info.padding);
            Assert.AreEqual(14, font.common.lineHeight);
            Assert.AreEqual(11, font.common.lineBase);
            CollectionAssert.AreEqual(new[] { "sheet.png" }, font.pageFiles);
            CollectionAssert.AreEqual(new[] { 65, 66 }, font.chars.ConvertAll(c => c.id));
            Assert.AreEqual(-2, font.chars[1].yOffset);
            Assert.AreEqual(9, font.chars[1].xAdvance);
            Assert.AreEqual(-1, font.kernings[0].amount);

            FontDescriptor sample = FontDescriptor.Read(SampleDescriptor);
            Assert.AreEqual(10, sample.chars.Count);
            Assert.AreEqual(1, sample.kernings.Count);
        }

        [TestCase("", "font.fnt:1: the file ends before the info block")]
        [TestCase("BMF\x03", "font.fnt:1: a binary font descriptor")]
        [TestCase("common lineHeight=1\n", "font.fnt:1: 'common' where the info block belongs")]
        [TestCase("info size=1\n", "font.fnt:1: the info line has no 'face'")]
        [TestCase("info face=\"open size=1\n", "font.fnt:1: the value of 'face' has no closing quote")]
        [TestCase("info face=a face=b size=1\n", "font.fnt:1: the attribute 'face' is given twice")]
        [TestCase("info face=a size\n", "font.fnt:1: the attribute 'size' has no '=' and value")]
        [TestCase("info face=a size=\n", "font.fnt:1: the attribute 'size' has an empty value")]
        [TestCase("info face=a size=12pt\n", "font.fnt:1: 'size' is '12pt', no 32-bit integer")]
        [TestCase("info face=a size=99999999999\n", "font.fnt:1: 'size' is '99999999999', no 32-bit integer")]
        [TestCase("info face=a size=1 padding=1,2\n", "font.fnt:1: 'padding' holds 2 numbers instead of 4")]
        [TestCase("info face=a size=1\ncommon lineHeight=1 base=1 scaleW=0 scaleH=1 pages=1\n", "font.fnt:2: the page size 0 x 1 is empty")]
        [TestCase("info face=a size=1\ncommon lineHeight=1 base=1 scaleW=8 scaleH=8 pages=2\npage id=0 file=a.png\n",
                  "font.fnt:3: the file ends before page 1 of the 2 the common block announces")]
        [TestCase("info face=a size=1\ncommon lineHeight=1 base=1 scaleW=8 scaleH=8 pages=1\npage id=1 file=a.png\n",
                  "font.fnt:3: page 1 where page 0 comes next")]
        [TestCase("info face=a size=1\ncommon lineHeight=1 base=1 scaleW=8 scaleH=8 pages=1\npage id=0 file=\"../a.png\"\n",
                  "font.fnt:3: the page file '../a.png' must be a relative path inside the descriptor's folder")]
        [TestCase("info face=a size=1\ncommon lineHeight=1 base=1 scaleW=8 scaleH=8 pages=1\npage id=0 file=\"/etc/a.png\"\n",
                  "font.fnt:3: the page file '/etc/a.png' must be a relative path")]
        [TestCase(Head + "char id=65 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n",
                  "font.fnt:4: 'char' where the chars block belongs")]
        [TestCase(Head + "chars count=-1\n", "font.fnt:4: the count -1 is negative")]
        [TestCase(Head + "chars count=2\nchar id=65 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n",
                  "font.fnt:5: the file ends before char 2 of the 2 announced on line 4 (truncated)")]
        [TestCase(Head + "chars count=1\nchar id=65 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 page=0 chnl=15\n",
                  "font.fnt:5: the char line has no 'xadvance'")]
        [TestCase(Head + "chars count=1\nchar id=65 x=28 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n",
                  "font.fnt:5: the glyph rectangle (28, 0, 8 x 16) is not inside the 32 x 16 page")]
        [TestCase(Head + "chars count=1\nchar id=65 x=0 y=0 width=8 height=-1 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n",
                  "font.fnt:5: the glyph rectangle (0, 0, 8 x -1) is not inside")]
        [TestCase(Head + "chars count=1\nchar id=65 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=1 chnl=15\n",
                  "font.fnt:5: the char's page 1 is not one of the 1 pages")]
        [TestCase(Head + "chars count=1\nchar id=65536 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n",
                  "font.fnt:5: the char id 65536 is outside 0 to 65535")]
        [TestCase(Head + "chars count=2\nchar id=65 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n" +
                  "char id=65 x=8 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n",
                  "font.fnt:6: the char id 65 is given on line 5 already")]
        [TestCase(Head + "chars count=0\nkernings count=2\nkerning first=65 second=66 amount=-1\n",
                  "font.fnt:6: the file ends before kerning 2 of the 2 announced on line 5 (truncated)")]
        [TestCase(Head + "chars count=0\nkernings count=1\nkerning first=-1 second=66 amount=-1\n",
                  "font.fnt:6: the kerning first -1 is outside 0 to 65535")]
        [TestCase(Head + "chars count=0\nkernings count=0\npage id=1 file=b.png\n",
                  "font.fnt:6: 'page' after the last block")]
        public void CorruptDescriptorsAreRefusedNamingTheLine(string text, string expected)
        {
            string refusal = Refusal(text);
            Assert.IsNotNull(refusal, "accepted");
            StringAssert.StartsWith(expected, refusal);
        }

        [Test]
        public void EveryTruncationIsRefusedWhileTheCountsAreUnmet()
        {
            string text = File.ReadAllText(SampleDescriptor);
            Assert.IsNull(Refusal(text));
            // Cutting into the last char's final number, or the whole kerning block off, leaves a
            // well-formed font: no count announces what is missing.
            int lastNumber = text.LastIndexOf("chnl=15", StringComparison.Ordinal) + "chnl=1".Length;
            int kernings = text.IndexOf("kernings", StringComparison.Ordinal);
            for (int cut = 0; cut < text.Length - 1; ++cut)
            {
                string refusal = Refusal(text.Substring(0, cut));
                Assert.AreEqual(cut >= lastNumber && cut <= kernings, refusal == null, "cut after " + cut + " characters: " + refusal);
            }
        }

        [Test]
        public void CorruptedBytesAreRefusedOrReadNeverThrowingAnythingElse()
        {
            string text = File.ReadAllText(SampleDescriptor);
            int refused = 0;
            foreach (char replacement in new[] { '\0', '"', '=', ' ', '\n', 'x', '-', '9' })
                for (int at = 0; at < text.Length; ++at)
                {
                    string corrupted = text.Substring(0, at) + replacement + text.Substring(at + 1);
                    try
                    {
                        FontDescriptor.Parse(corrupted, "font.fnt");
                    }
                    catch (FontDescriptorError)
                    {
                        ++refused;
                    }
                }
            Assert.Greater(refused, text.Length, "most corruptions are refused");
        }

        [Test]
        public void TheConverterRefusesSheetsThatAreNoPngOrOfAnotherSize()
        {
            string folder = Path.Combine(Path.GetTempPath(), "fonttool-" + Guid.NewGuid().ToString("N"));
            Directory.CreateDirectory(folder);
            try
            {
                string descriptor = Path.Combine(folder, "font.fnt");
                File.WriteAllText(descriptor, Head + "chars count=0\n");
                string sheet = Path.Combine(folder, "sheet.png");
                byte[] png = File.ReadAllBytes(Path.Combine(Path.GetDirectoryName(SampleDescriptor), "digits.png"));
                var cases = new[] {
                    new { bytes = (byte[])null, expected = "cannot be read" },
                    new { bytes = new byte[] { 1, 2, 3 }, expected = "is no PNG file" },
                    new { bytes = Prefix(png, 20), expected = "has no image header (truncated?)" },
                    new { bytes = png, expected = "is 128 x 16 but the common block of " + descriptor + " says 32 x 16" },
                };
                foreach (var c in cases)
                {
                    File.Delete(sheet);
                    if (c.bytes != null)
                        File.WriteAllBytes(sheet, c.bytes);
                    string description, error;
                    Assert.IsFalse(FontToolMain.Convert(descriptor, "font", out description, out error), c.expected);
                    StringAssert.Contains(c.expected, error);
                    StringAssert.Contains(sheet, error);
                }

                string written;
                string refusal;
                Assert.IsTrue(FontToolMain.Convert(SampleDescriptor, "digits \"quoted\"", out written, out refusal), refusal);
                StringAssert.Contains("m_Name = \"digits \\\"quoted\\\"\"", written);
                StringAssert.Contains("{ sprite = ref 109, id = 57,", written);
            }
            finally
            {
                Directory.Delete(folder, true);
            }
        }

        static byte[] Prefix(byte[] bytes, int length)
        {
            var prefix = new byte[length];
            Array.Copy(bytes, prefix, length);
            return prefix;
        }
    }
}
