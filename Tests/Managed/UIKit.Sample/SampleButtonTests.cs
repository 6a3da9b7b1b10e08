// The sample state button pressed by a scripted touch through an interface camera: its sprite
// changes, drawn offscreen and read back at the button's centre.
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    [TestFixture]
    public class SampleButtonTests
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_ReadPixel(int x, int y, [Out] byte[] pixel);

        GameObject screen;
        Camera camera;

        [SetUp]
        public void LoadButton()
        {
            ScriptedInput.Start();
            Object prefab = Resources.Load("ui/sample button", typeof(GameObject));
            Assert.IsNotNull(prefab, "the sample button is a resource");
            screen = (GameObject)Object.Clone(prefab);
            // One unit per pixel on the 256 x 256 surface, the button at its centre; black clear.
            var cameraObject = new GameObject("interface camera");
            camera = (Camera)cameraObject.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = 128.0f;
            camera.clearFlags = (int)CameraClearMode.SolidColor;
            camera.BackgroundColorSetter(new Color(0, 0, 0, 1));
            camera.enabled = false;
            cameraObject.transform.PositionSetter(new Vector3(0, 0, -10));
            cameraObject.AddComponentOfType<UICamera>();
            ScriptedInput.Frames(2);
        }

        [TearDown]
        public void DropButton()
        {
            ScriptedInput.ReleaseAll();
            foreach (UIDrawBatch batch in screen.GetComponent<UIDrawPanel>().GetDrawCalls().ToArray())
                Object.DestroyImmediate(batch.GameObjectGetter(), false);
            Object.DestroyImmediate(screen, false);
            Object.DestroyImmediate(camera.GameObjectGetter(), false);
            ScriptedInput.Stop();
        }

        byte[] DrawAndReadCentre()
        {
            camera.Render();
            var pixel = new byte[4];
            Assert.AreEqual(1, TarnuTestHost_ReadPixel(128, 128, pixel));
            return pixel;
        }

        static void AssertColour(int r, int g, int b, byte[] pixel, string what)
        {
            Assert.AreEqual(r, pixel[0], 2, what + " red");
            Assert.AreEqual(g, pixel[1], 2, what + " green");
            Assert.AreEqual(b, pixel[2], 2, what + " blue");
        }

        [Test]
        public void PressingTheButtonShowsItsPressedSprite()
        {
            GameObject button = screen.transform.Find("button").GameObjectGetter();
            AssertColour(255, 0, 0, DrawAndReadCentre(), "at rest");

            Vector3 point = ScriptedInput.Press(button, 0);
            Assert.AreEqual("green", button.GetComponent<UIImageWidget>().GetSpriteName());
            AssertColour(0, 255, 0, DrawAndReadCentre(), "pressed");

            ScriptedInput.Release(0, point);
            AssertColour(255, 0, 0, DrawAndReadCentre(), "released");

            button.GetComponent<UIStateButton>().SetEnabled(false);
            ScriptedInput.Press(button, 0);
            Assert.AreEqual("framed", button.GetComponent<UIImageWidget>().GetSpriteName(), "a disabled button takes no touches");
        }
    }
}
