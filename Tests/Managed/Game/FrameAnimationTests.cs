// The sprite frame animation on a 256-pixel atlas: its frame choice by prefix (ordinal, in atlas
// order), its pace per engine frame, the end of a non-looping run, the pixel size of each frame and
// the parent scales of its states.
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class FrameAnimationTests
    {
        const float Dt = 1f / 60f;

        static UISpriteFrameAnimation Played(StorageBench bench, string prefix, int fps)
        {
            GameObject parent = bench.items.Child("animated");
            UISpriteFrameAnimation animation = bench.Animation(parent, "idle");
            animation.Play(prefix, 0, fps);
            return animation;
        }

        // The frames advanced in that many steps of 1/60 s.
        static int Advances(UISpriteFrameAnimation animation, int frames)
        {
            int advances = 0;
            for (int i = 0; i < frames; i++)
            {
                int before = animation.frameIndex;
                animation.Step(Dt);
                if (animation.frameIndex != before)
                    advances++;
            }
            return advances;
        }

        static int[] Indexes(UISpriteFrameAnimation animation, int frames)
        {
            var seen = new int[frames];
            for (int i = 0; i < frames; i++)
            {
                animation.Step(Dt);
                seen[i] = animation.frameIndex;
            }
            return seen;
        }

        [Test]
        public void FramesAreThePrefixedSpritesInAtlasOrderComparedOrdinally()
        {
            using (var bench = new StorageBench())
            {
                UISpriteAtlas atlas = bench.MakeAtlas("ordered", StorageBench.Sprite("run 2", 0, 0, 8, 8), StorageBench.Sprite("Run 9", 8, 0, 8, 8),
                    StorageBench.Sprite("run 1", 16, 0, 8, 8), StorageBench.Sprite("ru\u00ADn 3", 24, 0, 8, 8), StorageBench.Sprite("jump", 32, 0, 8, 8));
                UISpriteFrameAnimation animation = Played(bench, "run", 30);
                animation.image.SetAtlas(atlas);
                animation.LoadFrames();
                CollectionAssert.AreEqual(new[] { "run 2", "run 1" }, animation.frameNames, "no sorting, no case folding, no ignored characters");
                animation.SetPrefix("");
                Assert.AreEqual(5, animation.frameNames.Count, "an empty prefix takes every sprite");
            }
        }

        [Test]
        public void ThePaceFollowsTheFrameRateAndAtMostOneFrameAdvancesPerStep()
        {
            using (var bench = new StorageBench())
            {
                Assert.IsTrue(Application.isPlaying);
                int advances = Advances(Played(bench, "sword", 30), 60);
                Assert.That(advances, Is.InRange(29, 30), "30 fps at 60 Hz: every other frame");
                CollectionAssert.AreEqual(new[] { 1, 2, 0, 1 }, Indexes(Played(bench, "sword", 0), 4), "0 fps: every frame");
                CollectionAssert.AreEqual(new[] { 1, 2 }, Indexes(Played(bench, "sword", -5), 2), "negative fps: every frame");
                UISpriteFrameAnimation slow = Played(bench, "sword", 1);
                slow.Step(5f);
                Assert.AreEqual(1, slow.frameIndex, "five seconds gathered still advance one frame");
                UISpriteFrameAnimation single = Played(bench, "potion", 0);
                CollectionAssert.AreEqual(new[] { 0, 0, 0 }, Indexes(single, 3), "one frame never advances");
                Assert.AreEqual(0f, single.elapsed);
            }
        }

        [Test]
        public void EachFrameIsDrawnAtItsPixelSizeAndANonLoopingRunEndsItsObject()
        {
            using (var bench = new StorageBench())
            {
                UISpriteFrameAnimation animation = Played(bench, "sword", 0);
                animation.loop = false;
                var sizes = new Vector3[3];
                for (int i = 0; i < 3; i++)
                {
                    animation.Step(Dt);
                    sizes[i] = animation.TransformGetter().LocalScaleGetter();
                }
                CollectionAssert.AreEqual(new[] { new Vector3(30, 30, 1), new Vector3(20, 10, 1), new Vector3(40, 24, 1) }, sizes,
                    "sword 2, sword 3, then sword 1 again at the wrap");
                Assert.AreEqual("sword 1", animation.image.GetSpriteName(), "the wrapped frame is still shown");
                ScriptedInput.Frame();
                Assert.IsTrue(animation == null, "the object went at the wrap");
            }
        }

        [Test]
        public void WithoutATextureAFrameKeepsTheObjectsScale()
        {
            using (var bench = new StorageBench())
            {
                var atlas = bench.items.Child("untextured").AddComponentOfType<UISpriteAtlas>();
                atlas.SetSpriteList(new System.Collections.Generic.List<SpriteEntry> { StorageBench.Sprite("idle", 0, 0, 8, 8) });
                UISpriteFrameAnimation animation = bench.Animation(bench.items.Child("parent"), "idle");
                animation.GetComponent<UIImageWidget>().SetAtlas(atlas);
                animation.TransformGetter().LocalScaleSetter(new Vector3(50f, 40f, 1f));
                animation.LoadFrames();
                animation.ShowIdle();
                Assert.AreEqual(new Vector3(50f, 40f, 1f), animation.TransformGetter().LocalScaleGetter(), "the scale when the widget was found");
            }
        }

        [Test]
        public void TheStatesSetTheParentScaleTheTintAndTheStill()
        {
            using (var bench = new StorageBench())
            {
                GameObject parent = bench.items.Child("parent");
                UISpriteFrameAnimation animation = bench.Animation(parent, "idle");
                animation.prefix = "potion";
                ScriptedInput.Frame();
                Assert.AreEqual(new Color(1f, 1f, 1f, 0f), animation.image.GetColor(), "hidden until a state is chosen");
                animation.Play("sword", 3, 30);
                Assert.AreEqual(new Vector3(2, 2, 1), parent.transform.LocalScaleGetter());
                Assert.AreEqual(ColorTable.GetColor(StorageBench.Hub.colourTable, 3), animation.GetTint());
                animation.ShowRest();
                Assert.AreEqual(new Vector3(1, 1, 1), parent.transform.LocalScaleGetter());
                Assert.AreEqual("slot-rest", animation.image.GetSpriteName());
                Assert.AreEqual(new Vector3(32, 32, 1), animation.TransformGetter().LocalScaleGetter());
                animation.ShowIdle();
                animation.Step(Dt);
                Assert.AreEqual("idle", animation.image.GetSpriteName());
                Assert.AreEqual(new Color(1f, 1f, 1f, 1f), animation.image.GetColor(), "entry 0 is the plain tint");
                animation.idleSprite = "";
                animation.ShowIdle();
                Assert.IsFalse(animation.GameObjectGetter().activeSelf, "an empty still hides the object");

                StorageBench.Hub.colourTable = null;
                animation.Play("potion", 1, 5);
                Assert.AreEqual("sword", animation.GetPrefix(), "no colour table: no change");
                StorageBench.Hub.colourTable = ColorTable.Standard();
            }
        }
    }
}
