// The texture widget and the two flip-books played by the player loop: the sprite animator walks
// its atlas's sprites by prefix and sizes the widget to each, ending its run by destroying or
// deactivating its object; the texture flip-book swaps its widget material's texture.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class FrameAnimatorTests
    {
        KitScene scene;
        UIDrawPanel panel;
        UISpriteAtlas atlas;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            // Not in name order: the animator keeps the atlas's order.
            atlas = scene.MakeAtlas("atlas", KitScene.Sprite("spark 2", new Rect(0, 0, 8, 8)), KitScene.Sprite("spark 1", new Rect(8, 0, 16, 8)),
                                    KitScene.Sprite("smoke", new Rect(0, 8, 4, 4)), KitScene.Sprite("spark 3", new Rect(16, 8, 12, 12)));
            atlas.SetMaterial(scene.MakeTexturedMaterial(32, 32));
            panel = scene.MakePanel("panel");
            // Before the objects are made: their first frame then runs Start and one step.
            KitClock.Start();
        }

        [TearDown]
        public void DropScene()
        {
            KitClock.Stop();
            scene.Dispose();
        }

        UISpriteFrameAnimator MakeAnimator(string prefix)
        {
            GameObject effect = scene.Make("effect", panel.TransformGetter());
            effect.AddComponentOfType<UIImageWidget>().SetAtlas(atlas);
            var animator = effect.AddComponentOfType<UISpriteFrameAnimator>();
            animator.SetPrefix(prefix);
            return animator;
        }

        static string Shown(UISpriteFrameAnimator animator) { return animator.GetComponent<UIImageWidget>().GetSpriteName(); }

        [Test]
        public void AnEffectPlaysItsFramesSizedToTheirPixelsAndDestroysItself()
        {
            UISpriteFrameAnimator animator = MakeAnimator("spark");
            UIImageWidget widget = animator.GetComponent<UIImageWidget>();
            GameObject effect = animator.GameObjectGetter();
            CollectionAssert.AreEqual(new[] { "spark 2", "spark 1", "spark 3" }, animator.GetFrameNames());

            KitClock.Frame(0.05);
            Assert.AreEqual("spark 1", widget.GetSpriteName());
            Assert.AreEqual(new Vector3(16, 8, 1), effect.transform.LocalScaleGetter());
            KitClock.Frame(0.05);
            Assert.AreEqual("spark 3", widget.GetSpriteName());
            Assert.AreEqual(new Vector3(12, 12, 1), effect.transform.LocalScaleGetter());
            KitClock.Frame(0.05);
            Assert.AreEqual("spark 2", widget.GetSpriteName(), "the first frame shown again at the end");
            KitClock.Frame(0.0);
            Assert.IsTrue(effect == null, "the effect destroyed itself");
        }

        [Test]
        public void AnEmptyPrefixPlaysEverySpriteAndTheSamePrefixRebuildsNothing()
        {
            UISpriteFrameAnimator animator = MakeAnimator("");
            Assert.AreEqual(0, animator.GetFrameNames().Count, "collected when the animator starts");
            KitClock.Frame(0.0);
            CollectionAssert.AreEqual(new[] { "spark 2", "spark 1", "smoke", "spark 3" }, animator.GetFrameNames());

            animator.SetPrefix("spark");
            atlas.GetSpriteList().Add(KitScene.Sprite("spark 4", new Rect(0, 0, 2, 2)));
            animator.SetPrefix("spark");
            Assert.AreEqual(3, animator.GetFrameNames().Count, "the same prefix");
            animator.SetPrefix("spar");
            Assert.AreEqual(4, animator.GetFrameNames().Count);
        }

        [Test]
        public void WithoutAFrameRateEveryUpdateStepsAndResetStartsAnotherRun()
        {
            UISpriteFrameAnimator animator = MakeAnimator("spark");
            animator.SetFrameRate(0);
            animator.SetDestroyWhenDone(false);
            GameObject effect = animator.GameObjectGetter();
            var shown = new List<string>();
            for (int i = 0; i < 3; ++i)
            {
                KitClock.Frame(0.001);
                shown.Add(Shown(animator));
            }
            CollectionAssert.AreEqual(new[] { "spark 1", "spark 3", "spark 2" }, shown);
            Assert.IsFalse(effect.activeSelf, "deactivated at the end");
            KitClock.Frame(0.001);
            Assert.AreEqual("spark 2", Shown(animator), "an inactive effect stays");

            animator.Reset();
            Assert.IsTrue(effect.activeSelf);
            Assert.AreEqual(0, animator.GetFrameIndex());
            animator.SetLoop(true);
            KitClock.Frames(4, 0.001);
            Assert.AreEqual("spark 1", Shown(animator), "a loop goes round");
            Assert.IsTrue(effect.activeSelf);
        }

        UITextureFlipbook MakeFlipbook(Material material, params Texture[] textures)
        {
            GameObject picture = scene.Make("picture", panel.TransformGetter());
            picture.AddComponentOfType<UITextureWidget>().SetMaterial(material);
            var flipbook = picture.AddComponentOfType<UITextureFlipbook>();
            flipbook.GetTextures().AddRange(textures);
            flipbook.SetFrameRate(30);
            return flipbook;
        }

        [Test]
        public void AFlipbookSwapsTheMaterialsTextureAndOneTextureIsLeftAlone()
        {
            Material material = scene.MakeTexturedMaterial(4, 4);
            Texture first = material.MainTextureGetter();
            Texture second = scene.MakeTexturedMaterial(8, 8).MainTextureGetter();
            Texture third = scene.MakeTexturedMaterial(2, 2).MainTextureGetter();

            MakeFlipbook(material, second);
            KitClock.Frames(3, 0.05);
            Assert.AreEqual(first, material.MainTextureGetter(), "a single texture never changes the material");

            UITextureFlipbook flipbook = MakeFlipbook(material, first, second, third);
            var shown = new List<Texture>();
            for (int i = 0; i < 3; ++i)
            {
                KitClock.Frame(0.05);
                shown.Add(material.MainTextureGetter());
            }
            CollectionAssert.AreEqual(new[] { second, third, first }, shown);
            Assert.IsFalse(flipbook.GameObjectGetter().activeSelf, "a run without a loop deactivates the object");
        }

        [Test]
        public void TheTextureWidgetDrawsTheWholeTextureAndSnapsToItsSize()
        {
            GameObject picture = scene.Make("picture", panel.TransformGetter());
            var widget = picture.AddComponentOfType<UITextureWidget>();
            widget.SetMaterial(scene.MakeTexturedMaterial(33, 20));
            var fill = new WidgetFill(widget);
            CollectionAssert.AreEqual(new[] { new Vector3(1, 0, 0), new Vector3(1, -1, 0), new Vector3(0, -1, 0), new Vector3(0, 0, 0) }, fill.positions);
            CollectionAssert.AreEqual(new[] { new Vector2(1, 1), new Vector2(1, 0), new Vector2(0, 0), new Vector2(0, 1) }, fill.uvs);

            // Centred and 33 wide (odd): x on a half unit; 20 high (even): y on a whole unit.
            picture.transform.LocalPositionSetter(new Vector3(0.2f, 0.7f, 0));
            widget.SnapToPixels();
            Assert.AreEqual(new Vector3(33, 20, 1), picture.transform.LocalScaleGetter());
            Assert.AreEqual(new Vector3(0.5f, 1, 0), picture.transform.LocalPositionGetter());

            widget.SetMaterial(scene.MakeMaterial());
            picture.transform.LocalScaleSetter(new Vector3(10.4f, 3.6f, 2));
            widget.SnapToPixels();
            Assert.AreEqual(new Vector3(10, 4, 1), picture.transform.LocalScaleGetter(), "without a texture only the snapping");
        }
    }
}
