// The scene scripts' arithmetic: the depth band, the fitted camera's height, the framed viewport,
// the view effect's base height and bounds, the backdrop's second layer and the bubbles' depths.
using GameScripts.Battle;
using GameScripts.Overlays;
using GameScripts.SceneKit;
using NUnit.Framework;
using TarnuEngine;

namespace OverlaysUnitTests
{
    [TestFixture]
    public class SceneArithmeticTests
    {
        [Test]
        public void TheDepthBandMapsHeightsToFiveHundredthsAndRowsToDepths()
        {
            var proportions = new[] { new { value = 350, share = 250 }, new { value = 700, share = 500 }, new { value = 1400, share = 500 },
                new { value = -7, share = 0 }, new { value = 1, share = 0 }, new { value = int.MaxValue, share = 500 } };
            foreach (var c in proportions)
                Assert.AreEqual(c.share, DepthBandGuide.ProportionToFiveHundred(c.value), "height " + c.value);
            Assert.AreEqual(0, DepthBandGuide.ProportionToFiveHundred(350, 0), "a band of no height");
            Assert.AreEqual(500, DepthBandGuide.ProportionToFiveHundred(350, 350));

            var rows = new[] { new { row = 400, depth = 510 }, new { row = 700, depth = 501 }, new { row = 550, depth = 505 },
                new { row = 100, depth = 510 }, new { row = 2000, depth = 501 } };
            foreach (var c in rows)
                Assert.AreEqual(c.depth, DepthBandGuide.DepthForRow(c.row), "row " + c.row);
        }

        [Test]
        public void TheVirtualHeightIs960TimesTheShortOverTheLongSide()
        {
            Assert.AreEqual(540.845f, ScreenCameraFitter.VirtualHeight(1136, 640), 1e-3f);
            Assert.AreEqual(640.0f, ScreenCameraFitter.VirtualHeight(640, 960), 1e-4f);
            Assert.AreEqual(960.0f, ScreenCameraFitter.VirtualHeight(256, 256), 1e-4f);
        }

        [Test]
        public void TheFramedViewportLiesBetweenTheCornersScreenPoints()
        {
            Rect r = UICameraFramer.ViewportBetween(new Vector3(100, 600, 0), new Vector3(500, 200, 0), 800, 800);
            Assert.AreEqual(0.125f, r.XGetter(), 1e-6f);
            Assert.AreEqual(0.25f, r.YGetter(), 1e-6f);
            Assert.AreEqual(0.5f, r.WidthGetter(), 1e-6f);
            Assert.AreEqual(0.5f, r.HeightGetter(), 1e-6f);
        }

        [Test]
        public void TheViewAreaKeepsItsAspectAndStaysInsideItsBounds()
        {
            Assert.AreEqual(720.0f, ViewCurveEffect.BaseHeightFor(960, 1024, 768), 1e-4f);
            Assert.AreEqual(540.0f, ViewCurveEffect.BaseHeightFor(960, 1920, 1080), 1e-4f);
            Assert.AreEqual(680.0f, ViewCurveEffect.KeepInBounds(800, 320, 1000), 1e-4f, "the top edge at the bound");
            Assert.AreEqual(320.0f, ViewCurveEffect.KeepInBounds(100, 320, 1000), 1e-4f, "the bottom edge at 0");
            Assert.AreEqual(500.0f, ViewCurveEffect.KeepInBounds(500, 320, 1000), 1e-4f, "inside: unchanged");
        }

        [Test]
        public void TheSecondBackdropLayerFollowsTheViewsCornerWithinTwentyUnits()
        {
            // The camera at y 100, 1000 and 0 with a view 40 high: the bottom edge 80, 980 and -20.
            var cases = new[] { new { bottom = 80.0, y = 8.0f }, new { bottom = 980.0, y = 20.0f }, new { bottom = -20.0, y = 0.0f } };
            foreach (var c in cases)
            {
                Vector3 at = BackdropStage.SecondLayerPosition(-480.0, c.bottom, 0.7f, 0.1f);
                Assert.AreEqual(c.y, at.y, 1e-5f, "bottom " + c.bottom);
                Assert.AreEqual(-336.0f, at.x, 1e-3f);
                Assert.AreEqual(0.0f, at.z);
            }
        }

        [Test]
        public void EachBubbleKeepsItsDepthSlotAboveTheFloor()
        {
            Assert.AreEqual(1.003f, SpeechBubble.DepthFor(10.0f, 3), 1e-6f);
            Assert.AreEqual(0.0032f, SpeechBubble.DepthFor(-5.0f, 3), 1e-6f, "below the floor: the floor plus the slot");
            Assert.AreEqual(0.0002f, SpeechBubble.DepthFor(0.0f, 0), 1e-7f);
        }

        [Test]
        public void GainLabelsRiseByTheActorsKind()
        {
            var cases = new[] { new { kind = 0, up = 200.0f }, new { kind = 1, up = 200.0f }, new { kind = 2, up = 210.0f },
                new { kind = 3, up = 200.0f }, new { kind = 4, up = 0.0f }, new { kind = -1, up = 0.0f } };
            foreach (var c in cases)
                Assert.AreEqual(c.up, FloatingLabelPool.RaiseForKind(c.kind), "kind " + c.kind);
        }
    }
}
