// Draws the scene's panels once through an orthographic camera at one unit per pixel on the
// 256 x 256 surface (origin at its centre, black clear) and reads pixels back; compares a pixel
// with a colour within 2 of each channel.
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    public static class SamplePixels
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_ReadPixel(int x, int y, [Out] byte[] pixel);

        // The pixels whose lower-left corners are the world points (x[i], y[i]), as RGBA bytes.
        public static byte[][] DrawAndRead(int[] xs, int[] ys)
        {
            var cameraObject = new GameObject("panel camera");
            var camera = (Camera)cameraObject.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = 128.0f;
            camera.clearFlags = (int)CameraClearMode.SolidColor;
            camera.BackgroundColorSetter(new Color(0, 0, 0, 1));
            camera.enabled = false;
            cameraObject.transform.PositionSetter(new Vector3(0, 0, -10));
            camera.Render();
            var pixels = new byte[xs.Length][];
            for (int i = 0; i < xs.Length; ++i)
            {
                pixels[i] = new byte[4];
                Assert.AreEqual(1, TarnuTestHost_ReadPixel(128 + xs[i], 128 + ys[i], pixels[i]));
            }
            Object.DestroyImmediate(cameraObject, false);
            return pixels;
        }

        public static void AssertColour(int r, int g, int b, byte[] pixel, string what)
        {
            Assert.AreEqual(r, pixel[0], 2, what + " red");
            Assert.AreEqual(g, pixel[1], 2, what + " green");
            Assert.AreEqual(b, pixel[2], 2, what + " blue");
        }
    }
}
