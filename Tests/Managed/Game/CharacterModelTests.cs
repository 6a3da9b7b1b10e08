// The character model on the sample figure: the kind's clip copy with its default sets, part swaps
// and their reset, another model clip by name, and loads that finish out of order.
using GameScreenBench;
using GameScripts.Sprites;
using NUnit.Framework;

namespace GameTests
{
    [TestFixture]
    public class CharacterModelTests
    {
        [Test]
        public void TheKindPlaysACopyOfItsClipAndPartsSwapOnIt()
        {
            using (var bench = new ModelBench())
            {
                SpriteTextureSwap model = bench.Model("model", null);
                model.SetKind(0);
                Assert.IsNotNull(model.clip, "resource mode loads at once");
                Assert.IsNotNull(model.animation.GetState(SpriteTextureSwap.ModelClipName), "played under the model name");
                Assert.IsTrue(model.animation.IsPlaying(SpriteTextureSwap.ModelClipName));
                Assert.IsNull(model.GetState(), "a kind load leaves the state alone");
                Assert.AreEqual("stand set", model.partASet.name);
                Assert.AreEqual("grey set", model.partBSet.name);
                CollectionAssert.AreEqual(new[] { "stand", "stand" }, ModelBench.Shown(model));

                model.SetPartA("figure/greyset");
                CollectionAssert.AreEqual(new[] { "stand grey", "stand grey" }, ModelBench.Shown(model));
                Assert.AreEqual("grey set", model.partASet.name);
                model.SetPartA("");
                CollectionAssert.AreEqual(new[] { "stand", "stand" }, ModelBench.Shown(model), "the empty name restores the default");
                model.SetPartA("figure/missing");
                Assert.AreEqual("stand set", model.partASet.name, "a set that does not load changes nothing");

                var idle = (SpriteAnim.SpriteAnimationClip)TarnuEngine.Resources.LoadByPath("figure/idle");
                Assert.AreNotSame(idle, model.clip);
                Assert.AreEqual("stand", idle.components[0].keyFrames[0].sprite.name, "the loaded clip is left alone");
            }
        }

        [Test]
        public void ASwapWithARepeatedOldNameTakesTheFirstNewSprite()
        {
            using (new ModelBench())
            {
                var idle = ((SpriteAnim.SpriteAnimationClip)TarnuEngine.Resources.LoadByPath("figure/idle")).Clone(true);
                var attack = (SpriteAnim.SpriteAnimationClip)TarnuEngine.Resources.LoadByPath("figure/attack");
                var stand = idle.components[0].keyFrames[0].sprite;
                var grey = ((GameScripts.Sprites.SpriteSetAsset)TarnuEngine.Resources.LoadByPath("figure/greyset")).GetSprites()[0];
                var strike = attack.components[0].keyFrames[0].sprite;
                SpriteTextureSwap.SwapSprites(idle, new[] { strike, stand, stand }, new[] { strike, grey, strike });
                Assert.AreEqual("stand grey", idle.components[0].keyFrames[0].sprite.name);
                Assert.AreEqual("stand grey", idle.components[0].keyFrames[1].sprite.name);
                SpriteTextureSwap.SwapSprites(idle, new[] { grey }, new SpriteAnim.Sprite[0]);
                Assert.AreEqual("stand grey", idle.components[0].keyFrames[0].sprite.name, "no new sprite at that index: kept");
            }
        }

        [Test]
        public void AnotherModelClipPlaysByNameAndTheNoModelLiteralLoadsNothing()
        {
            using (var bench = new ModelBench())
            {
                var loads = new HeldLoads();
                SpriteTextureSwap model = bench.Model("model", loads);
                model.PlayModel("");
                model.PlayModel(SpriteTextureSwap.NoModel);
                Assert.AreEqual(0, loads.held.Count);
                model.PlayModel("figure/attack");
                CollectionAssert.AreEqual(new[] { "bundles/figure/attack.assetbundle" }, loads.held[0].paths);
                loads.Complete(0);
                Assert.IsNotNull(model.GetState());
                Assert.AreSame(model.animation.GetState(SpriteTextureSwap.ModelClipName), model.GetState());
                CollectionAssert.Contains(ModelBench.Shown(model), "strike");
                model.PlayModel("figure/nothing here");
                loads.Complete(1);
                CollectionAssert.Contains(ModelBench.Shown(model), "strike", "a clip that does not load keeps the animation");
            }
        }

        [Test]
        public void LoadsFinishingOutOfOrderEndWithTheNewestChoices()
        {
            using (var bench = new ModelBench())
            {
                var loads = new HeldLoads();
                SpriteTextureSwap model = bench.Model("model", loads);
                model.SetKind(2);
                model.SetPartA("figure/greyset");
                model.SetKind(0);
                CollectionAssert.AreEqual(new[]
                {
                    "bundles/figure/idle.assetbundle", "bundles/figure/standset.assetbundle", "bundles/figure/greyset.assetbundle",
                }, loads.held[2].paths, "clip, part A default, part B default");
                CollectionAssert.AreEqual(new[] { "bundles/figure/standset.assetbundle", "bundles/figure/greyset.assetbundle" }, loads.held[1].paths);
                loads.Complete(1);
                Assert.IsNull(model.clip, "the part arrived before any clip");
                loads.Complete(2);
                loads.Complete(0);
                CollectionAssert.AreEqual(new[] { "stand grey", "stand grey" }, ModelBench.Shown(model),
                    "the newest kind's clip, with the part that arrived before it");

                model.SetPartA("figure/standset");
                model.SetPartA("figure/greyset");
                loads.Complete(4);
                loads.Complete(3);
                Assert.AreEqual("grey set", model.partASet.name, "the older choice finishing last is dropped");
                model.SetPartB("figure/standset");
                model.SetPartB("");
                loads.Complete(5);
                Assert.AreEqual("grey set", model.partBSet.name, "the reset to the default is the newest");
            }
        }
    }
}
