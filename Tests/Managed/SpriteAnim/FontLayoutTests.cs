// The bitmap font text renderer's layout on a font made in code: line breaks, sub-orders, wrapping,
// the height stop, alignment, kerning, spacing, corner colours, and the char index of an unsorted
// font.
using System.Collections.Generic;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Sprite = SpriteAnim.Sprite;

namespace SpriteAnimEngineTests
{
    [TestFixture]
    public class FontLayoutTests
    {
        const int LineHeight = 20;

        SpriteScene scene;
        Sprite sprite;

        [SetUp]
        public void MakeScene()
        {
            scene = new SpriteScene();
            sprite = scene.MakeSprite(scene.Solid(Color.White));
        }

        [TearDown]
        public void DestroyScene() { scene.Dispose(); }

        FontChar Glyph(char id, int xOffset, int yOffset, int xAdvance)
        {
            return new FontChar { sprite = sprite, id = id, xOffset = xOffset, yOffset = yOffset, xAdvance = xAdvance };
        }

        // 'a' advances advance; 'b' sits 2 right and 3 down and is kerned -3 after 'a'. The pair
        // (0, 'a') must never apply: no character precedes the first.
        BitmapFont Font(int advance, params FontChar[] extra)
        {
            var font = scene.Keep(ScriptableObject.CreateInstanceOfType<BitmapFont>());
            font.common.lineHeight = LineHeight;
            var chars = new List<FontChar> { Glyph('a', 0, 0, advance), Glyph('b', 2, 3, 10) };
            chars.AddRange(extra);
            chars.Sort((x, y) => x.id.CompareTo(y.id));
            font.chars = chars.ToArray();
            font.kernings = new[] { new FontKerning { first = 'a', second = 'b', amount = -3 }, new FontKerning { first = 0, second = 'a', amount = 50 } };
            return font;
        }

        BitmapFontTextRenderer Text(BitmapFont font)
        {
            GameObject holder = scene.Make("text", 0);
            var renderer = holder.AddComponentOfType<BitmapFontTextRenderer>();
            renderer.template = scene.Template(3, true, null);
            renderer.font = font;
            return renderer;
        }

        static Vector2[] Positions(SpriteRenderer renderer)
        {
            var positions = new Vector2[renderer.UsedCount];
            for (int i = 0; i < positions.Length; ++i)
                positions[i] = renderer.GetTransform(i).position;
            return positions;
        }

        static Vector2 P(float x, float y) { return new Vector2(x, y); }

        [Test]
        public void ACarriageReturnBreaksEveryLineAndALineFeedOnlyInBoxMode()
        {
            var cases = new[] {
                new { box = false, text = "a\ra", expected = new[] { P(0, 0), P(0, -20) } },
                new { box = false, text = "a\na", expected = new[] { P(0, 0), P(10, 0) } },
                new { box = true, text = "a\na", expected = new[] { P(0, 0), P(0, -20) } },
                new { box = true, text = "a\r\na", expected = new[] { P(0, 0), P(0, -40) } },
            };
            foreach (var c in cases)
            {
                BitmapFontTextRenderer renderer = Text(Font(10));
                renderer.boxMode = c.box;
                renderer.SetText(c.text);
                CollectionAssert.AreEqual(c.expected, Positions(renderer), (c.box ? "box " : "") + c.text.Replace("\r", "CR").Replace("\n", "LF"));
            }

            // A font with a line feed glyph places it outside box mode.
            BitmapFontTextRenderer withGlyph = Text(Font(10, Glyph('\n', 0, 0, 4)));
            withGlyph.SetText("a\na");
            CollectionAssert.AreEqual(new[] { P(0, 0), P(10, 0), P(14, 0) }, Positions(withGlyph));
        }

