// The sprite animation player on a game object with a sprite renderer: playing, queuing, fading,
// events, root motion, sampling into slots and sub-clip states. Time is advanced by hand.
using System.Collections.Generic;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace SpriteAnimEngineTests
{
    // Records the script messages the player sends to its game object.
    public class EventReceiver : MonoBehaviour
    {
        public readonly List<string> received = new List<string>();
        void First(SpriteAnimationEvent e) { received.Add("First"); }
        void Second(SpriteAnimationEvent e) { received.Add("Second"); }
        void Third(SpriteAnimationEvent e) { received.Add("Third " + e.intParameter); }
    }

    [TestFixture]
    public class PlayerTests
    {
        // A clip of one component "body" (on the component layer given) keyed at frames 0 and 10
        // at 20 frames a second, so 0.5 s long; the root keyed as given.
        public static SpriteAnimationClip Clip(SpriteScene scene, string name, int wrapMode, SpriteAnimationKeyFrame first,
                                               SpriteAnimationKeyFrame last, params SpriteAnimationKeyFrame[] rootKeys)
        {
            var clip = scene.Keep(ScriptableObject.CreateInstanceOfType<SpriteAnimationClip>());
            clip.name = name;
            clip.wrapMode = wrapMode;
            clip.root.name = "root";
            clip.root.childIndices = new[] { 0 };
            if (rootKeys.Length > 0)
                clip.root.keyFrames = rootKeys;
            clip.components[0].parentIndex = SpriteAnimationComponent.RootIndex;
            clip.components[0].name = "body";
            clip.components[0].keyFrames = new[] { first, last };
            clip.Initialize(true);
            return clip;
        }

        public static SpriteAnimationKeyFrame Key(int frame, float x = 0, float y = 0, float rotation = 0, Color? colour = null)
        {
            return new SpriteAnimationKeyFrame
            {
                frame = frame, position = new Vector2(x, y), rotation = rotation, color = colour ?? Color.White,
            };
        }

        static SpriteAnimationClip Once(SpriteScene scene, string name)
        {
            return Clip(scene, name, AnimationLinearCurve.WrapOnce, Key(0), Key(10, 10));
        }

        public static SpriteAnimation Player(SpriteScene scene, params SpriteAnimationClip[] clips)
        {
            GameObject holder = scene.Make("player", 0);
            holder.AddComponentOfType<SpriteRenderer>();
            var player = holder.AddComponentOfType<SpriteAnimation>();
            player.interpolateFrames = false;
            foreach (SpriteAnimationClip clip in clips)
                player.AddClip(clip);
            return player;
        }

        [Test]
        public void PlayStopsTheLayerButDoesNotRewindAPlayingState()
        {
            using (var scene = new SpriteScene())
            {
                SpriteAnimation player = Player(scene, Once(scene, "a"), Once(scene, "b"), Once(scene, "c"));
                player.GetState("c").Layer = 1;
                Assert.IsTrue(player.Play("a"));
                Assert.IsTrue(player.Play("c"));
                Assert.IsFalse(player.Play("missing"));
                player.Advance(0.1f);
                Assert.IsTrue(player.Play("b"));
                Assert.IsFalse(player.IsPlaying("a"));
                Assert.IsTrue(player.IsPlaying("c"), "another layer keeps playing");
                player.Advance(0.1f);
                Assert.IsTrue(player.Play("b"));
                Assert.AreEqual(0.1f, player.GetState("b").time, 1e-6f, "not rewound");
                Assert.AreEqual(0.2f, player.GetState("c").time, 1e-6f);
                Assert.IsTrue(player.Play("b", SpriteAnimation.PlayStopAll));
                Assert.IsFalse(player.IsPlaying("c"));
            }
        }

        [Test]
        public void APlayOnceStateEndsWhenItsTimeExceedsItsLength()
        {
            using (var scene = new SpriteScene())
            {
                SpriteAnimation player = Player(scene, Once(scene, "a"));
                player.Play("a");
                player.Advance(0.25f);
                player.Advance(0.25f);
                Assert.AreEqual(0.5f, player.GetState("a").time);
                Assert.IsTrue(player.IsPlaying("a"), "at exactly its length");
                player.Advance(0.01f);
                Assert.IsFalse(player.IsPlaying());
                Assert.AreEqual(0.0f, player.GetState("a").Weight);
            }
        }

        [Test]
        public void CrossFadesAndBlends()
        {
            using (var scene = new SpriteScene())
            {
                SpriteAnimation player = Player(scene, Once(scene, "a"), Once(scene, "b"), Once(scene, "c"));
                SpriteAnimationState a = player.GetState("a"), b = player.GetState("b"), c = player.GetState("c");
                c.Layer = 1;
                player.Play("a");
                player.CrossFade("b", 0.2f);
                player.Advance(0.1f);
                Assert.AreEqual(0.5f, a.Weight, 1e-5f);
                Assert.AreEqual(0.5f, b.Weight, 1e-5f);
                player.Advance(0.1f);
                Assert.IsFalse(a.Enabled, "faded out and stopped");
                Assert.IsTrue(b.Enabled);
                Assert.AreEqual(1.0f, b.Weight);

                // Cross-fading to the playing state keeps it playing at full weight.
                player.CrossFade("b", 0.2f);
                player.Advance(0.1f);
                player.Advance(0.15f);
                Assert.IsTrue(b.Enabled);
                Assert.AreEqual(1.0f, b.Weight);

                // Blend moves the weight of a stopped state without playing it.
                c.Weight = 0.0f;
                player.Blend("c", 0.8f, 0.2f);
                player.Advance(0.1f);
                Assert.AreEqual(0.4f, c.Weight, 1e-5f);
                Assert.IsFalse(c.Enabled);
            }
        }

        [Test]
        public void QueuedStatesStartWhenTheEarlierOneEnds()
        {
            using (var scene = new SpriteScene())
            {
                SpriteAnimation player = Player(scene, Once(scene, "a"), Once(scene, "b"));
                player.Play("a");
                SpriteAnimationState clone = player.PlayQueued("b");
                Assert.AreEqual("b" + SpriteAnimConstants.StateNameJoiner + "0", clone.Name);
                Assert.IsNull(player.PlayQueued("missing"));
                player.Advance(0.3f);
                Assert.IsFalse(clone.Enabled);
                player.Advance(0.3f);
                Assert.IsTrue(clone.Enabled, "started when a ended");
                Assert.AreEqual(1.0f, clone.Weight);
                Assert.IsTrue(player.PlayQueued("a", SpriteAnimation.QueuePlayNow).Enabled, "play now");

                // A queued cross-fade starts once the one playing state is within the fade of its end.
                player.Stop();
                Assert.AreEqual(2, player.StateCount, "the clones went with the stop");
                player.Play("a");
                SpriteAnimationState fading = player.CrossFadeQueued("b", 0.2f);
                player.Advance(0.25f);
                Assert.IsFalse(fading.Enabled);
                player.Advance(0.1f);
                Assert.IsTrue(fading.Enabled);
                Assert.IsTrue(fading.fading);

                // With no fade the layer empties before it comes near: the cross-fade starts then.
                player.Stop();
                player.Play("a");
                SpriteAnimationState sudden = player.CrossFadeQueued("b", 0.0f);
                player.Advance(0.3f);
                player.Advance(0.3f);
                Assert.IsTrue(sudden.Enabled);
            }
        }

        [Test]
        public void UnknownNamesAndNullClipsAreReported()
        {
            using (var scene = new SpriteScene())
            {
                SpriteAnimation player = Player(scene, Once(scene, "a"));
                player.Pause("ghost1");
                player.Resume("ghost2");
                player.SetRange("ghost3", 0, 1);
                player.AddClip(null);
                foreach (string name in new[] { "ghost1", "ghost2", "ghost3" })
                    Assert.AreEqual(1, scene.log.Count(SpriteAnimConstants.NoStateMessage + name), name);
                Assert.AreEqual(1, scene.log.Count(SpriteAnimConstants.NullClipMessage + "player"));
                player.Pause("a");
                Assert.IsTrue(player.GetState("a").Paused);
            }
        }

        [Test]
        public void OneEventPerFrameSentOnlyWhileTheRendererIsVisible()
        {
            using (var scene = new SpriteScene())
            {
                SpriteAnimationClip clip = Once(scene, "a");
                clip.events = new[]
                {
                    new SpriteAnimationEvent { frame = 2, functionName = "First" },
                    new SpriteAnimationEvent { frame = 2, functionName = "Second" },
                    new SpriteAnimationEvent { frame = 4, functionName = "Third", intParameter = 7 },
                };
                SpriteAnimation player = Player(scene, clip);
                var receiver = player.GameObjectGetter().AddComponentOfType<EventReceiver>();
                var called = new List<string>();
                player.eventCallback = (p, e) => called.Add(e.functionName);
                player.Play("a");
                player.Advance(0.15f);
                player.Apply();
                CollectionAssert.AreEqual(new[] { "First" }, receiver.received);

                var renderer = player.GameObjectGetter().GetComponent<SpriteRenderer>();
                renderer.SetVisible(false);
                player.Advance(0.1f);
                player.Apply();
                Assert.AreEqual(1, receiver.received.Count, "held while invisible");
                renderer.SetVisible(true);
                player.Apply();
                CollectionAssert.AreEqual(new[] { "First", "Third 7" }, receiver.received);
                CollectionAssert.AreEqual(new[] { "First", "Third" }, called);
            }
        }

        [Test]
        public void RootMotionMovesTheGameObjectAndKeepsTheRootAtTheOrigin()
        {
            using (var scene = new SpriteScene())
            {
                SpriteAnimationClip clip = Clip(scene, "run", AnimationLinearCurve.WrapLoop, Key(0, 1, 1), Key(10, 1, 1),
                                                Key(0), Key(10, 8, 4));
                SpriteAnimation player = Player(scene, clip);
                player.rootMotion = true;
                Transform moved = player.TransformGetter();
                moved.LocalPositionSetter(new Vector3(100, 0, 5));
                player.Play("run");
                player.Advance(0.0f);
                player.Apply();
                player.Advance(0.25f);
                player.Apply();
                Vector3 at = moved.LocalPositionGetter();
                Assert.AreEqual(104.0f, at.x, 1e-4f);
                Assert.AreEqual(2.0f, at.y, 1e-4f);
                Assert.AreEqual(5.0f, at.z, 1e-4f);
                SpriteTransform root = player.RootTransforms[0];
                Assert.AreEqual(0.0f, root.position.x);
                Assert.AreEqual(0.0f, root.position.y);
                Assert.AreEqual(1.0f, root.firstChild.position.x, 1e-5f, "the body is placed without the root's offset");
            }
        }

        // Walk moves the body from (0, 0) to (10, 4) and fades green and blue out; the arm, a layer
        // above and additive, turns it 40 degrees and lifts it 6.
        [Test]
        public void TwoLayersSampleIntoTheSlots()
        {
            using (var scene = new SpriteScene())
            {
                SpriteAnimationClip walk = Clip(scene, "walk", AnimationLinearCurve.WrapLoop, Key(0),
                                                Key(10, 10, 4, 0, new Color(1, 0, 0, 1)));
                SpriteAnimationClip arm = Clip(scene, "arm", AnimationLinearCurve.WrapLoop, Key(0), Key(10, 0, 6, 40));
                SpriteAnimation player = Player(scene, walk, arm);
                SpriteAnimationState armState = player.GetState("arm");
                armState.Layer = 1;
                armState.blendMode = SpriteAnimation.AdditiveBlend;
                player.Play("walk");
                player.Play("arm");
                var renderer = player.GameObjectGetter().GetComponent<SpriteRenderer>();
                Assert.AreEqual(2, renderer.UsedCount, "both clips share the root and body slots");

                var cases = new[]
                {
                    // time, x, y, rotation, green; at frame 2 of 10 the eased keys have come 0.104 of the way
                    new[] { 0.0f, 0, 0, 0, 1 },
                    new[] { 0.1f, 1.04f, 1.04f, 4.16f, 0.896f },
                    new[] { 0.25f, 5, 5, 20, 0.5f },
                };
                float at = 0.0f;
                foreach (float[] c in cases)
                {
                    player.Advance(c[0] - at);
                    at = c[0];
                    player.Apply();
                    SpriteTransform body = renderer.FindSlot("body");
                    Assert.AreEqual(c[1], body.position.x, 1e-4f, "x at " + at);
                    Assert.AreEqual(c[2], body.position.y, 1e-4f, "y at " + at);
                    Assert.AreEqual(c[3], body.rotation, 1e-4f, "rotation at " + at);
                    Assert.AreEqual(c[4], body.color.g, 1e-4f, "green at " + at);
                    Assert.AreEqual(1.0f, body.color.r, 1e-4f);
                    Assert.AreEqual(1.0f, body.scale.x, 1e-4f, "the additive layer adds no scale");
                }
            }
        }

        [Test]
        public void SubClipStatesAreNamedByStatePathAndClip()
        {
            using (var scene = new SpriteScene())
            {
                // The sample clips are stored without curves: bake them as the editor would.
                var walk = (SpriteAnimationClip)Resources.LoadByPath("sprites/walk");
                ((SpriteAnimationClip)Resources.LoadByPath("sprites/idle")).Initialize(true);
                walk.Initialize(true);
                SpriteAnimation player = Player(scene, walk);
                player.Play("walk");
                player.Advance(0.5f);
                player.Apply();
                string name = "walk" + SpriteAnimConstants.StateNameJoiner + "/body" + SpriteAnimConstants.StateNameJoiner + "idle";
                SpriteAnimationState sub = player.GetState(name);
                Assert.IsNotNull(sub);
                Assert.IsTrue(sub.Enabled);
                Assert.AreSame(player.GetState("walk"), sub.parentState);
                Assert.IsTrue(sub.temporary);
                var renderer = player.GameObjectGetter().GetComponent<SpriteRenderer>();
                SpriteTransform body = renderer.FindSlot("/body");
                Assert.AreSame(body, sub.parentTransform);
                Assert.AreEqual(4, renderer.UsedCount, "the idle root and body hang under walk's body");

                // Looping back to frame 0 leaves the sub-clip: its state stops and goes.
                player.Advance(0.6f);
                player.Apply();
                player.Advance(0.0f);
                Assert.IsNull(player.GetState(name));
                Assert.AreEqual(2, renderer.UsedCount);

                player.Clear();
                Assert.AreEqual(0, player.StateCount);
                Assert.AreEqual(0, renderer.UsedCount);
                Assert.IsEmpty(player.Clips);
            }
        }
    }
}
