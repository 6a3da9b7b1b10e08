// Sprite sets and their swap on clips made in the test and on the sample figure's sets.
using GameScripts.Assets;
using GameScripts.Sprites;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;
using Sprite = SpriteAnim.Sprite;

namespace AnimGraphTests
{
    [TestFixture]
    public class SpriteSetSwapTests
    {
        GraphScene scene;

        [SetUp]
        public void Begin() { scene = new GraphScene(); }

        [TearDown]
        public void End() { scene.Dispose(); }

        Sprite Named(string name)
        {
            var sprite = scene.Keep(ScriptableObject.CreateInstanceOfType<Sprite>());
            sprite.name = name;
            return sprite;
        }

        SpriteSetAsset Set(params Object[] items)
        {
            var set = scene.Keep(ScriptableObject.CreateInstanceOfType<SpriteSetAsset>());
            set.items = items;
            return set;
        }

        // A clip whose root shows the first sprite and whose one component shows the others in turn.
        SpriteAnimationClip Clip(params Sprite[] sprites)
        {
            var clip = scene.Keep(ScriptableObject.CreateInstanceOfType<SpriteAnimationClip>());
            clip.name = "clip";
            clip.root.keyFrames = new[] { new SpriteAnimationKeyFrame { sprite = sprites[0] } };
            clip.root.childIndices = new[] { 0 };
            clip.components[0].parentIndex = SpriteAnimationComponent.RootIndex;
            clip.components[0].keyFrames = new SpriteAnimationKeyFrame[sprites.Length - 1];
            for (int i = 1; i < sprites.Length; i++)
                clip.components[0].keyFrames[i - 1] = new SpriteAnimationKeyFrame { sprite = sprites[i], frame = i };
            clip.Initialize(false);
            return clip;
        }

        static string[] SpriteNames(SpriteAnimationClip clip)
        {
            var names = new System.Collections.Generic.List<string> { clip.root.keyFrames[0].sprite.name };
            foreach (SpriteAnimationKeyFrame key in clip.components[0].keyFrames)
                names.Add(key.sprite != null ? key.sprite.name : null);
            return names.ToArray();
        }

        [Test]
        public void WithoutATargetSetTheClipItselfIsPlayed()
        {
            SpriteAnimationClip clip = Clip(Named("a"), Named("b"));
            Assert.AreSame(clip, new SpriteSetSwap().ApplyTo(clip));
            var swap = new SpriteSetSwap { sourceA = Set(Named("a")) };
            Assert.AreSame(clip, swap.ApplyTo(clip), "a source set alone changes nothing");
        }

        [Test]
        public void SourceItemsAreReplacedByTheTargetItemsOfTheirPosition()
        {
            Sprite x = Named("X"), y = Named("Y");
            SpriteAnimationClip clip = Clip(Named("a"), Named("b"), Named("c"), Named("a"));
            var swap = new SpriteSetSwap { sourceA = Set(Named("a"), Named("b")), targetA = Set(x, y), targetKeyA = "key" };
            SpriteAnimationClip copy = swap.ApplyTo(clip);
            Assert.AreNotSame(clip, copy);
            Assert.AreEqual("clip", copy.name);
            CollectionAssert.AreEqual(new[] { "X", "Y", "c", "X" }, SpriteNames(copy));
            Assert.AreSame(y, copy.components[0].keyFrames[0].sprite);
            CollectionAssert.AreEqual(new[] { "a", "b", "c", "a" }, SpriteNames(clip), "the loaded clip is left alone");

            var shortTarget = new SpriteSetSwap { sourceB = Set(Named("a"), Named("b")), targetB = Set(x), targetKeyB = "key" };
            CollectionAssert.AreEqual(new[] { "X", "b", "c", "X" }, SpriteNames(shortTarget.ApplyTo(clip)), "past the target's end nothing matches");
        }