        [Test]
        public void SubOrdersCountDownFromTheEndModuloSixteen()
        {
            BitmapFontTextRenderer renderer = Text(Font(10));
            renderer.SetText(new string('a', 18));
            Assert.AreEqual(new uint[] { 2, 1, 0, 15 }, System.Array.ConvertAll(new[] { 0, 1, 2, 3 }, i => renderer.GetTransform(i).subOrder));
            Assert.AreEqual(1u, renderer.GetTransform(17).subOrder);
            renderer.SetText(new string('a', 16));
            Assert.AreEqual(0u, renderer.GetTransform(0).subOrder);
            Assert.AreEqual(1u, renderer.GetTransform(15).subOrder);
        }

        [Test]
        public void AGlyphWhoseLeftEdgeIsAtTheBoxWidthWraps()
        {
            var cases = new[] {
                new { width = 100.0f, text = "aaa", expected = new[] { P(0, 0), P(50, 0), P(0, -20) } },
                // 'b' after "aa": 100 + 2 - 3 = 99 stays on the line, and wraps with its kerning in a box of 99.
                new { width = 100.0f, text = "aab", expected = new[] { P(0, 0), P(50, 0), P(99, -3) } },
                new { width = 99.0f, text = "aab", expected = new[] { P(0, 0), P(50, 0), P(-1, -23) } },
            };
            foreach (var c in cases)
            {
                BitmapFontTextRenderer renderer = Text(Font(50));
                renderer.boxMode = true;
                renderer.boxSize = new Vector2(c.width, 100);
                renderer.SetText(c.text);
                CollectionAssert.AreEqual(c.expected, Positions(renderer), c.text + " in " + c.width);
            }
        }

        [Test]
        public void TheTextStopsBeforeTheFirstCharacterBelowTheBox()
        {
            // Every glyph wraps: lines at 0, -20, -40 (the box's bottom, not below it) and -60, where the
            // wrapped glyph is still placed and the next character ends the text.
            BitmapFontTextRenderer renderer = Text(Font(100));
            renderer.boxMode = true;
            renderer.boxSize = new Vector2(100, 40);
            renderer.SetText("aaaaaa");
            CollectionAssert.AreEqual(new[] { P(0, 0), P(0, -20), P(0, -40), P(0, -60) }, Positions(renderer));
        }

        [Test]
        public void LinesAreAlignedInTheBoxEachOnItsOwn()
        {
            var cases = new[] {
                new { alignment = BitmapFontTextRenderer.AlignLeft, expected = new[] { P(0, 0), P(30, 0), P(0, -20) } },
                new { alignment = BitmapFontTextRenderer.AlignCentre, expected = new[] { P(20, 0), P(50, 0), P(35, -20) } },
                new { alignment = BitmapFontTextRenderer.AlignRight, expected = new[] { P(40, 0), P(70, 0), P(70, -20) } },
            };
            foreach (var c in cases)
            {
                BitmapFontTextRenderer renderer = Text(Font(30));
                renderer.boxMode = true;
                renderer.alignment = c.alignment;
                renderer.SetText("aa\ra");
                CollectionAssert.AreEqual(c.expected, Positions(renderer), "alignment " + c.alignment);
            }
            // Outside box mode the alignment is not used.
            BitmapFontTextRenderer plain = Text(Font(30));
            plain.alignment = BitmapFontTextRenderer.AlignRight;
            plain.SetText("aa");
            CollectionAssert.AreEqual(new[] { P(0, 0), P(30, 0) }, Positions(plain));
        }

        [Test]
        public void KerningAndSpacingCarryAcrossLineBreaks()
        {
            BitmapFontTextRenderer renderer = Text(Font(10));
            renderer.SetText("a\rb");
            CollectionAssert.AreEqual(new[] { P(0, 0), P(-1, -23) }, Positions(renderer), "the pair (a, b) applies on the next line");

            // Setting the spacing lays the text out again: 5 more per advance, 7 more per line.
            renderer.Spacing = new Vector2(5, 7);
            Assert.AreEqual(new Vector2(5, 7), renderer.Spacing);
            CollectionAssert.AreEqual(new[] { P(0, 0), P(-1, -30) }, Positions(renderer));
            renderer.SetText("aa\ra");
            CollectionAssert.AreEqual(new[] { P(0, 0), P(15, 0), P(0, -27) }, Positions(renderer));
        }

