// The filled widget: the fill amount kept within 0..1, the straight strips with their part of the
// sprite, and the radial sweeps, whose covered area follows the amount around the centre.
using System;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class FilledImageWidgetTests
    {
        KitScene scene;
        UIFilledImageWidget widget;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            // Texture coordinates 0..0.5 across and 0.5..1 up.
            UISpriteAtlas atlas = scene.MakeAtlas("atlas", KitScene.Sprite("icon", new Rect(0, 0, 32, 32)));
            atlas.SetMaterial(scene.MakeTexturedMaterial(64, 64));
            UIDrawPanel panel = scene.MakePanel("panel");
            widget = scene.Make("filled", panel.TransformGetter()).AddComponentOfType<UIFilledImageWidget>();
            widget.SetAtlas(atlas);
        }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        void Rebuild() { widget.RebuildGeometry(Matrix4x4.IdentityGetter(), false, false); }

        WidgetFill Fill(UIFillDirection direction, float amount)
        {
            widget.SetFillDirection(direction);
            widget.SetFillAmount(amount);
            return new WidgetFill(widget);
        }

        [Test]
        public void SettersClampAndMarkTheWidgetOnlyOnAChange()
        {
            widget.SetFillAmount(-0.5f);
            Assert.AreEqual(0.0f, widget.GetFillAmount());
            widget.SetFillAmount(1.7f);
            Assert.AreEqual(1.0f, widget.GetFillAmount());
            Rebuild();
            widget.SetFillAmount(3.0f);
            widget.SetFillDirection(UIFillDirection.LeftToRight);
            widget.SetInvertFill(false);
            Assert.IsFalse(widget.IsChanged(), "equal values");
            widget.SetFillAmount(0.5f);
            Assert.IsTrue(widget.IsChanged());
            Rebuild();
            widget.SetInvertFill(true);
            Assert.IsTrue(widget.IsChanged());
        }

        [Test]
        public void StraightFillsDrawTheirStripWithTheSameStripOfTheSprite()
        {
            var cases = new[]
            {
                new { direction = UIFillDirection.LeftToRight, x0 = 0.0f, x1 = 0.25f, y0 = 0.0f, y1 = -1.0f, u0 = 0.0f, u1 = 0.125f, v0 = 0.5f, v1 = 1.0f },
                new { direction = UIFillDirection.BottomToTop, x0 = 0.0f, x1 = 1.0f, y0 = -0.75f, y1 = -1.0f, u0 = 0.0f, u1 = 0.5f, v0 = 0.5f, v1 = 0.625f },
                new { direction = UIFillDirection.RightToLeft, x0 = 0.75f, x1 = 1.0f, y0 = 0.0f, y1 = -1.0f, u0 = 0.375f, u1 = 0.5f, v0 = 0.5f, v1 = 1.0f },
                new { direction = UIFillDirection.TopToBottom, x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = -0.25f, u0 = 0.0f, u1 = 0.5f, v0 = 0.875f, v1 = 1.0f },
                new { direction = (UIFillDirection)7, x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = -1.0f, u0 = 0.0f, u1 = 0.5f, v0 = 0.5f, v1 = 1.0f },
            };
            foreach (var c in cases)
            {
                WidgetFill fill = Fill(c.direction, 0.25f);
                CollectionAssert.AreEqual(new[] { new Vector3(c.x1, c.y0, 0), new Vector3(c.x1, c.y1, 0), new Vector3(c.x0, c.y1, 0), new Vector3(c.x0, c.y0, 0) },
                                          fill.positions, c.direction.ToString());
                CollectionAssert.AreEqual(new[] { new Vector2(c.u1, c.v1), new Vector2(c.u1, c.v0), new Vector2(c.u0, c.v0), new Vector2(c.u0, c.v1) },
                                          fill.uvs, c.direction.ToString());
            }
        }

        [Test]
        public void RadialQuarterAndHalfCutOffTheirEnds()
        {
            Assert.AreEqual(0, Fill(UIFillDirection.RadialQuarter, 0.0005f).Quads, "below 0.001");
            WidgetFill whole = Fill(UIFillDirection.RadialQuarter, 0.9995f);
            CollectionAssert.AreEqual(new[] { new Vector3(1, 0, 0), new Vector3(1, -1, 0), new Vector3(0, -1, 0), new Vector3(0, 0, 0) }, whole.positions);
            CollectionAssert.AreEqual(new[] { new Vector2(0.5f, 1), new Vector2(0.5f, 0.5f), new Vector2(0, 0.5f), new Vector2(0, 1) }, whole.uvs);
            Assert.AreEqual(0.5f, Fill(UIFillDirection.RadialQuarter, 0.5f).TotalArea(), 1e-5f, "half of the quarter turn");

            WidgetFill half = Fill(UIFillDirection.RadialHalf, 0.5f);
            Assert.AreEqual(1, half.Quads, "the second half's share is 0");
            Assert.AreEqual(0.5f, half.TotalArea(), 1e-5f);
            Assert.AreEqual(1.0f, Fill(UIFillDirection.RadialHalf, 1.0f).TotalArea(), 1e-5f);
        }

        // The clockwise angle from straight up around the widget's centre, in turns.
        static float TurnsFromTop(float x, float y)
        {
            double angle = Math.Atan2(x - 0.5, y + 0.5) / (2.0 * Math.PI);
            return (float)(angle < 0 ? angle + 1.0 : angle);
        }

        [Test]
        public void TheFullSweepCoversTheAmountClockwiseFromTheTop()
        {
            foreach (bool invert in new[] { false, true })
            {
                widget.SetInvertFill(invert);
                float lastArea = 0.0f;
                for (int step = 0; step <= 64; ++step)
                {
                    float amount = step / 64.0f;
                    WidgetFill fill = Fill(UIFillDirection.RadialFull, amount);
                    float area = fill.TotalArea();
                    string label = (invert ? "inverted " : "") + amount;
                    Assert.GreaterOrEqual(area, lastArea - 1e-6f, label + ": the area never shrinks");
                    lastArea = area;
                    if (step % 8 == 0)
                        Assert.AreEqual(amount, area, 1e-5f, label + ": edges and diagonals");
                    // Points around the centre are covered exactly when the sweep passed them.
                    for (int ray = 0; ray < 16; ++ray)
                    {
                        double turns = (ray + 0.5) / 16.0;
                        double angle = (invert ? -turns : turns) * 2.0 * Math.PI;
                        float x = 0.5f + 0.3f * (float)Math.Sin(angle), y = -0.5f + 0.3f * (float)Math.Cos(angle);
                        if (Math.Abs(turns - amount) < 0.02)
                            continue;
                        Assert.AreEqual(turns < amount, fill.Covers(x, y), label + " at " + turns + " turns");
                    }
                }
            }
        }

        [Test]
        public void RadialVerticesCarryTheColourAsEightBitChannels()
        {
            var colour = new Color(0.5f, 0.25f, 1.0f, 0.3f);
            widget.SetColor(colour);
            Assert.AreEqual(colour, Fill(UIFillDirection.LeftToRight, 0.5f).colors[0]);
            Color expected = new Color(127 / 255.0f, 63 / 255.0f, 1.0f, 76 / 255.0f);
            foreach (Color c in Fill(UIFillDirection.RadialFull, 0.7f).colors)
                Assert.AreEqual(expected, c);
        }
    }
}
