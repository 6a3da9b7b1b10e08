// The screen drawing helpers: edge-anchored positions in viewport units on a 960 x 640 screen, the
// centred, scaled and turned textures' rectangles in the GUI's draw recording with the GUI matrix
// restored, and the quad drawn offscreen with a four-colour texture, its corners read back (the
// texture's u runs along the quad's y).
using System.Runtime.InteropServices;
using GameScreenBench;
using GameScripts.Widgets;
using GUIControlsTests;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    // Draws its texture by the chosen helper and keeps the GUI matrix it found after the draw.
    public class ScreenDrawer : MonoBehaviour
    {
        public enum Form { Centered, Scaled, Rotated }

        public Texture texture;
        public Form form;
        public Matrix4x4 matrixAfter;

        void OnGUI()
        {
            if (form == Form.Centered)
                ScreenDrawTools.DrawCentered(100f, 100f, texture);
            else if (form == Form.Scaled)
                ScreenDrawTools.DrawScaled(texture, 100f, 100f, 4f, 6f, 3f);
            else
                ScreenDrawTools.DrawRotated(texture, 100, 100, 4, 6, 30f);
            matrixAfter = GUI.MatrixGetter();
        }
    }

    [TestFixture]
    public class ScreenDrawToolsTests
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_PresentClearedFrame(float r, float g, float b, [Out] byte[] pixel);
        [DllImport("__Internal")] static extern int TarnuTestHost_LoadPixelMatrix(int width, int height);

        [TearDown] public void ResetScale() { UIKitTools.guiScale = 1f; }

        static void AreNear(float[] expected, Vector2 actual, string message)
        {
            Assert.AreEqual(expected[0], actual.x, 1e-6f, message);
            Assert.AreEqual(expected[1], actual.y, 1e-6f, message);
        }

        [Test]
        public void AnchoredPositionsInViewportUnits()
        {
            using (new BenchScreen(960, 640))
            {
                UIKitTools.guiScale = 2f;
                AreNear(new[] { 0.5f, 0.5f }, ScreenDrawTools.AnchorToViewport(AnchorFlags.None, 100, 200, 30, 40), "no flags: the centre");
                AreNear(new[] { (200f + 30f) / 960f, (640f - 400f - 40f) / 640f },
                        ScreenDrawTools.AnchorToViewport(AnchorFlags.Left | AnchorFlags.Top, 100, 200, 30, 40), "from the left and the top");
                AreNear(new[] { (960f - 200f - 30f) / 960f, (400f + 40f) / 640f },
                        ScreenDrawTools.AnchorToViewport(AnchorFlags.Right | AnchorFlags.Bottom, 100, 200, 30, 40), "from the right and the bottom");
                AreNear(new[] { (960f - 96f / 960f) / 960f, 32f }, ScreenDrawTools.ToViewport(AnchorFlags.Left | AnchorFlags.Right, 96, 32),
                        "the two x flags combine in their order");
                AreNear(new[] { 96f, (640f - 32f / 640f) / 640f }, ScreenDrawTools.ToViewport(AnchorFlags.Top | AnchorFlags.Bottom, 96, 32), "and the two y flags");
            }
        }

        [TestCase(ScreenDrawer.Form.Centered, 1f, 90f, 95f, 20f, 10f)]
        [TestCase(ScreenDrawer.Form.Centered, 2f, 80f, 90f, 40f, 20f)]
        [TestCase(ScreenDrawer.Form.Scaled, 2f, 92f, 88f, 40f, 20f)]
        [TestCase(ScreenDrawer.Form.Rotated, 1f, 96f, 94f, 20f, 10f)]
        public void TexturesAreDrawnAtTheirRectangleAndTheMatrixIsRestored(ScreenDrawer.Form form, float scale, float x, float y, float w, float h)
        {
            UIKitTools.guiScale = scale;
            var drawer = new GameObject("drawer").AddComponentOfType<ScreenDrawer>();
            drawer.texture = new Texture2D(20, 10);
            drawer.form = form;
            try
            {
                var draws = EngineGUI.RecordFrame();
                GUIDraw draw = draws.Find(d => d.isTexture);
                Assert.IsNotNull(draw, "a texture drawn");
                Assert.AreEqual(new[] { x, y, w, h }, new[] { draw.rect.XGetter(), draw.rect.YGetter(), draw.rect.WidthGetter(), draw.rect.HeightGetter() });
                Assert.AreEqual(Matrix4x4.IdentityGetter(), drawer.matrixAfter, "the GUI matrix as it was");
            }
            finally
            {
                Object.DestroyImmediateDefault(drawer.GameObjectGetter());
                EngineGUI.Frame();
            }
        }

        // Texel quarters: (u, v) near (0, 0) red, (1, 0) green, (0, 1) blue, (1, 1) white.
        static Texture2D FourColours()
        {
            var texture = new Texture2D(16, 16, 4, false);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    texture.SetPixel(x, y, y < 8 ? (x < 8 ? Color.Red : Color.Green) : (x < 8 ? Color.Blue : Color.White));
            texture.Apply(false, false);
            return texture;
        }

        static string Colour(int x, int y)
        {
            byte[] p = SurfacePixels.Read(x, y);
            return (p[0] > 128 ? "r" : "-") + (p[1] > 128 ? "g" : "-") + (p[2] > 128 ? "b" : "-");
        }

        [Test]
        public void TheQuadRunsTheTexturesUAlongItsY()
        {
            Assert.That(TarnuTestHost_PresentClearedFrame(0, 0, 0, new byte[4]), Is.GreaterThanOrEqualTo(0));
            Assert.AreEqual(1, TarnuTestHost_LoadPixelMatrix(1, 1), "viewport units over the surface");
            var material = new Material((Material)Resources.LoadByPath("ui/shared/screen quad"));
            material.MainTextureSetter(FourColours());
            int w = Screen.width, h = Screen.height;
            ScreenDrawTools.DrawQuad(material, new Vector2(0.5f, 0.5f), w / 2f, h / 2f, 0.25f);
            int left = w / 4 + 4, right = w * 3 / 4 - 4, bottom = h / 4 + 4, top = h * 3 / 4 - 4;
            Assert.AreEqual("r--", Colour(left, bottom), "(0, 0)");
            Assert.AreEqual("-g-", Colour(left, top), "(1, 0) above it");
            Assert.AreEqual("--b", Colour(right, bottom), "(0, 1) right of it");
            Assert.AreEqual("rgb", Colour(right, top));
            Assert.AreEqual("---", Colour(w / 8, h / 8), "outside the quad");
            Assert.AreEqual(64, SurfacePixels.Read(w / 2, h / 2)[3], 1, "the value reached the material's property");
        }
    }
}
