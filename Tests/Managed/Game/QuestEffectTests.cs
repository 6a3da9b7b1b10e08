// The quest effects on the sample's effect prefabs: the spawner's one effect object plays the
// accepted clip on the player and the closed clip after it, the player's effect follows the
// player in the effect layer, the world play sits under the effect root at its fixed spot and
// size, an ended clip hides both objects, and what is no clip plays nothing.
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Screens.Quests;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class QuestEffectTests
    {
        sealed class EffectBench : System.IDisposable
        {
            public readonly QuestBench quests = new QuestBench();
            public readonly ModelBench models;
            public readonly GameObject root;
            public readonly GameObject player;
            public readonly QuestEffectSpawner spawner;

            public EffectBench()
            {
                models = new ModelBench(quests.items.bench);
                root = quests.Child(EffectAnchor.RootName);
                player = quests.Child("player");
                player.transform.PositionSetter(new Vector3(30, 40, 0));
                quests.roster.localActor = new ActorObjectPojo_kx { rootObject = player };
                spawner = quests.Child("spawner").AddComponentOfType<QuestEffectSpawner>();
            }

            public QuestEffectPlayer Effect { get { return spawner.effectObject.GetComponent<QuestEffectPlayer>(); } }

            public void Dispose()
            {
                spawner.TearDown();
                if (spawner.effectObject != null)
                {
                    if (Effect.effect != null)
                        Object.DestroyImmediateDefault(Effect.effect.GameObjectGetter());
                    Object.DestroyImmediateDefault(spawner.effectObject);
                }
                models.Dispose();
                quests.Dispose();
            }
        }

        static string Playing(QuestEffectPlayer effect)
        {
            foreach (var clip in effect.animation.Clips)
                if (clip != null && effect.animation.IsPlaying(clip.name))
                    return clip.name;
            return null;
        }

        [Test]
        public void AcceptedAndClosedQuestsPlayTheirClipsOnThePlayerWithOneEffectObject()
        {
            using (var bench = new EffectBench())
            {
                bench.spawner.SetUp();
                GameEventHub.RaiseQuestAccepted(7);
                GameObject made = bench.spawner.effectObject;
                Assert.IsNotNull(made);
                QuestEffectPlayer effect = bench.Effect;
                Assert.AreSame(bench.spawner.TransformGetter(), effect.TransformGetter().parent);
                Assert.IsTrue(effect.playing);
                Assert.AreEqual("attack", Playing(effect));

                EffectAnchor anchor = effect.effect;
                Assert.IsNotNull(anchor);
                Assert.AreSame(bench.root.transform, anchor.TransformGetter().parent);
                Assert.IsTrue(anchor.following);
                Assert.AreEqual(EffectAnchor.EffectLayer, anchor.GameObjectGetter().layer);
                bench.player.transform.PositionSetter(new Vector3(-5, 6, 0));
                anchor.Follow();
                Assert.AreEqual(new Vector3(-5, 6, 0), anchor.TransformGetter().PositionGetter());

                effect.WatchEnd();
                Assert.IsTrue(made.activeSelf, "still playing");
                effect.animation.Stop();
                effect.WatchEnd();
                Assert.IsFalse(effect.playing);
                Assert.IsFalse(made.activeSelf);
                Assert.IsFalse(anchor.GameObjectGetter().activeSelf);

                GameEventHub.RaiseQuestSubmitted(7);
                Assert.AreSame(made, bench.spawner.effectObject, "made once");
                Assert.AreSame(anchor, effect.effect, "anchor made once");
                Assert.IsTrue(made.activeSelf);
                Assert.IsTrue(anchor.GameObjectGetter().activeSelf);
                Assert.AreEqual("spark", Playing(effect));

                bench.spawner.TearDown();
                effect.animation.Stop();
                effect.WatchEnd();
                GameEventHub.RaiseQuestAccepted(8);
                Assert.IsFalse(made.activeSelf, "no longer subscribed");
            }
        }

        [Test]
        public void AWorldPlaySitsUnderTheEffectRootAndNoClipPlaysNothing()
        {
            using (var bench = new EffectBench())
            {
                bench.spawner.PlayWorldA(0);
                QuestEffectPlayer effect = bench.Effect;
                Transform anchor = effect.effect.TransformGetter();
                Assert.AreSame(bench.root.transform, anchor.parent);
                Assert.AreEqual(new Vector3(0, 0, -10), anchor.LocalPositionGetter());
                Assert.AreEqual(new Vector3(320, 320, 1), anchor.LocalScaleGetter());
                Assert.IsFalse(effect.effect.following);
                Assert.AreEqual("spark", Playing(effect));

                effect.animation.Stop();
                effect.WatchEnd();
                Assert.IsFalse(effect.PlayClipByPath(QuestEffectSpawner.PrefabPath), "a prefab, not a clip");
                Assert.IsFalse(effect.PlayClip(null));
                Assert.IsFalse(effect.playing);
                Assert.IsTrue(effect.PlayClipByPath("effects/quest closed"));
                Assert.IsTrue(effect.playing);
            }
        }
    }
}
