// Draws the scene's panels once through an orthographic camera at one unit per pixel on the
// 256 x 256 surface (origin at its centre, black clear) and reads pixels back; compares a pixel
// with a colour within 2 of each channel.
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    public static class SamplePixels
    {
        // The pixels whose lower-left corners are the world points (x[i], y[i]), as RGBA bytes.
        public static byte[][] DrawAndRead(int[] xs, int[] ys)
        {
            var cameraObject = new GameObject("panel camera");
            Camera camera = SurfacePixels.AddPixelCamera(cameraObject);
            camera.Render();
            var pixels = new byte[xs.Length][];
            for (int i = 0; i < xs.Length; ++i)
                pixels[i] = SurfacePixels.Read(128 + xs[i], 128 + ys[i]);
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
