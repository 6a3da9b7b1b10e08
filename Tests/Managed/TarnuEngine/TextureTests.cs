// Textures made and read from scripts through their internal calls (the constructors that wrap
// them come with the meshes, so the tests call them by reflection).
using System;
using System.Reflection;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace TarnuEngineTests
{
    [TestFixture]
    public class TextureTests
    {
        static Texture2D Create(int width, int height, int format, bool mipmap)
        {
            var texture = new Texture2D();
            MethodInfo create = typeof(Texture2D).GetMethod("Internal_Create", BindingFlags.NonPublic | BindingFlags.Static);
            try
            {
                create.Invoke(null, new object[] { texture, width, height, format, mipmap, false });
            }
            catch (TargetInvocationException e)
            {
                throw e.InnerException;
            }
            return texture;
        }

        static int Width(Texture texture)
        {
            MethodInfo width = typeof(Texture).GetMethod("Internal_GetWidth", BindingFlags.NonPublic | BindingFlags.Static);
            return (int)width.Invoke(null, new object[] { texture });
        }

        [Test]
        public void CreationRefusesSizesAboveTheLimit()
        {
            var e = Assert.Throws<TarnuException>(() => Create(10001, 1, 5, false));
            Assert.AreEqual("Failed to create texture because of invalid parameters.", e.Message);
            Texture2D wide = Create(10000, 1, 5, false);
            Assert.AreEqual(10000, Width(wide));
            Object.DestroyImmediateDefault(wide);
        }

        [Test]
        public void PixelArraysHaveTheSizeOfTheirLevelOrBlock()
        {
            Texture2D texture = Create(64, 32, 4, true);
            Assert.AreEqual(2048, texture.GetPixels32(0).Length);
            Assert.AreEqual(1, texture.GetPixels32(6).Length);
            Assert.AreEqual(1, texture.GetPixels32(40).Length);
            Assert.AreEqual(8, texture.GetPixels(0, 0, 4, 2, 0).Length);
            Assert.IsNull(texture.GetPixels(60, 0, 8, 2, 0), "a block outside the level is refused before its array is made");
            texture.SetPixels(1, 1, 2, 1, new Color[] { new Color(1, 0, 0, 1), new Color(0, 1, 0, 1) }, 0);
            Color[] read = texture.GetPixels(1, 1, 2, 1, 0);
            Assert.AreEqual(1f, read[0].r);
            Assert.AreEqual(1f, read[1].g);
            Object.DestroyImmediateDefault(texture);
        }

        [Test]
        public void AnUnreadableTextureRaisesWithItsName()
        {
            Texture2D texture = Create(8, 8, 4, false);
            texture.name = "rock";
            texture.Apply(false, true);
            var e = Assert.Throws<TarnuException>(() => texture.GetPixels(0, 0, 1, 1, 0));
            StringAssert.StartsWith("Texture 'rock' is not readable", e.Message);
            Assert.Throws<TarnuException>(() => texture.Apply(false, false));
            Assert.AreEqual(8, Width(texture), "sizes stay readable");
            Object.DestroyImmediateDefault(texture);
        }
    }
}
