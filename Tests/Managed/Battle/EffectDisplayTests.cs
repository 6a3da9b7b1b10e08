using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // The buff effects the registry shows through the scene's effect display: the sample spark hung
    // under an actor for a time, replaced, removed by handle, cleared per actor.
    [TestFixture]
    public class EffectDisplayTests
    {
        const int Spark = 10100;

        sealed class DisplayField : System.IDisposable
        {
            public readonly BattleField field = new BattleField();
            public readonly EffectDisplay display;

            public DisplayField()
            {
                display = field.stage.Keep(new GameObject(EffectDisplay.ObjectName)).AddComponentOfType<EffectDisplay>();
            }

            public GameObject Actor(string name, float x)
            {
                GameObject actor = field.stage.Keep(new GameObject(name));
                actor.transform.PositionSetter(new Vector3(x, 200f, 0f));
                return actor;
            }

            public ActorEffect Effect(int handle) { return display.shown.Find(e => e.handle == handle).effect; }

            public void Dispose() { field.Dispose(); }
        }

        [Test]
        public void ABuffEffectHangsUnderTheActorForItsTimeThenGoesBackToThePool()
        {
            using (var f = new DisplayField())
            {
                GameObject monster = f.Actor("monster", 300f);
                int handle = f.field.registry.ShowBuffEffect(monster, Spark, 0, 1000f, 2f, -1f);
                Assert.Greater(handle, 0);
                ActorEffect effect = f.Effect(handle);
                Transform place = effect.TransformGetter();
                Assert.AreSame(monster.transform, place.parent);
                Assert.AreEqual(300f, place.PositionGetter().x);
                Assert.AreEqual(new Vector3(2f, 2f, 1f), place.LocalScaleGetter());
                Assert.AreEqual(new Vector2(-1f, 1f), effect.GetSpriteRenderer().scale, "turned left");
                f.field.scene.Frames(7);
                Assert.IsTrue(f.display.IsShown(handle), "1 s outlasts the clip");
                f.field.scene.Frames(2);
                Assert.IsFalse(f.display.IsShown(handle));
                Assert.IsNull(place.parent);
                Assert.AreSame(effect, f.field.registry.AcquireActorEffect());
            }
        }

        [Test]
        public void AnEffectIsReplacedByHandleRemovedByHandleAndClearedPerActor()
        {
            using (var f = new DisplayField())
            {
                ActorRegistry registry = f.field.registry;
                GameObject monster = f.Actor("monster", 300f), other = f.Actor("other", 500f);
                int first = registry.ShowBuffEffect(monster, Spark, 0, 3000f, 1f, 1f);
                int second = registry.ShowBuffEffect(monster, Spark, first, 3000f, 1f, 1f);
                Assert.AreNotEqual(first, second);
                Assert.IsFalse(f.display.IsShown(first), "replaced");
                int third = registry.ShowBuffEffect(other, Spark, 0, 3000f, 1f, 1f);
                int fourth = registry.ShowBuffEffect(other, Spark, 0, 3000f, 1f, 1f);
                Assert.AreNotSame(f.Effect(third), f.Effect(fourth));
                registry.ClearActorEffects(monster);
                Assert.IsFalse(f.display.IsShown(second));
                Assert.IsTrue(f.display.IsShown(third) && f.display.IsShown(fourth));
                f.display.RemoveByHandle(third);
                f.display.RemoveByHandle(third);
                Assert.IsFalse(f.display.IsShown(third));
                Assert.IsTrue(f.display.IsShown(fourth));
                Assert.AreEqual(0, registry.ShowBuffEffect(monster, 99999, 0, 3000f, 1f, 1f), "no such effect");
                Assert.AreEqual(0, registry.ShowBuffEffect(null, Spark, 0, 3000f, 1f, 1f));
                Assert.AreEqual(0, registry.ShowBuffEffect(monster, Spark, 0, 0f, 1f, 1f), "no time");
            }
        }

        [Test]
        public void ADeadMonstersActiveBuffEffectIsRemovedAndAnEffectDestroyedWithItsActorIsForgotten()
        {
            using (var f = new DisplayField())
            {
                ActorRegistry registry = f.field.registry;
                GameObject monster = f.Actor("monster", 300f);
                var ai = monster.AddComponentOfType<MonsterAiController>();
                f.field.At(50000);
                ai.buffEffectHandle = registry.ShowBuffEffect(monster, Spark, 0, 3000f, 1f, 1f);
                ai.buffStartMs = 50000;
                ai.buffDurationMs = 3000f;
                registry.ClearAiBuffEffect(monster);
                Assert.IsFalse(f.display.IsShown(ai.buffEffectHandle));

                GameObject gone = f.Actor("gone", 400f);
                int handle = registry.ShowBuffEffect(gone, Spark, 0, 3000f, 1f, 1f);
                Object.DestroyImmediateDefault(gone);
                Assert.IsFalse(f.display.IsShown(handle));
                registry.ClearActorEffects(gone);
                f.display.RemoveByHandle(handle);
                Assert.AreEqual(0, f.display.shown.Count);
            }
        }

        // A scene without a display gets the sample's, which plays the sample's buff clips, and the
        // display goes with the registry's release.
        [TestCase(30, "poison_cloud")]
        [TestCase(40, "stun_stars")]
        public void WithoutADisplayTheRegistryMakesOneThatShowsTheSampleBuffs(int effectId, string clip)
        {
            using (var field = new BattleField())
            {
                Assert.IsNull(GameObject.Find(EffectDisplay.ObjectName), "the fixture scene has none");
                GameObject monster = field.stage.Keep(new GameObject("monster"));
                int handle = field.registry.ShowBuffEffect(monster, effectId, 0, 3000f, 1f, 1f);
                Assert.Greater(handle, 0);
                EffectDisplay display = field.registry.GetEffectDisplay();
                Assert.AreSame(display.GameObjectGetter(), GameObject.Find(EffectDisplay.ObjectName));
                ActorEffect effect = display.shown.Find(e => e.handle == handle).effect;
                Assert.AreEqual(clip, effect.currentClipName);
                Assert.IsTrue(effect.GetSpriteAnimation().IsPlaying(clip));
                Assert.AreSame(monster.transform, effect.TransformGetter().parent);
                field.registry.ReleaseAll();
                Assert.IsNull(GameObject.Find(EffectDisplay.ObjectName), "gone with the registry");
            }
        }
    }
}
