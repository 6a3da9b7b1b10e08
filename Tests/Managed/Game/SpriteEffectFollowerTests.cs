// The effect follower on the sample's spark clip: it plays once attached, follows its target one
// depth step behind it while it plays, keeps playing when attached again, and stops following.
using GameScreenBench;
using GameScripts.Screens.Character;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class SpriteEffectFollowerTests
    {
        [Test]
        public void TheEffectFollowsOneDepthStepBehindItsTargetWhilePlaying()
        {
            using (var bench = new ModelBench())
            {
                GameObject targetObject = bench.bench.Child("target");
                var targetRenderer = targetObject.AddComponentOfType<SpriteRenderer>();
                Transform target = targetObject.transform;
                targetRenderer.depthOrder = 5;
                target.PositionSetter(new Vector3(3, 4, 0));
                GameObject effectObject = bench.bench.Child("effect");
                effectObject.AddComponentOfType<SpriteRenderer>();
                var animation = effectObject.AddComponentOfType<SpriteAnimation>();
                animation.playAutomatically = false;
                var follower = effectObject.AddComponentOfType<SpriteEffectFollower>();
                follower.CacheComponents();

                follower.FollowTarget();
                Assert.AreEqual(0, follower.spriteRenderer.depthOrder, "idle before the first attach");
                follower.Attach(target);
                Assert.AreEqual("spark", follower.clip.name);
                Assert.IsTrue(animation.IsPlaying("spark"));
                follower.FollowTarget();
                Assert.AreEqual(new Vector3(3, 4, 0), effectObject.transform.PositionGetter());
                Assert.AreEqual(6, follower.spriteRenderer.depthOrder, "one step behind");
                targetRenderer.depthOrder = 9;
                follower.FollowTarget();
                Assert.AreEqual(10, follower.spriteRenderer.depthOrder, "also after the target's depth changed");

                SpriteAnimationClip loaded = follower.clip;
                animation.GetState("spark").time = 0.1f;
                follower.Attach(target);
                Assert.AreEqual(0.1f, animation.GetState("spark").time, "attaching again does not restart it");
                Assert.AreSame(loaded, follower.clip, "loaded once");

                follower.Stop();
                target.PositionSetter(new Vector3(7, 7, 0));
                follower.FollowTarget();
                Assert.AreEqual(new Vector3(3, 4, 0), effectObject.transform.PositionGetter(), "stopped: no longer following");
            }
        }
    }
}
