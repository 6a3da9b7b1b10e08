// The sample digit font, converted by the font tool from its descriptor and glyph sheet, loaded by
// path and drawn offscreen: every pixel of each glyph of "0123" is where its sprite says.
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace SpriteAnimEngineTests
{
    [TestFixture]
    public class FontDrawTests
    {
        const string Text = "0123";
        // The text's origin, in pixels of the offscreen surface (world units from its centre).
        const int OriginX = -40, OriginY = 40;

        [Test]
        public void TheConvertedDigitFontDrawsEachGlyphWhereItsSpriteSays()
        {
            using (var scene = new SpriteScene())
            {
                var font = (BitmapFont)Resources.LoadByPath("fonts/digits");
                Assert.IsNotNull(font);
                Assert.AreEqual(16, font.common.lineHeight);
                Assert.AreEqual("Tarnu Digits", font.info.face);
                Assert.AreEqual(10, font.chars.Length);
                Assert.AreEqual(-2, font.GetKerning('1', '1'));
                Assert.AreNotEqual(0u, font.pages[0].textureId, "the page's texture id is issued on enable");
                var sheet = (Texture2D)font.pages[0].texture;
                Assert.IsNotNull(sheet);

                Camera camera = scene.PixelCamera();
                GameObject holder = scene.Make("digits", 0);
                var text = holder.AddComponentOfType<BitmapFontTextRenderer>();
                text.template = scene.Template(6, true, Shader.Find("Test/SpriteTinted"));
                text.font = font;
                holder.AddComponent("MeshFilter");
                holder.AddComponent("MeshRenderer");
                holder.AddComponentOfType<SpriteRendererMeshBuilder>();
                holder.transform.PositionSetter(new Vector3(OriginX, OriginY, 0));
                text.SetText(Text);
                Assert.AreEqual(Text.Length, text.UsedCount);
                camera.Render();

                int pen = 0, ink = 0;
                for (int i = 0; i < Text.Length; ++i)
                {
                    char digit = Text[i];
                    FontChar glyph = font.GetChar(digit);
                    Assert.IsNotNull(glyph.sprite, "the sprite of '" + digit + "'");
                    Assert.AreSame(glyph.sprite, text.SpriteOf(i));
                    Rect cell = glyph.sprite.imageRect;
                    int w = (int)cell.WidthGetter(), h = (int)cell.HeightGetter();
                    // The sheet's rows run from the bottom; the cell's y from the top.
                    Color[] cellPixels = sheet.GetPixels((int)cell.XGetter(), sheet.HeightGetter() - (int)cell.YGetter() - h, w, h);
                    int left = 128 + OriginX + pen + glyph.xOffset, top = 128 + OriginY - glyph.yOffset;
                    for (int gy = 0; gy < h; ++gy)
                        for (int gx = 0; gx < w; ++gx)
                        {
                            bool inked = cellPixels[(h - 1 - gy) * w + gx].a > 0.5f;
                            ink += inked ? 1 : 0;
                            byte expected = inked ? (byte)255 : (byte)0;
                            byte[] read = SpriteScene.Pixel(left + gx, top - 1 - gy);
                            Assert.AreEqual(new byte[] { expected, expected, expected }, new[] { read[0], read[1], read[2] },
                                            "'" + digit + "' at glyph pixel (" + gx + ", " + gy + ")");
                        }
                    pen += glyph.xAdvance;
                }
                Assert.Greater(ink, 100, "the digits have ink");

                // Emptying the text takes the glyphs off the screen: the top of the '0'.
                int zeroX = 128 + OriginX + 2, zeroY = 128 + OriginY - font.GetChar('0').yOffset - 1;
                Assert.AreEqual(new byte[] { 255, 255, 255, 255 }, SpriteScene.Pixel(zeroX, zeroY));
                text.SetText("");
                camera.Render();
                Assert.AreEqual(new byte[] { 0, 0, 0, 255 }, SpriteScene.Pixel(zeroX, zeroY));
            }
        }
    }
}
