// Two sprite atlases written by the data writer along the atlas class's fields, loaded from the
// data folder and compared field by field (private fields through reflection).
using System.Collections.Generic;
using System.Reflection;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace ScriptFieldDataTests
{
    [TestFixture]
    public class ScriptFieldDataTests
    {
        static T Field<T>(object owner, string name)
        {
            FieldInfo field = owner.GetType().GetField(name, BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic);
            Assert.IsNotNull(field, name);
            return (T)field.GetValue(owner);
        }

        static UISpriteAtlas LoadAtlas(string path)
        {
            var gameObject = Resources.LoadByPath(path) as GameObject;
            Assert.IsNotNull(gameObject, path);
            var atlas = gameObject.GetComponent<UISpriteAtlas>();
            Assert.IsNotNull(atlas, path);
            return atlas;
        }

        static void AssertRect(float x, float y, float width, float height, Rect actual)
        {
            Assert.AreEqual(new Rect(x, y, width, height), actual);
        }

        [Test]
        public void DescribedFieldsAreLoadedAsWritten()
        {
            UISpriteAtlas atlas = LoadAtlas("atlas");
            var sprites = Field<List<SpriteEntry>>(atlas, "sprites");
            Assert.AreEqual(2, sprites.Count);
            Assert.AreEqual("red", sprites[0].name);
            AssertRect(0, 0, 1, 1, sprites[0].outer);
            Assert.IsFalse(sprites[0].HasPadding());
            Assert.AreEqual("framed", sprites[1].name);
            AssertRect(0, 0, 4, 2, sprites[1].outer);
            AssertRect(1, 0.5f, 2, 1, sprites[1].inner);
            Assert.AreEqual(new[] { 0.25f, 0.5f, 0.125f, 1.0f },
                new[] { sprites[1].paddingLeft, sprites[1].paddingRight, sprites[1].paddingTop, sprites[1].paddingBottom });
            Assert.AreEqual(AtlasCoordinates.TexCoords, Field<AtlasCoordinates>(atlas, "coordinates"));
            Assert.IsNull(Field<UISpriteAtlas>(atlas, "replacement"));
        }

        [Test]
        public void ReferencesReachObjectsOfThisFileAndOfOthers()
        {
            UISpriteAtlas atlas = LoadAtlas("atlas");
            UISpriteAtlas replacing = LoadAtlas("replacing atlas");
            Assert.AreSame(atlas, Field<UISpriteAtlas>(replacing, "replacement"));
            Assert.AreSame(atlas.GetSpriteList(), replacing.GetSpriteList());
            Material own = Field<Material>(atlas, "material");
            Assert.AreEqual("atlas", own.name);
            Assert.AreEqual("Test/Textured", own.shader.name);
            Material other = Field<Material>(replacing, "material");
            Assert.IsNotNull(other);
            Assert.AreEqual("elsewhere", other.name);
        }

        [Test]
        public void AReferenceReachesABehaviourDescribedLater()
        {
            UISpriteAtlas later = Field<UISpriteAtlas>(LoadAtlas("forward atlas"), "replacement");
            Assert.IsNotNull(later);
            Assert.AreEqual("later atlas", later.GameObjectGetter().name);
            Assert.AreEqual("atlas", Field<Material>(later, "material").name);
        }

        [Test]
        public void FieldsLeftOutKeepTheirDefaults()
        {
            UISpriteAtlas replacing = LoadAtlas("replacing atlas");
            Assert.AreEqual(0, Field<List<SpriteEntry>>(replacing, "sprites").Count);
            Assert.AreEqual(AtlasCoordinates.Pixels, Field<AtlasCoordinates>(replacing, "coordinates"));
        }

        [Test]
        public void TextureHoldsThePicturesPixels()
        {
            var texture = Field<Material>(LoadAtlas("atlas"), "material").MainTextureGetter() as Texture2D;
            Assert.IsNotNull(texture);
            Assert.AreEqual(new[] { 4, 2 }, new[] { texture.WidthGetter(), texture.HeightGetter() });
            Color32[] pixels = texture.GetPixels32();
            // Rows are bottom first: the picture's second row is row 0.
            var expected = new[] {
                new Color32(0, 0, 0, 255), new Color32(255, 255, 0, 255), new Color32(0, 255, 255, 255), new Color32(255, 0, 255, 0),
                new Color32(255, 0, 0, 255), new Color32(0, 255, 0, 255), new Color32(0, 0, 255, 255), new Color32(255, 255, 255, 128) };
            Assert.AreEqual(expected.Length, pixels.Length);
            for (int i = 0; i < expected.Length; ++i)
                Assert.AreEqual(expected[i], pixels[i], "pixel " + i);
        }
    }
}