        [Test]
        public void CornerColoursAreKeptAcrossLayouts()
        {
            BitmapFontTextRenderer renderer = Text(Font(10));
            renderer.SetText("ab");
            renderer.c2 = Color.Red;
            Assert.AreEqual(2, renderer.UsedCount, "a colour does not lay the text out");
            renderer.cornerColors[0] = Color.Blue;
            renderer.SetText("ba");
            Assert.AreEqual(Color.Red, renderer.c2);
            Assert.AreEqual(new[] { Color.White, Color.White, Color.Red, Color.White }, renderer.cornerColors, "c0 back to the saved white");
            renderer.Apply();
            Assert.AreEqual(Color.Red, renderer.primitives[1].colors[3], "the quad's corner of c2");
        }

        [Test]
        public void ARendererThatCannotDrawKeepsItsGlyphsUntilItIsEnabled()
        {
            BitmapFontTextRenderer renderer = Text(Font(10));
            renderer.SetText("a");
            renderer.enabled = false;
            renderer.SetText("aaa");
            Assert.AreEqual(1, renderer.UsedCount);
            Assert.AreEqual("aaa", renderer.Text);
            renderer.enabled = true;
            Assert.AreEqual(3, renderer.UsedCount, "the enable laid the text out");
            renderer.font = null;
            renderer.SetText("");
            Assert.AreEqual(3, renderer.UsedCount);
        }

        [Test]
        public void AnUnsortedFontIsSortedKeepingTheFirstOfAnId()
        {
            // Bisection over 99, 98, 97 finds neither 97 nor 99.
            var font = scene.Keep(ScriptableObject.CreateInstanceOfType<BitmapFont>());
            font.common.lineHeight = LineHeight;
            font.chars = new[] { Glyph('c', 0, 0, 30), Glyph('b', 0, 0, 20), Glyph('a', 0, 0, 10), Glyph('a', 0, 0, 77) };
            Assert.AreEqual(10, font.GetChar('a').xAdvance, "the first 'a'");
            Assert.AreEqual(20, font.GetChar('b').xAdvance);
            Assert.AreEqual(30, font.GetChar('c').xAdvance);
            Assert.IsNull(font.GetChar('d'));
            CollectionAssert.AreEqual(new[] { 97, 98, 99 }, font.charIndex);
            Assert.AreEqual(1, scene.log.Count(SpriteAnimConstants.DuplicateFontCharMessage + "97"));

            BitmapFontTextRenderer renderer = Text(font);
            renderer.SetText("cab");
            CollectionAssert.AreEqual(new[] { P(0, 0), P(30, 0), P(40, 0) }, Positions(renderer));

            var empty = scene.Keep(ScriptableObject.CreateInstanceOfType<BitmapFont>());
            Assert.IsNull(empty.GetChar('a'));
            Assert.AreEqual(0, Text(empty).UsedCount);
        }

        [Test]
        public void TheBoxOutlineFollowsTheObjectsTransform()
        {
            BitmapFontTextRenderer renderer = Text(Font(10));
            renderer.TransformGetter().PositionSetter(new Vector3(10, 20, 0));
            renderer.TransformGetter().LocalScaleSetter(new Vector3(2, 2, 1));
            renderer.boxMode = true;
            renderer.DrawBoxOutline();
            CollectionAssert.AreEqual(new[] { new Vector3(10, 20, 0), new Vector3(210, 20, 0), new Vector3(210, -80, 0), new Vector3(10, -80, 0) },
                                      BitmapFontTextRenderer.boxCorners);
        }
    }
}
