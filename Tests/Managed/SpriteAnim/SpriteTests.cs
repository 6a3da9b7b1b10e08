// Sprites (corners, uvs, registry, packing into a texture) and the sample sprites read back.
using System;
using System.Collections.Generic;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;
using Sprite = SpriteAnim.Sprite;

namespace SpriteAnimEngineTests
{
    [TestFixture]
    public class SpriteTests
    {
        [SetUp]
        public void LoadScripts() { KitScripts.Load(); }

        static Sprite Make(string name, Rect rect, Vector2 pivot, float rotation = 0.0f, Texture texture = null)
        {
            var sprite = ScriptableObject.CreateInstanceOfType<Sprite>();
            sprite.name = name;
            sprite.imageRect = rect;
            sprite.pivot = pivot;
            sprite.rotation = rotation;
            sprite.texture = texture;
            sprite.Refresh();
            return sprite;
        }

        static void AssertNear(Vector3 expected, Vector3 actual)
        {
            Assert.AreEqual(expected.x, actual.x, 1e-4f);
            Assert.AreEqual(expected.y, actual.y, 1e-4f);
        }

        [Test]
        public void CornersFollowPivotAndRotation()
        {
            Sprite sprite = Make("corners", new Rect(0, 0, 10, 6), new Vector2(5, 3));
            AssertNear(new Vector3(-5, 3, 0), sprite.corners[0]);
            AssertNear(new Vector3(5, 3, 0), sprite.corners[1]);
            AssertNear(new Vector3(5, -3, 0), sprite.corners[2]);
            AssertNear(new Vector3(-5, -3, 0), sprite.corners[3]);
            sprite.rotation = 90;
            sprite.Refresh();
            AssertNear(new Vector3(-3, -5, 0), sprite.corners[0]);
            Object.DestroyImmediateDefault(sprite);
        }

        [Test]
        public void UVsFlipYAndUseFixedSizeAndReplacement()
        {
            var texture = new Texture2D(16, 8);
            var replacement = new Texture2D(32, 16);
            Sprite sprite = Make("uvs", new Rect(4, 2, 8, 4), new Vector2(0, 0), 0, texture);
            Assert.AreEqual(new Vector2(0.25f, 0.75f), sprite.uvs[0]);
            Assert.AreEqual(new Vector2(0.75f, 0.75f), sprite.uvs[1]);
            Assert.AreEqual(new Vector2(0.75f, 0.25f), sprite.uvs[2]);
            Assert.AreEqual(new Vector2(0.25f, 0.25f), sprite.uvs[3]);
            sprite.replacementTexture = replacement;
            sprite.Refresh();
            Assert.AreEqual(new Vector2(0.125f, 0.875f), sprite.uvs[0]);
            Assert.AreEqual(SpriteTextureIdRegistry.Instance.GetId(replacement), sprite.TextureId);
            sprite.useFixedSize = true;
            sprite.fixedTextureSize = new Vector2(8, 4);
            sprite.Refresh();
            Assert.AreEqual(new Vector2(0.5f, 0.5f), sprite.uvs[0]);
            Object.DestroyImmediateDefault(sprite);
        }

        [Test]
        public void FindByNameSkipsDestroyedSprites()
        {
            Sprite kept = Make("finder", new Rect(0, 0, 1, 1), new Vector2());
            Sprite gone = Make("finder", new Rect(0, 0, 1, 1), new Vector2());
            Sprite.Register("finder", kept);
            Sprite.Register("finder", gone);
            Object.DestroyImmediateDefault(gone);
            gone = null;
            GC.Collect();
            GC.WaitForPendingFinalizers();
            Sprite[] found = Sprite.FindByName("finder");
            Assert.IsTrue(found.Length > 0);
            foreach (Sprite sprite in found)
                Assert.AreSame(kept, sprite);
            Assert.AreEqual(0, Sprite.FindByName("nobody").Length);
            Object.DestroyImmediateDefault(kept);
        }

        [Test]
        public void PackedSpritesKeepTheirPixels()
        {
            var sheet = (Texture2D)Resources.LoadByPath("sprites/sheet");
            Assert.IsNotNull(sheet);
            var sprites = new[] {
                Make("p0", new Rect(0, 0, 8, 8), new Vector2(), 0, sheet),
                Make("p1", new Rect(8, 0, 8, 8), new Vector2(), 0, sheet),
                Make("p2", new Rect(8, 8, 8, 8), new Vector2(), 0, sheet) };
            var before = new List<Color[]>();
            foreach (Sprite sprite in sprites)
                before.Add(sheet.GetPixels((int)sprite.imageRect.XGetter(), 16 - (int)sprite.imageRect.YGetter() - 8, 8, 8));
            Assert.IsTrue(Sprite.Pack(sprites, 64, false));
            for (int i = 0; i < sprites.Length; ++i)
            {
                var packed = (Texture2D)sprites[i].texture;
                Assert.AreEqual(64, packed.WidthGetter());
                Rect at = sprites[i].imageRect;
                Color[] after = packed.GetPixels((int)at.XGetter(), 64 - (int)at.YGetter() - 8, 8, 8);
                Assert.AreEqual(before[i], after, "sprite " + i);
                Assert.AreEqual(1.0f - at.YGetter() / 64.0f, sprites[i].uvs[0].y, 1e-6f);
            }
            Assert.IsFalse(Sprite.Pack(sprites, 8, false));
            foreach (Sprite sprite in sprites)
                Object.DestroyImmediateDefault(sprite);
        }

        [Test]
        public void SampleSpritesAndGroupReadBack()
        {
            var walk1 = (Sprite)Resources.LoadByPath("sprites/walk1");
            Assert.IsNotNull(walk1);
            Assert.AreEqual("sheet", walk1.texture.name);
            Assert.AreEqual(new Rect(0, 8, 8, 8), walk1.imageRect);
            Assert.AreEqual(new Vector2(4, 8), walk1.pivot);
            Assert.AreEqual(90.0f, walk1.rotation);
            Assert.AreEqual(new Vector2(1, 1), walk1.scale);
            Assert.AreEqual("", walk1.groupName);
            // Enabled on load: refreshed and registered.
            Assert.AreEqual(new Vector2(0.0f, 0.5f), walk1.uvs[0]);
            Assert.Contains(walk1, Sprite.FindByName("walk1"));

            var group = (SpriteGroupAsset)Resources.LoadByPath("sprites/hero");
            Assert.AreEqual(3, group.sprites.Length);
            Assert.AreSame(walk1, group.sprites[2]);
            Assert.AreEqual(SpriteAnimConstants.DefaultGroupLabel, group.label);
            Assert.IsTrue(group.flag);
        }
    }
}
