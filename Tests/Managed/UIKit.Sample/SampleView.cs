// The view the sample tests draw and read back: an orthographic camera over the 256 x 256
// offscreen surface, one unit per pixel with the origin at its centre, cleared to black.
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    public static class SampleView
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_ReadPixel(int x, int y, [Out] byte[] pixel);

        // Draws the scene once through a camera made for it.
        public static void Render()
        {
            var cameraObject = new GameObject("sample view camera");
            var camera = (Camera)cameraObject.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = 128.0f;
            camera.clearFlags = (int)CameraClearMode.SolidColor;
            camera.BackgroundColorSetter(new Color(0, 0, 0, 1));
            camera.enabled = false;
            cameraObject.transform.PositionSetter(new Vector3(0, 0, -10));
            camera.Render();
            Object.DestroyImmediate(cameraObject, false);
        }

        // The RGBA pixel at (x, y) units from the centre, y up.
        public static byte[] ReadPixel(int x, int y)
        {
            var pixel = new byte[4];
            Assert.AreEqual(1, TarnuTestHost_ReadPixel(128 + x, 128 + y, pixel));
            return pixel;
        }
    }
}
