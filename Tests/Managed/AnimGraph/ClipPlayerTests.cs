// The sprite clip player (completion message, the shared clip bundle) and the node follower.
using System.Collections.Generic;
using GameKitTests;
using GameScripts;
using GameScripts.Assets;
using GameScripts.Config;
using GameScripts.Sprites;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace AnimGraphTests
{
    // Records the completion messages it receives.
    public class CompletionReceiver : MonoBehaviour
    {
        public readonly List<string> received = new List<string>();
        void EffectDone() { received.Add("EffectDone"); }
    }

    [TestFixture]
    public class ClipPlayerTests
    {
        GraphScene scene;

        [SetUp]
        public void Begin() { scene = new GraphScene(); }

        [TearDown]
        public void End() { scene.Dispose(); }

        SpriteClipPlayer ClipPlayer(string name)
        {
            GameObject holder = scene.Keep(new GameObject(name));
            holder.AddComponentOfType<SpriteRenderer>();
            holder.AddComponentOfType<SpriteAnimation>().playAutomatically = false;
            return holder.AddComponentOfType<SpriteClipPlayer>();
        }

        static void Tick(SpriteClipPlayer player, GraphScene scene, float seconds)
        {
            scene.DeltaTime = seconds;
            player.SendMessage("Update", null, 1);
        }

        [Test]
        public void TheCompletionMessageGoesToItsTargetAndWithoutOneOnlyPlayingEnds()
        {
            var receiver = scene.Keep(new GameObject("receiver")).AddComponentOfType<CompletionReceiver>();
            SpriteClipPlayer targeted = ClipPlayer("targeted"), alone = ClipPlayer("alone");
            targeted.messageTarget = receiver.GameObjectGetter();
            targeted.Play("EffectDone");
            alone.Play("EffectDone");
            Assert.IsTrue(targeted.playing);
            Assert.AreEqual(0.2f, targeted.clipLength, 1e-6f, "the resource-mode clip set is the spark clip");
            Assert.IsTrue(targeted.animation.IsPlaying("spark"));
            Tick(targeted, scene, 0.125f);
            Tick(alone, scene, 0.125f);
            CollectionAssert.IsEmpty(receiver.received);
            Tick(targeted, scene, 0.125f);
            Tick(alone, scene, 0.125f);
            CollectionAssert.AreEqual(new[] { "EffectDone" }, receiver.received);
            Assert.IsFalse(targeted.playing);
            Assert.IsFalse(alone.playing, "without a target playing just ends");
            Tick(targeted, scene, 0.125f);
            Assert.AreEqual(1, receiver.received.Count, "once");
        }

        [Test]
        public void TheClipBundleStaysLoadedWhileAnotherPlayerUsesIt()
        {
            string key = AssetBundleManager.BundleKey(SpriteClipPlayer.clipSetName);
            using (var storage = new KitStorage())
            {
                storage.AddBundles();
                Singleton<ResourceModeConfig>.instance.bundleMode = 0;
                AssetBundleManager manager = scene.root.assetManager;
                manager.store = new LocalResourceStore();
                bool loaded = false;
                manager.LoadBundles(new List<string> { key }, value => loaded = true, null, false, false);
                Assert.IsTrue(EngineFrames.RunUntil(() => loaded));
                Assert.IsTrue(manager.HasBundle(key));

                SpriteClipPlayer first = ClipPlayer("first"), second = ClipPlayer("second");
                first.Play(null);
                second.Play(null);
                Assert.IsTrue(first.playing && second.playing);
                Assert.AreEqual(2, SpriteClipPlayer.BundleUsers);
                first.Stop();
                Assert.IsTrue(manager.HasBundle(key), "the second player still uses the bundle");
                SpriteClipPlayer third = ClipPlayer("third");
                third.Play(null);
                Assert.IsTrue(third.playing, "a later play still finds the clip");
                Assert.IsTrue(third.animation.IsPlaying("burst"));
                second.Stop();
                Assert.IsTrue(manager.HasBundle(key));
                third.Stop();
                Assert.IsFalse(manager.HasBundle(key), "the last player unloads it");
                Assert.AreEqual(0, SpriteClipPlayer.BundleUsers);
                manager.UnloadAllBundles(true);
                Singleton<ResourceModeConfig>.instance.bundleMode = AssetBundleManager.ResourceModeSwitch;
            }
        }

        [Test]
        public void AFlippedSourceMirrorsTheFollowersOffset()
        {
            SpriteAnimation figure = scene.Figure("followed");
            figure.AddClip((SpriteAnimationClip)Resources.LoadByPath("figure/attack"));
            figure.Play("attack");
            figure.Advance(0.0f);
            figure.Apply();
            var source = figure.GetComponent<SpriteRenderer>();
            figure.TransformGetter().PositionSetter(new Vector3(10, 20, 0));
            var follower = figure.GameObjectGetter().AddComponentOfType<SpriteNodeFollower>();
            follower.sourceRenderer = source;
            follower.SendMessage("Start", null, 1);
            Assert.IsFalse(follower.enabled, "the callback does the work");
            SpriteAnimationCallback registered = follower.updateHandler;
            follower.SendMessage("Start", null, 1);
            Assert.AreSame(registered, follower.updateHandler, "a second start keeps the first callback");

            GameObject effect = scene.Keep(new GameObject("effect"));
            var slot = new EffectSpriteSlot
            {
                nodeName = "hand", offsetX = 1, offsetY = 2, depthOffset = -1, target = effect.transform,
                attachedRenderer = effect.AddComponentOfType<SpriteRenderer>(),
            };
            follower.attachments.Add(slot);
            source.depthOrder = 5;
            figure.Apply();
            Assert.AreEqual(new Vector3(10 + 4, 20 + 3, 0), effect.transform.PositionGetter(), "hand (3, 1) + offset (1, 2)");
            Assert.AreEqual(4, slot.attachedRenderer.depthOrder);
            source.scale = new Vector2(-1, 1);
            figure.Apply();
            Assert.AreEqual(new Vector3(10 - 4, 20 + 3, 0), effect.transform.PositionGetter(), "mirrored");
            Assert.AreEqual(new Vector2(-1, 1), slot.attachedRenderer.scale);
            slot.nodeName = "missing";
            figure.TransformGetter().PositionSetter(new Vector3(0, 0, 0));
            figure.Apply();
            Assert.AreEqual(new Vector3(10 - 4, 20 + 3, 0), effect.transform.PositionGetter(), "no node: skipped");
        }
    }
}
