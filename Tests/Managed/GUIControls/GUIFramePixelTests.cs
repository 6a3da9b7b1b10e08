// One GUI frame drawn with the built-in skin into the offscreen surface: a button, a horizontal
// slider and a scroll view with both bars, their pixels read back where each part should be.
// The skin's panels are filled grey (77, 77, 82) for buttons and thumbs, near black (26, 26, 28)
// for slider tracks and (30, 30, 33) at 90 % for scroll-bar tracks.
using NUnit.Framework;
using TarnuEngine;

namespace GUIControlsTests
{
    [TestFixture]
    public class GUIFramePixelTests : GUIFixture
    {
        const int kSurface = 256;

        // A pixel at GUI coordinates (origin at the top left).
        static byte[] PixelAt(int x, int y)
        {
            byte[] pixel = new byte[4];
            Assert.AreEqual(1, EngineGUI.TarnuTestHost_ReadPixel(x, kSurface - 1 - y, pixel), "an offscreen surface");
            return pixel;
        }

        static void AssertColour(int r, int g, int b, byte[] pixel, string what)
        {
            Assert.That(new int[] { pixel[0], pixel[1], pixel[2] }, Is.EqualTo(new[] { r, g, b }).Within(3), what);
        }

        [Test]
        public void AButtonASliderAndAScrollViewShowWhereTheyAre()
        {
            Run(() => {
                GUI.ButtonControl(new Rect(10, 10, 100, 30), GUIContent.none);
                GUI.HorizontalSliderControl(new Rect(10, 60, 110, 12), 0, 0, 100);
                GUI.OpenScrollView(new Rect(130, 10, 100, 100), new Vector2(0, 0), new Rect(0, 0, 200, 200));
                GUI.CloseScrollView();
                return null;
            });
            EngineGUI.Move(250, 250);
            EngineGUI.Frame();
            CollectionAssert.IsEmpty(errors);

            AssertColour(77, 77, 82, PixelAt(60, 25), "inside the button");
            AssertColour(0, 0, 0, PixelAt(60, 45), "below the button");
            // The thumb of value 0 sits at the track's left end, 10 wide; the track shows right of it.
            AssertColour(77, 77, 82, PixelAt(14, 66), "the slider's thumb");
            AssertColour(26, 26, 28, PixelAt(80, 66), "the slider's track");
            // The horizontal bar runs along the bottom of the view (y 96 to 110) over the 85 pixels
            // the vertical bar leaves; its thumb covers the first 43 of them.
            AssertColour(77, 77, 82, PixelAt(150, 103), "the horizontal bar's thumb");
            AssertColour(27, 27, 30, PixelAt(200, 103), "the horizontal bar's track");
            AssertColour(27, 27, 30, PixelAt(223, 80), "the vertical bar's track");
            AssertColour(0, 0, 0, PixelAt(180, 50), "the empty view shows the background");
        }
    }
}
