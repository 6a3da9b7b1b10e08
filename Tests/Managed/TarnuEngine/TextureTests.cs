// Textures made and read from scripts: constructors, sizes and pixel access.
using System;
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
            return new Texture2D(width, height, format, mipmap);
        }

        static int Width(Texture texture) { return texture.width; }

        [Test]
        public void ASizeOnlyTextureIsFormatFiveWithMipmapsAndTheOverloadsReadLevelZero()
        {
            var texture = new Texture2D(4, 4);
            Assert.AreEqual(4, texture.width);
            Assert.AreEqual(4, texture.height);
            Assert.AreEqual(0.25f, texture.texelSize.x);
            Assert.AreEqual(16, texture.GetPixels32().Length);
            Assert.AreEqual(1, texture.GetPixels32(2).Length, "mipmaps reach 1x1");
            texture.SetPixel(1, 0, new Color(0, 0, 1, 1));
            texture.Apply();
            Assert.AreEqual(1f, texture.GetPixels(1, 0, 1, 1)[0].b);
            texture.SetPixels32(new Color32[16]);
            Assert.AreEqual(0, texture.GetPixels32()[1].b);
            Object.DestroyImmediateDefault(texture);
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
