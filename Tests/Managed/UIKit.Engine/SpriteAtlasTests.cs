// Sprite atlases: lookups, forwarding along replacements, coordinate units and the widgets they
// refresh.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    // A widget naming an atlas, recording every atlas it was given.
    public class AtlasUserWidget : UIWidget, IUsesSpriteAtlas
    {
        public UISpriteAtlas atlas;
        public readonly List<UISpriteAtlas> given = new List<UISpriteAtlas>();

        public UISpriteAtlas GetAtlas() { return atlas; }

        public void SetAtlas(UISpriteAtlas value)
        {
            given.Add(value);
            atlas = value;
        }
    }

    [TestFixture]
    public class SpriteAtlasTests
    {
        KitScene scene;

        [SetUp]
        public void MakeScene() { scene = new KitScene(); }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        [Test]
        public void LookupsTakeTheFirstOfANameAndSkipUnnamedEntries()
        {
            SpriteEntry first = KitScene.Sprite("button", new Rect(0, 0, 8, 8));
            UISpriteAtlas atlas = scene.MakeAtlas("atlas", KitScene.Sprite("", new Rect(0, 0, 1, 1)), first, KitScene.Sprite("button", new Rect(8, 0, 8, 8)), KitScene.Sprite("frame", new Rect(16, 0, 8, 8)));
            Assert.AreSame(first, atlas.GetSprite("button"));
            Assert.AreEqual(new[] { "button", "button", "frame" }, atlas.GetSpriteNames().ToArray());
            Assert.IsNull(atlas.GetSprite("Button"));
            Assert.IsEmpty(scene.messages);
            Assert.IsNull(atlas.GetSprite(""));
            Assert.IsNull(atlas.GetSprite(null));
            Assert.AreEqual(2, scene.messages.Count);
        }

        [Test]
        public void AtlasWithAReplacementAnswersFromItAndRefusesALoop()
        {
            UISpriteAtlas reference = scene.MakeAtlas("reference", KitScene.Sprite("icon", new Rect(0, 0, 4, 4)));
            SpriteEntry replaced = KitScene.Sprite("icon", new Rect(4, 4, 4, 4));
            UISpriteAtlas real = scene.MakeAtlas("real", replaced);
            UISpriteAtlas further = scene.MakeAtlas("further");
            Material material = scene.MakeTexturedMaterial(64, 32);
            real.SetMaterial(material);
            reference.SetReplacement(real);

            Assert.AreSame(replaced, reference.GetSprite("icon"));
            Assert.AreEqual(material, reference.GetMaterial());
            Assert.AreEqual(64, reference.GetTexture().WidthGetter());
            Assert.IsTrue(reference.References(real) && !real.References(reference));

            real.SetReplacement(reference);
            real.SetReplacement(real);
            Assert.IsNull(real.GetReplacement());
            Assert.AreEqual(2, scene.messages.FindAll(m => m.Contains("leads back")).Count);

            // The texture comes from the replacement's own material, not from further along.
            real.SetReplacement(further);
            Assert.AreSame(further.GetSpriteList(), reference.GetSpriteList());
            Assert.AreEqual(64, reference.GetTexture().WidthGetter());
        }

        [Test]
        public void RelationFollowsReplacementsEitherWay()
        {
            UISpriteAtlas a = scene.MakeAtlas("a"), b = scene.MakeAtlas("b"), c = scene.MakeAtlas("c");
            a.SetReplacement(b);
            Assert.IsTrue(UISpriteAtlas.CheckIfRelated(a, b));
            Assert.IsTrue(UISpriteAtlas.CheckIfRelated(b, a));
            Assert.IsTrue(UISpriteAtlas.CheckIfRelated(c, c));
            Assert.IsFalse(UISpriteAtlas.CheckIfRelated(a, c));
            Assert.IsFalse(UISpriteAtlas.CheckIfRelated(a, null));
        }

        [Test]
        public void CoordinatesRoundTripToWholePixelsAndNeedATexture()
        {
            var rect = new Rect(10, 20, 30, 40);
            SpriteEntry entry = KitScene.Sprite("s", rect);
            entry.paddingLeft = 0.25f;
            UISpriteAtlas atlas = scene.MakeAtlas("atlas", entry);
            atlas.SetCoordinates(AtlasCoordinates.TexCoords);
            Assert.AreEqual(AtlasCoordinates.Pixels, atlas.GetCoordinates());
            Assert.IsTrue(scene.messages.Exists(m => m.Contains("material texture")));

            atlas.SetMaterial(scene.MakeTexturedMaterial(256, 256));
            atlas.SetCoordinates(AtlasCoordinates.TexCoords);
            Assert.AreEqual(AtlasCoordinates.TexCoords, atlas.GetCoordinates());
            Assert.AreEqual(10.0f / 256.0f, entry.outer.XGetter(), 1e-6f);
            Assert.AreEqual(1.0f - 60.0f / 256.0f, entry.outer.YGetter(), 1e-6f);
            atlas.SetCoordinates(AtlasCoordinates.Pixels);
            Assert.AreEqual(rect, entry.outer);
            Assert.AreEqual(rect, entry.inner);
            Assert.AreEqual(0.25f, entry.paddingLeft);
            Assert.IsTrue(entry.HasPadding());
        }

        [Test]
        public void ChangesRefreshTheWidgetsOfRelatedAtlasesOnly()
        {
            UISpriteAtlas reference = scene.MakeAtlas("reference"), real = scene.MakeAtlas("real"), other = scene.MakeAtlas("other");
            var naming = scene.Make("naming", null).AddComponentOfType<AtlasUserWidget>();
            naming.atlas = reference;
            var unrelated = scene.Make("unrelated", null).AddComponentOfType<AtlasUserWidget>();
            unrelated.atlas = other;

            reference.SetReplacement(real);
            Assert.AreEqual(new[] { null, reference }, naming.given.ToArray());
            Assert.IsEmpty(unrelated.given);

            naming.given.Clear();
            reference.SetReplacement(real);
            Assert.IsEmpty(naming.given, "the same replacement marks nothing");

            // A change through the real atlas leaves the widget naming the real atlas itself.
            real.SetMaterial(scene.MakeMaterial());
            Assert.IsEmpty(naming.given, "a first material marks nothing");
            real.SetMaterial(scene.MakeMaterial());
            Assert.AreSame(real, naming.atlas);
            Assert.AreEqual(4, naming.given.Count);
        }
    }
}
