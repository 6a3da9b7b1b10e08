// The sample state button pressed by a scripted touch through an interface camera: its sprite
// changes, drawn offscreen and read back at the button's centre.
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace UIKitSampleTests
{
    [TestFixture]
    public class SampleButtonTests
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_ReadPixel(int x, int y, [Out] byte[] pixel);

        SampleScreen sample;

        [SetUp]
        public void LoadButton() { sample = new SampleScreen("ui/sample button"); }

        [TearDown]
        public void DropButton() { sample.Dispose(); }

        byte[] DrawAndReadCentre()
        {
            sample.camera.Render();
            var pixel = new byte[4];
            Assert.AreEqual(1, TarnuTestHost_ReadPixel(128, 128, pixel));
            return pixel;
        }

        [Test]
        public void PressingTheButtonShowsItsPressedSprite()
        {
            GameObject button = sample.Find("button");
            SamplePixels.AssertColour(255, 0, 0, DrawAndReadCentre(), "at rest");

            Vector3 point = ScriptedInput.Press(button, 0);
            Assert.AreEqual("green", button.GetComponent<UIImageWidget>().GetSpriteName());
            SamplePixels.AssertColour(0, 255, 0, DrawAndReadCentre(), "pressed");

            ScriptedInput.Release(0, point);
            SamplePixels.AssertColour(255, 0, 0, DrawAndReadCentre(), "released");

            button.GetComponent<UIStateButton>().SetEnabled(false);
            ScriptedInput.Press(button, 0);
            Assert.AreEqual("framed", button.GetComponent<UIImageWidget>().GetSpriteName(), "a disabled button takes no touches");
        }
    }
}
