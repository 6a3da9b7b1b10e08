// Run by the host with --offscreen: the OpenGL ES 2.0 device is installed on a headless context,
// and a frame cleared, read back and presented goes through the engine's frame hooks.
using System.Runtime.InteropServices;
using NUnit.Framework;

namespace EngineTestHostOffscreen
{
    [TestFixture]
    public class Offscreen
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_HasGfxDevice();
        [DllImport("__Internal")] static extern int TarnuTestHost_PresentClearedFrame(float r, float g, float b, [Out] byte[] pixel);

        [Test]
        public void DrawsReadsBackAndPresentsFrames()
        {
            Assert.AreEqual(1, TarnuTestHost_HasGfxDevice());
            var pixel = new byte[4];
            Assert.AreEqual(1, TarnuTestHost_PresentClearedFrame(0.0f, 1.0f, 0.0f, pixel));
            CollectionAssert.AreEqual(new byte[] { 0, 255, 0, 255 }, pixel);
            Assert.AreEqual(2, TarnuTestHost_PresentClearedFrame(1.0f, 0.0f, 1.0f, pixel));
            CollectionAssert.AreEqual(new byte[] { 255, 0, 255, 255 }, pixel);
        }
    }
}
