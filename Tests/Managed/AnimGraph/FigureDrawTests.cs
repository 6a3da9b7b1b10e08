// The sample figure drawn offscreen through its graph and the game's player: the idle clip's stand
// sprite (the sheet's red cell), then, on the attack event, the attack's strike sprite (green).
using GameScripts.Sprites;
using NUnit.Framework;
using SpriteAnim;
using Tarnu.Tests.Support;
using TarnuEngine;

namespace AnimGraphTests
{
    [TestFixture]
    public class FigureDrawTests
    {
        // The figure's sprites are 8 x 8 around its origin; scaled 5 times they cover 40 x 40 pixels.
        const float Scale = 5.0f;

        static byte[] Centre()
        {
            byte[] pixel = SurfacePixels.Read(128 + 10, 128 - 10);
            return new[] { pixel[0], pixel[1], pixel[2] };
        }

        [Test]
        public void TheIdleClipIsDrawnAndTheAttackEventChangesTheSprite()
        {
            using (var scene = new GraphScene())
            {
                Camera camera = SurfacePixels.AddPixelCamera(scene.Keep(new GameObject("camera")));
                SpriteAnimPlayer player = new AnimGraphCache().CreatePlayer("figure/graph");
                player.animation = scene.Figure("figure");
                player.animation.TransformGetter().LocalScaleSetter(new Vector3(Scale, Scale, 1));
                player.Init(1, false, null);
                Assert.AreEqual("idle", player.currentNode.clipName);

                player.animation.Advance(0.0f);
                player.animation.Apply();
                camera.Render();
                CollectionAssert.AreEqual(new byte[] { 255, 0, 0 }, Centre(), "the stand sprite");
                CollectionAssert.AreEqual(new byte[] { 0, 0, 0 }, new[] { SurfacePixels.Read(128 + 30, 128)[0], SurfacePixels.Read(128 + 30, 128)[1], SurfacePixels.Read(128 + 30, 128)[2] }, "outside the figure");

                scene.Step(player, 0.125f, 2);
                player.Play("attack", null, null);
                Assert.AreEqual("attack", player.currentNode.pendingEvent, "idle is not cut short");
                scene.Step(player, 0.125f, 2);
                Assert.AreEqual("attack", player.currentNode.clipName);
                scene.Step(player, 0.05f, 2);
                player.animation.Apply();
                camera.Render();
                CollectionAssert.AreEqual(new byte[] { 0, 255, 0 }, Centre(), "the strike sprite at the attack's first frame");
                Assert.IsTrue(player.animation.IsPlaying("attack"));
                Assert.AreEqual(1, player.effects.Count, "the attack's spark from the sample effect table");
                player.DestroyEffects();
            }
        }
        [Test]
        public void SwappedSetsReskinTheClipsTheNodesLoad()
        {
            using (var scene = new GraphScene())
            {
                Camera camera = SurfacePixels.AddPixelCamera(scene.Keep(new GameObject("camera")));
                SpriteAnimPlayer player = new AnimGraphCache().CreatePlayer("figure/graph");
                player.animation = scene.Figure("figure");
                player.animation.TransformGetter().LocalScaleSetter(new Vector3(Scale, Scale, 1));
                player.LoadSwapSources("figure/standset", null);
                player.LoadSwapTargets("figure/greyset", null);
                player.Init(1, false, null);
                player.animation.Advance(0.0f);
                player.animation.Apply();
                camera.Render();
                byte[] grey = Centre();
                Assert.IsTrue(grey[0] == grey[1] && grey[1] == grey[2] && grey[0] > 0 && grey[0] < 255, "the grey stand: " + string.Join(",", grey));
                Assert.AreNotSame(Resources.LoadByPath("figure/idle"), player.animation.GetState("idle").Clip, "a re-skinned copy plays");

                player.spriteSetSwap.targetA = null;
                player.ReloadClips();
                Assert.AreSame(Resources.LoadByPath("figure/idle"), player.animation.GetState("idle").Clip, "reloaded without a target set: the clip itself");
                Assert.AreSame(player.animation.GetState("idle"), player.currentNode.state, "the current state follows the reloaded clip");
                player.animation.Advance(0.0f);
                player.animation.Apply();
                camera.Render();
                CollectionAssert.AreEqual(new byte[] { 255, 0, 0 }, Centre(), "the current state plays on: the stand again");
                player.DestroyEffects();
            }
        }
    }
}
