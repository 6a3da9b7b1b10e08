// Drawing a screen offscreen through the pixel camera and reading it back: the draw panels' batches
// rebuilt and rendered, the lit pixels of a world box counted (world units are pixels, the
// surface's centre at 128, 128), the picture written as a PPM file, and the batches removed again.
using System.IO;
using System.Text;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;

namespace GameScreenBench
{
    public static class ScreenPictures
    {
        public static void Draw(GameObject screen, Camera camera)
        {
            foreach (UIDrawPanel drawPanel in screen.ComponentsInChildren<UIDrawPanel>(true))
                drawPanel.FrameUpdate();
            camera.Render();
        }

        // Pixels of the world box [x0, x1) x [y0, y1) lit like white glyphs.
        public static int Lit(int x0, int x1, int y0, int y1)
        {
            int lit = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                {
                    byte[] pixel = SurfacePixels.Read(128 + x, 128 + y);
                    lit += pixel[0] > 128 && pixel[1] > 128 && pixel[2] > 128 ? 1 : 0;
                }
            return lit;
        }

        public static void Write(string path)
        {
            using (var file = new FileStream(path, FileMode.Create))
            {
                byte[] header = Encoding.ASCII.GetBytes("P6\n256 256\n255\n");
                file.Write(header, 0, header.Length);
                for (int y = 255; y >= 0; --y)
                    for (int x = 0; x < 256; ++x)
                        file.Write(SurfacePixels.Read(x, y), 0, 3);
            }
        }

        // The draw batches the panels made live outside the screen: they go with it.
        public static void RemoveBatches(GameObject screen)
        {
            foreach (UIDrawPanel drawPanel in screen.ComponentsInChildren<UIDrawPanel>(true))
                foreach (UIDrawBatch batch in drawPanel.GetDrawCalls().ToArray())
                    TarnuEngine.Object.DestroyImmediate(batch.GameObjectGetter(), false);
        }
    }
}
