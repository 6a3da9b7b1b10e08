// Graphics.DrawTexture, Screen and GL from scripts, drawn offscreen and read back.
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;

namespace GraphicsApiTests
{
    [TestFixture]
    public class GraphicsTests
    {
        const int Size = 256;
        List<string> m_Errors;

        [DllImport("__Internal")] static extern int TarnuTestHost_PresentClearedFrame(float r, float g, float b, [Out] byte[] pixel);
        [DllImport("__Internal")] static extern int TarnuTestHost_ReadPixel(int x, int y, [Out] byte[] pixel);
        [DllImport("__Internal")] static extern int TarnuTestHost_LoadPixelMatrix(int width, int height);
        [DllImport("__Internal")] static extern int TarnuTestHost_SetScreenSize(int width, int height);

        [SetUp]
        public void ClearToBlack()
        {
            m_Errors = new List<string>();
            Application.SetLogHandler((message, trace, type) => { if (type == LogType.Error) m_Errors.Add(message); });
            Assert.That(TarnuTestHost_PresentClearedFrame(0, 0, 0, new byte[4]), Is.GreaterThanOrEqualTo(0));
            Assert.AreEqual(1, TarnuTestHost_LoadPixelMatrix(Size, Size));
        }

        [TearDown]
        public void StopListening() { Application.SetLogHandler(null); }

        static byte[] Pixel(int x, int y)
        {
            byte[] pixel = new byte[4];
            Assert.AreEqual(1, TarnuTestHost_ReadPixel(x, y, pixel));
            return pixel;
        }

        static Material Load(string name) { return (Material)Resources.Load(name, typeof(Material)); }

        [Test]
        public void GLTrianglesAndQuadsDrawTheirVertices()
        {
            Assert.IsTrue(Load("red").SetPass(0));
            GL.Begin(GL.TRIANGLES);
            GL.Vertex3(0, 0, 0);
            GL.Vertex3(128, 0, 0);
            GL.Vertex3(0, 128, 0);
            GL.End();
            Assert.AreEqual(255, Pixel(16, 16)[0], "inside the triangle");
            Assert.AreEqual(0, Pixel(112, 112)[0], "beyond its long edge");

            GL.Begin(GL.QUADS);
            GL.TexCoord2(0, 0);
            GL.Vertex3(160, 160, 0);
            GL.Vertex3(240, 160, 0);
            GL.Vertex3(240, 240, 0);
            GL.Vertex3(160, 240, 0);
            GL.End();
            Assert.AreEqual(255, Pixel(170, 230)[0], "both halves of the quad");
            Assert.AreEqual(255, Pixel(230, 170)[0]);
            Assert.AreEqual(0, Pixel(150, 200)[0]);
        }

        [TestCase(0)]
        [TestCase(2)]
        [TestCase(8)]
        public void GLBeginRefusesOtherModes(int mode)
        {
            TarnuException raised = Assert.Throws<TarnuException>(() => GL.Begin(mode));
            Assert.AreEqual("Invalid mode for GL.Begin", raised.Message);
        }

        [Test]
        public void ScreenSizeFollowsAResolutionChange()
        {
            Assert.AreEqual(Size, Screen.width);
            Assert.AreEqual(Size, Screen.height);
            Assert.AreEqual(1, TarnuTestHost_SetScreenSize(320, 200));
            try
            {
                Assert.AreEqual(320, Screen.width);
                Assert.AreEqual(200, Screen.height);
            }
            finally
            {
                TarnuTestHost_SetScreenSize(Size, Size);
            }
        }

        // Sixteen texels wide: the left half red, the right half blue.
        static Texture2D HalfRedHalfBlue()
        {
            Texture2D texture = new Texture2D(16, 4, 4, false);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 16; ++x)
                    texture.SetPixel(x, y, x < 8 ? Color.Red : Color.Blue);
            texture.Apply(false, false);
            return texture;
        }

        [Test]
        public void DrawTextureKeepsALeftBorderAtItsPixelWidth()
        {
            Texture2D texture = HalfRedHalfBlue();
            Material gui = Load("gui");
            Graphics.DrawTexture(new Rect(8, 8, 48, 16), texture, 8, 0, 0, 0, gui);
            // The default tint (0.5 as the byte 127) doubles to just under full.
            Assert.That(Pixel(14, 16)[0], Is.GreaterThan(250), "the border: the red half in 8 pixels");
            Assert.That(Pixel(20, 16)[2], Is.GreaterThan(250), "the stretched middle: blue");
            Assert.AreEqual(0, Pixel(60, 16)[2], "outside the rectangle");

            Graphics.DrawTexture(new Rect(8, 40, 48, 16), texture, 0, 0, 0, 0, gui);
            Assert.That(Pixel(20, 48)[0], Is.GreaterThan(250), "without borders the red half stretches");
            Assert.That(Pixel(44, 48)[2], Is.GreaterThan(250));
            Assert.IsEmpty(m_Errors);
            Object.DestroyImmediateDefault(texture);
        }

        [Test]
        public void DrawTextureWithoutATextureOnlyLogs()
        {
            Graphics.DrawTexture(new Rect(0, 0, Size, Size), null, 0, 0, 0, 0, Load("gui"));
            CollectionAssert.AreEqual(new[] { "DrawGUITexture: texture is null" }, m_Errors);
            Assert.AreEqual(0, Pixel(128, 128)[0]);
        }
    }
}
