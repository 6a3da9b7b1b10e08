using GameScripts.Battle;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class ActorEffectTests
    {
        // The sample effect rows: a spark of its clip's length, and a strike in the second material.
        const int Spark = 10100;

        [Test]
        public void ADurationOf0PlaysTheClipForItsOwnLength()
        {
            using (var field = new BattleField())
            {
                ActorEffect effect = field.registry.AcquireActorEffect();
                effect.PlayEffect(Spark, -1, 50f, 200f);
                var clip = (SpriteAnimationClip)Resources.LoadByPath("figure/spark");
                Assert.AreEqual(clip.length, effect.duration);
                Assert.IsTrue(clip.length > 0f);
                Assert.IsTrue(effect.GetActive());
                Assert.AreEqual(new Vector2(-1f, 1f), effect.GetSpriteRenderer().scale, "turned left");
                Assert.AreEqual(50f, effect.TransformGetter().PositionGetter().x);
                field.scene.Frames(1);
                Assert.IsTrue(effect.GetActive(), "one frame is shorter than the clip");
                field.scene.Frames(4);
                Assert.IsFalse(effect.GetActive());
                Assert.AreSame(effect, field.registry.AcquireActorEffect(), "a stopped effect goes back to the pool");
            }
        }

        [Test]
        public void APlaybackPlaysAtMostItsSoundLimit()
        {
            using (var field = new BattleField())
            {
                ActorEffect effect = field.registry.AcquireActorEffect();
                AudioClip sound = field.stage.Keep(AudioClip.CreateClip("pop", 441, 1, 44100, false, false));
                var limited = new SpriteAnimationEvent { objectParameter = sound, intParameter = 2 };
                effect.PlayEffect(Spark, 1, 0f, 200f);
                for (int i = 0; i < 4; i++)
                    effect.PlaySoundEvent(limited);
                Assert.AreEqual(2, effect.soundPlayCount);
                effect.PlayEffect(Spark, 1, 0f, 200f);
                Assert.AreEqual(0, effect.soundPlayCount, "a new playback counts again");
                effect.PlaySoundEvent(new SpriteAnimationEvent { objectParameter = null, intParameter = 0 });
                Assert.AreEqual(0, effect.soundPlayCount, "an event without a sound plays nothing");
            }
        }

        [Test]
        public void StoppingTwiceRunsTheCallbackOnce()
        {
            using (var field = new BattleField())
            {
                int runs = 0;
                ActorEffect effect = field.registry.AcquireActorEffect();
                effect.PlayEffectWithCallback(Spark, 1, 0f, 200f, () => runs++);
                effect.StopActorEffect();
                effect.StopActorEffect();
                Assert.AreEqual(1, runs);
                Assert.IsFalse(effect.GameObjectGetter().activeSelf);
            }
        }

        [Test]
        public void AnUnknownIdLeavesTheEffectInThePool()
        {
            using (var field = new BattleField())
            {
                ActorEffect effect = field.registry.AcquireActorEffect();
                effect.PlayEffectWithCallback(99999, 1, 0f, 200f, () => Assert.Fail("no callback for an unknown effect"));
                Assert.IsFalse(effect.GetActive());
                Assert.IsNull(effect.completionCallback);
                effect.PlayEffect(0, 1, 0f, 200f);
                Assert.IsFalse(effect.GetActive());
                Assert.AreSame(effect, field.registry.AcquireActorEffect());
            }
        }
    }
}
