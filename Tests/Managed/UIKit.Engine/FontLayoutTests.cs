// The interface font's layout at 20 pixels on the glyph records of the interface font: wrapping at
// words (by character where a line has no space), measuring, glyph quads with their colours and colour symbols, line alignment, and the
// glyph texture that fonts on one material share.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class FontLayoutTests
    {
        KitScene scene;
        UIBitmapFont font;
        // Advances of 'a' and of the space, in pixels.
        int a;
        int space;

        [SetUp]
        public void MakeFont()
        {
            scene = new KitScene();
            font = scene.MakeFont();
            a = font.GlyphTexture.RenderGlyph('a').advance;
            space = font.GlyphTexture.RenderGlyph(' ').advance;
            Assume.That(space > 0 && space < a);
        }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        float Units(int pixels) { return pixels / 20.0f; }

        // Within the vector operators' tolerance.
        static void AssertNear(Vector3 expected, Vector3 actual) { Assert.IsTrue(expected == actual, "expected " + expected + ", was " + actual); }
        static void AssertNear(Vector2 expected, Vector2 actual) { Assert.IsTrue(expected == actual, "expected " + expected + ", was " + actual); }

        [Test]
        public void WrappingBreaksAfterTheLinesLastSpaceElseAtTheFirstCharacterThatDoesNotFit()
        {
            var cases = new[]
            {
                new { text = "abc", width = 0.02f, multi = true, encoding = false, wrapped = "abc" },
                new { text = "aaaaaa", width = Units(3 * a), multi = false, encoding = false, wrapped = "aaa" },
                new { text = "aaaa\naa", width = Units(10 * a), multi = false, encoding = false, wrapped = "aaaa" },
                new { text = "aaaaaa", width = Units(3 * a), multi = true, encoding = false, wrapped = "aaa\naaa" },
                new { text = "aa aa", width = Units(2 * a), multi = true, encoding = false, wrapped = "aa\naa" },
                new { text = "a a", width = Units(a + space), multi = true, encoding = false, wrapped = "a\na" },
                new { text = "a\n\naa", width = Units(2 * a), multi = true, encoding = false, wrapped = "a\n\naa" },
                new { text = "[ff0000]aa[-]aa", width = Units(2 * a), multi = true, encoding = true, wrapped = "[ff0000]aa[-]\naa" },
                // A word that does not fit opens the next line whole; one longer than a line is broken.
                new { text = "aa aaa", width = Units(4 * a), multi = true, encoding = false, wrapped = "aa\naaa" },
                new { text = "a aaaa", width = Units(3 * a), multi = true, encoding = false, wrapped = "a\naaa\na" },
                new { text = "aa a aaa", width = Units(4 * a + space), multi = true, encoding = false, wrapped = "aa a\naaa" },
                new { text = "a [ff0000]aaa[-]", width = Units(3 * a), multi = true, encoding = true, wrapped = "a\n[ff0000]aaa[-]" },
                new { text = "aa aaa", width = Units(4 * a), multi = false, encoding = false, wrapped = "aa a" },
            };
            foreach (var c in cases)
                Assert.AreEqual(c.wrapped, font.WrapText(c.text, c.width, c.multi, c.encoding), c.text + " at " + c.width);
        }

        [Test]
        public void MeasuringGivesTheWidestLineAndEveryLinesHeight()
        {
            var cases = new[]
            {
                new { text = "aaa\naa", spacing = 0, encoding = false, size = new Vector2(Units(3 * a), 2.0f) },
                new { text = "a\naa", spacing = 5, encoding = false, size = new Vector2(Units(2 * a), 2.5f) },
                new { text = "[00ff00]aa[-]", spacing = 0, encoding = true, size = new Vector2(Units(2 * a), 1.0f) },
                new { text = "a\u0001", spacing = 0, encoding = false, size = new Vector2(Units(a), 1.0f) },
                new { text = "", spacing = 0, encoding = false, size = new Vector2(0, 0) },
            };
            foreach (var c in cases)
            {
                Vector2 measured = font.MeasureText(c.text, c.spacing, c.encoding);
                Assert.AreEqual(c.size.x, measured.x, 1e-5f, c.text);
                Assert.AreEqual(c.size.y, measured.y, 1e-5f, c.text);
            }
        }

        static GrowList<Vector3> positions;
        static GrowList<Vector2> uvs;
        static GrowList<Color> colors;

        void Print(string text, int alignment, int lineWidth)
        {
            positions = new GrowList<Vector3>();
            uvs = new GrowList<Vector2>();
            colors = new GrowList<Color>();
            font.Print(text, Color.White, new Color(1, 0.5f, 1, 1), new Color(0.5f, 1, 1, 0.5f), positions, uvs, colors, true, alignment, lineWidth, 0);
        }

        [Test]
        public void EachVisibleGlyphIsAQuadFromItsCellStartingAtTheBaseline()
        {
            Print("a b\u0001a", 0, 0);
            Assert.AreEqual(12, positions.count, "three quads: no space, no control character");
            WordData glyph = font.GlyphTexture.RenderGlyph('a');
            float left = glyph.left / 20.0f, top = (-20 + glyph.top) / 20.0f;
            AssertNear(new Vector3(left + Units(glyph.width), top, 0), positions[0]);
            AssertNear(new Vector3(left + Units(glyph.width), top - Units(glyph.rows), 0), positions[1]);
            AssertNear(new Vector3(left, top - Units(glyph.rows), 0), positions[2]);
            AssertNear(new Vector3(left, top, 0), positions[3]);
            float uLeft = glyph.cellX / 512.0f, vTop = 1.0f - glyph.cellY / 512.0f;
            AssertNear(new Vector2(uLeft + glyph.width / 512.0f, vTop), uvs[0]);
            AssertNear(new Vector2(uLeft, vTop - glyph.rows / 512.0f), uvs[2]);
            Assert.AreEqual(new Color(1, 0.5f, 1, 1), colors[0]);
            Assert.AreEqual(new Color(0.5f, 1, 1, 0.5f), colors[1]);
            WordData b = font.GlyphTexture.RenderGlyph('b');
            Assert.AreEqual((a + space + b.left) / 20.0f, positions[6].x, 1e-5f, "the space advances");
            Assert.AreEqual((a + space + b.advance + glyph.left) / 20.0f, positions[10].x, 1e-5f, "the control character does not");

            Print("a\na", 0, 0);
            Assert.AreEqual(positions[0].y - 1.0f, positions[4].y, 1e-5f, "the next line one size lower");
        }

        [Test]
        public void ColourSymbolsPushAndPopTheGlyphColour()
        {
            Print("a[00ff00]a[-]a[", 0, 0);
            Assert.AreEqual(16, positions.count, "the unparsed bracket draws");
            Assert.AreEqual(new Color(1, 0.5f, 1, 1), colors[0]);
            Assert.AreEqual(new Color(0, 0.5f, 0, 1), colors[4]);
            Assert.AreEqual(new Color(0, 1, 0, 0.5f), colors[5]);
            Assert.AreEqual(new Color(1, 0.5f, 1, 1), colors[8], "popped back to the colour");
        }

        [Test]
        public void LinesAlignRightOrCentredByWholePixelsAndNeverLeft()
        {
            Print("a", 0, 0);
            float x = positions[2].x;
            var cases = new[]
            {
                new { alignment = 2, lineWidth = 100, shift = Units(100 - a) },
                new { alignment = 1, lineWidth = 101, shift = Units((int)System.Math.Round((101 - a) * 0.5)) },
                new { alignment = 1, lineWidth = a / 2, shift = 0.0f },
            };
            foreach (var c in cases)
            {
                Print("a", c.alignment, c.lineWidth);
                Assert.AreEqual(x + c.shift, positions[2].x, 1e-5f, "alignment " + c.alignment + " in " + c.lineWidth);
            }
            Print("a\naa", 2, 100);
            Assert.AreEqual(x + Units(100 - a), positions[2].x, 1e-5f, "the first line");
            Assert.AreEqual(x + Units(100 - 2 * a), positions[6].x, 1e-5f, "the second line");
        }

        [Test]
        public void FontsOnOneMaterialShareItsGlyphsUnlessTheirSizesDiffer()
        {
            GameObject holder = scene.Make("font of the same size", null);
            var same = holder.AddComponentOfType<UIBitmapFont>();
            same.Size = 20;
            same.FontMaterial = font.FontMaterial;
            Assert.AreSame(font.GlyphTexture, same.GlyphTexture);
            Assert.AreSame(font.texture, same.texture, "one texture for the material to show");

            var other = scene.Make("font of another size", null).AddComponentOfType<UIBitmapFont>();
            other.Size = 24;
            other.FontMaterial = font.FontMaterial;
            Assert.AreNotSame(font.GlyphTexture, other.GlyphTexture, "a 24-pixel font cannot draw from 20-pixel glyphs");
            Assert.IsTrue(scene.messages.Exists(m => m.Contains("font of another size") && m.Contains("24")), "and says so");
        }
    }
}
