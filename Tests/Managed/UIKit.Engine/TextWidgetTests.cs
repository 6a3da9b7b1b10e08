// The text widget: what marks it changed and what only its next update notices, password masks,
// wrapping through the processed text, the vertex counts of the effects, and pixel snapping.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class TextWidgetTests
    {
        KitScene scene;
        UIBitmapFont font;
        UITextWidget label;
        int a;

        [SetUp]
        public void MakeLabel()
        {
            scene = new KitScene();
            font = scene.MakeFont();
            a = font.GlyphTexture.RenderGlyph('a').advance;
            UIDrawPanel panel = scene.MakePanel("panel");
            label = scene.Make("label", panel.TransformGetter()).AddComponentOfType<UITextWidget>();
            label.SetFont(font);
            label.GetCachedTransform().LocalScaleSetter(new Vector3(20, 20, 1));
            label.SetText("ab");
            Rebuild();
        }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        // Processes and fills as the panel's update does; the vertex count filled.
        int Rebuild()
        {
            label.RebuildGeometry(Matrix4x4.IdentityGetter(), false, false);
            return label.GetGeometry().positions.count;
        }

        [Test]
        public void SettersMarkTheWidgetOrLeaveTheChangeToTheNextUpdate()
        {
            Assert.AreSame(font.FontMaterial, label.GetMaterial(), "the font brings its material");
            var cases = new[]
            {
                new { what = "null text", change = (System.Action)(() => label.SetText(null)), marked = false, noticed = false },
                new { what = "the same text", change = (System.Action)(() => label.SetText("ab")), marked = false, noticed = false },
                new { what = "a new text", change = (System.Action)(() => label.SetText("abc")), marked = true, noticed = true },
                new { what = "the same top colour", change = (System.Action)(() => label.SetTopColor(label.GetTopColor())), marked = true, noticed = true },
                new { what = "the same second colour", change = (System.Action)(() => label.SetSecondColor(label.GetSecondColor())), marked = true, noticed = true },
                new { what = "an effect colour without effect", change = (System.Action)(() => label.EffectColor = new Color(1, 0, 0, 1)), marked = false, noticed = true },
                new { what = "the same font", change = (System.Action)(() => label.SetFont(font)), marked = false, noticed = false },
                new { what = "a line width", change = (System.Action)(() => label.LineWidth = 300), marked = true, noticed = true },
                new { what = "an atlas marked dirty", change = (System.Action)(() => scene.MakeAtlas("atlas").MarkAsDirty()), marked = true, noticed = true },
                new { what = "the font's glyph spacing", change = (System.Action)(() => font.SpacingX = 1), marked = true, noticed = true },
                new { what = "a scale", change = (System.Action)(() => label.GetCachedTransform().LocalScaleSetter(new Vector3(21, 21, 1))), marked = false, noticed = true },
            };
            foreach (var c in cases)
            {
                Rebuild();
                c.change();
                Assert.AreEqual(c.marked, label.IsChanged(), c.what + ": marked at once");
                label.GetProcessedText();
                Assert.AreEqual(c.noticed, label.IsChanged(), c.what + ": noticed by the update");
            }
            Assert.AreSame(font, label.GetFont(), "taken afresh, not dropped");
        }

        [Test]
        public void PasswordAndLinesExcludeEachOther()
        {
            label.Password = true;
            Assert.IsFalse(label.MultiLine);
            Assert.IsFalse(label.SupportEncoding);
            label.MultiLine = true;
            Assert.IsFalse(label.Password);
            label.Password = true;
            label.SupportEncoding = true;
            Assert.IsFalse(label.Password);

            label.Password = true;
            var cases = new[] { new { text = "abc", showLast = true, shown = "**c" }, new { text = "abc", showLast = false, shown = "***" },
                                new { text = "", showLast = true, shown = "" }, new { text = "a\nb", showLast = false, shown = "*" } };
            foreach (var c in cases)
            {
                label.SetText(c.text);
                label.ShowLastPasswordChar = c.showLast;
                Assert.AreEqual(c.shown, label.GetProcessedText(), c.text + (c.showLast ? " with its last character" : ""));
            }
        }

        [Test]
        public void TheProcessedTextWrapsToTheLineWidthAndBreaksAtEscapes()
        {
            label.SetAnchorPoint(AnchorPoint.TopLeft);
            label.SetText("aaaa");
            label.LineWidth = 2 * a;
            Assert.AreEqual("aa\naa", label.GetProcessedText());
            label.LineWidth = 0;
            label.SetText("a\\nb");
            Assert.AreEqual("a\nb", label.GetProcessedText());
            label.MultiLine = false;
            Assert.AreEqual("a", label.GetProcessedText());
            Assert.AreEqual(4, Rebuild(), "left column: one quad per glyph");
        }

        [Test]
        public void EffectsCopyTheGlyphsOnceOrFourTimes()
        {
            var cases = new[]
            {
                new { style = UITextEffect.None, scale = new Vector3(20, 20, 1), vertices = 8 },
                new { style = UITextEffect.Shadow, scale = new Vector3(20, 20, 1), vertices = 16 },
                new { style = UITextEffect.Outline, scale = new Vector3(20, 20, 1), vertices = 40 },
                new { style = UITextEffect.Outline, scale = new Vector3(0, 20, 1), vertices = 8 },
                new { style = UITextEffect.Shadow, scale = new Vector3(20, 0, 1), vertices = 8 },
            };
            label.SetColor(new Color(1, 1, 1, 0.5f));
            label.EffectColor = new Color(0, 0, 1, 0.8f);
            foreach (var c in cases)
            {
                label.EffectStyle = c.style;
                label.GetCachedTransform().LocalScaleSetter(c.scale);
                Assert.AreEqual(c.vertices, Rebuild(), c.style + " at " + c.scale.x + " x " + c.scale.y);
            }
            label.GetCachedTransform().LocalScaleSetter(new Vector3(20, 20, 1));
            label.EffectStyle = UITextEffect.Shadow;
            Rebuild();
            // Shadows first, in the effect colour faded by the widget's alpha, one pixel (a twentieth of
            // the unit box) right and down.
            GrowList<Color> colours = label.GetGeometry().colors;
            GrowList<Vector3> placed = label.GetGeometry().positions;
            Assert.AreEqual(new Color(0, 0, 1, 0.4f), colours[0]);
            Assert.AreEqual(new Color(1, 1, 1, 0.5f), colours[8]);
            Assert.AreEqual(placed[8].x + 0.05f, placed[0].x, 1e-5f);
            Assert.AreEqual(placed[8].y - 0.05f, placed[0].y, 1e-5f);
        }

        [Test]
        public void AFontSizedLabelIsSnappedToWholePixels()
        {
            label.SetText("aaa");
            Transform placed = label.GetCachedTransform();
            placed.LocalPositionSetter(new Vector3(10.3f, 5.2f, 0.4f));
            Rebuild();
            float halfX = (3 * a) % 2 == 1 ? 0.5f : 0.0f;
            Assert.AreEqual(new Vector3(10.0f + halfX, 6.0f, 0.0f), placed.LocalPositionGetter());

            placed.LocalPositionSetter(new Vector3(10.3f, 5.2f, 0.4f));
            placed.LocalScaleSetter(new Vector3(30, 30, 1));
            Rebuild();
            Assert.AreEqual(new Vector3(10.3f, 5.2f, 0.4f), placed.LocalPositionGetter(), "not at the font size");
            label.SnapToPixels();
            Assert.AreEqual(new Vector3(20, 20, 1), placed.LocalScaleGetter());
            Assert.AreEqual(new Vector3(10.0f + halfX, 6.0f, 0.0f), placed.LocalPositionGetter());
        }

        [Test]
        public void TheSizeIsTheMeasuredTextAtLeastTheLineWidth()
        {
            label.SetText("aa\na");
            Assert.AreEqual(new Vector2(2 * a / 20.0f, 2.0f), label.GetUnitSize());
            label.LineWidth = 200;
            Assert.AreEqual(10.0f, label.GetUnitSize().x, 1e-5f, "at least the line width");
            label.SetFont(null);
            Assert.AreEqual(new Vector2(1, 1), label.GetUnitSize());
        }
    }
}