        [Test]
        public void ALoadedTargetWithAnEmptyKeyIsNotAppliedButTheCopyIsMade()
        {
            SpriteAnimationClip clip = Clip(Named("a"), Named("b"));
            var swap = new SpriteSetSwap { sourceA = Set(Named("a")), targetA = Set(Named("X")), targetKeyA = "" };
            SpriteAnimationClip copy = swap.ApplyTo(clip);
            Assert.AreNotSame(clip, copy);
            CollectionAssert.AreEqual(new[] { "a", "b" }, SpriteNames(copy));
        }

        [Test]
        public void SetOperationsMakeNewArrays()
        {
            Sprite a = Named("a"), b = Named("b"), other = Named("other");
            SpriteSetAsset set = Set();
            set.items = null;
            set.Remove(a);
            Assert.IsNull(set.items, "nothing to remove from");
            set.Add(a);
            set.Add(b);
            set.Add(a);
            Object[] before = set.items;
            CollectionAssert.AreEqual(new Object[] { a, b, a }, before);
            Assert.IsTrue(set.Contains(b));
            Assert.IsFalse(set.Contains(other));
            Assert.AreSame(b, set.FindByName("b"));
            Assert.IsNull(set.FindByName("c"));
            set.Remove(other);
            Assert.AreNotSame(before, set.items, "a new array");
            CollectionAssert.AreEqual(before, set.items, "with the same items");
            set.Remove(a);
            CollectionAssert.AreEqual(new Object[] { b, a }, set.items, "only the first equal item goes");
        }

        [Test]
        public void MissingTexturesAreFilledFromTheFirstDependencyNamingTheImage()
        {
            Assert.IsTrue(AssetDependencyMap.Instance.LoadXml(
                "<dependencies><entry name=\"k\" kind=\"group\">" +
                "<entry name=\"bundles/other/sheet.assetbundle\" kind=\"bundle\"/>" +
                "<entry name=\"bundles/textures/figuresheet.assetbundle\" kind=\"bundle\"/>" +
                "<entry name=\"bundles/late/figuresheet.assetbundle\" kind=\"bundle\"/></entry></dependencies>"));
            var image = scene.Keep(new Texture2D(2, 2));
            image.name = "figuresheet";
            Sprite bare = Named("bare"), textured = Named("textured"), unnamed = Named("unnamed");
            bare.sourceAsset = image;
            textured.sourceAsset = image;
            textured.texture = image;
            SpriteTextureSwap.ApplyToSprites("k", new[] { bare, textured, unnamed, null });
            Assert.AreEqual("figure sheet", bare.texture.name, "the first path containing the image's name");
            Assert.AreSame(image, textured.texture, "a textured sprite is left alone");
            Assert.IsNull(unnamed.texture, "no image reference");
            Sprite later = Named("later");
            later.sourceAsset = image;
            SpriteTextureSwap.ApplyToSprites("unknown", new[] { later });
            Assert.IsNull(SpriteTextureSwap.Dependencies, "a key the map lacks");
            Assert.IsNull(later.texture);
        }

        [Test]
        public void SetsLoadThroughTheAssetManagerAndReskinTheFiguresClips()
        {
            var swap = new SpriteSetSwap();
            swap.LoadSources("figure/standset", AnimGraphConstants.NoneMarker);
            swap.LoadTargets("figure/greyset", "");
            Assert.IsNotNull(swap.sourceA);
            Assert.IsNotNull(swap.targetA);
            Assert.IsNull(swap.targetB, "the placeholder and the empty name load nothing");
            Assert.AreEqual("bundles/figure/greyset.assetbundle", swap.targetKeyA);
            swap.LoadTargets(null, "figure/missing");
            Assert.IsNull(swap.targetB);
            Assert.AreEqual(1, scene.Logged(SpriteSetSwap.MissingSetMessage + "bundles/figure/missing.assetbundle"));

            var idle = (SpriteAnimationClip)Resources.LoadByPath("figure/idle");
            SpriteAnimationClip grey = swap.ApplyTo(idle);
            Assert.AreEqual("stand grey", grey.components[0].keyFrames[0].sprite.name);
            Assert.AreEqual("stand", idle.components[0].keyFrames[0].sprite.name);
        }
    }
}
