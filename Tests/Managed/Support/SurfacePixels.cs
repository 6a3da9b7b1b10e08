// The engine test host's offscreen surface (256 x 256): a camera that draws one world unit per pixel
// on black with the world origin at pixel (128, 128) and renders only when asked, and the surface's
// pixels read back as RGBA bytes from the bottom left.
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;

namespace Tarnu.Tests.Support
{
    public static class SurfacePixels
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_ReadPixel(int x, int y, [Out] byte[] pixel);

        public static byte[] Read(int x, int y)
        {
            var pixel = new byte[4];
            Assert.AreEqual(1, TarnuTestHost_ReadPixel(x, y, pixel), "pixel ({0}, {1}) read back", x, y);
            return pixel;
        }

        // Adds the pixel camera to the object, which it places at z -10.
        public static Camera AddPixelCamera(GameObject cameraObject)
        {
            var camera = (Camera)cameraObject.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = 128.0f;
            camera.clearFlags = (int)CameraClearMode.SolidColor;
            camera.BackgroundColorSetter(new Color(0, 0, 0, 1));
            camera.enabled = false;
            cameraObject.transform.PositionSetter(new Vector3(0, 0, -10));
            return camera;
        }
    }
}
