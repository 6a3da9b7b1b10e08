// A notice drawn offscreen through a panel and read back: the blue body where there is no text, the
// glyphs of its text lit where the text stands.
using GameScreenBench;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class DrawnNoticeTests
    {
        [Test]
        public void TheNoticesBodyAndTextAreDrawn()
        {
            using (var bench = new ScreenBench())
            {
                GameObject parent = bench.Child("drawn notices");
                UIDrawPanel panel = parent.AddComponentOfType<UIDrawPanel>();
                GameObject cameraObject = bench.Child("pixel camera");
                Camera camera = SurfacePixels.AddPixelCamera(cameraObject);
                try
                {
                    // The notice stands at (0, 12): its body from (-140, -43) to (140, 67), its text
                    // line centred at (0, 24).
                    new Toast().ShowAt("MMMM", parent, null, 0);
                    ScriptedInput.Frames(2);
                    panel.FrameUpdate();
                    camera.Render();
                    byte[] body = Pixel(110, 55);
                    Assert.That(body[2], Is.GreaterThan(150), "the body is blue");
                    Assert.That(body[0], Is.LessThanOrEqualTo(96), "no brighter in red than a glyph counts");
                    Assert.AreEqual(0, Lit(-125, -70, 14, 36), "no glyphs left of the text");
                    Assert.Greater(Lit(-40, 40, 14, 36), 20, "the text's glyphs");
                    byte[] outside = Pixel(0, -60);
                    Assert.AreEqual(new byte[] { 0, 0, 0 }, new[] { outside[0], outside[1], outside[2] }, "the clear colour below the notice");
                }
                finally
                {
                    foreach (UIDrawBatch batch in panel.GetDrawCalls().ToArray())
                        TarnuEngine.Object.DestroyImmediate(batch.GameObjectGetter(), false);
                }
            }
        }

        static byte[] Pixel(int x, int y) { return SurfacePixels.Read(128 + x, 128 + y); }

        // Pixels of the world box [x0, x1) x [y0, y1) brighter in red than the blue body can be.
        static int Lit(int x0, int x1, int y0, int y1)
        {
            int lit = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    lit += Pixel(x, y)[0] > 96 ? 1 : 0;
            return lit;
        }
    }
}
