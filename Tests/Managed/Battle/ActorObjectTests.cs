using GameScripts.Battle;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class ActorObjectTests
    {
        [Test]
        public void TheIdReachesTheBehaviourOnlyOnceTheComponentsAreFound()
        {
            using (var stage = new ActorStage())
            {
                ActorBehaviour behaviour = stage.Actor(100, 200);
                var actor = new ActorObjectPojo_kx { rootObject = behaviour.GameObjectGetter() };
                actor.SetActorId(9);
                Assert.AreEqual(0L, behaviour.actorId, "before InitComponents only the record changes");
                actor.InitComponents(null);
                Assert.IsNull(actor.behaviour, "no record, no look-up");
                actor.InitComponents(new PlayerPojo_kx());
                Assert.AreSame(behaviour, actor.behaviour);
                actor.SetActorId(12);
                Assert.AreEqual(new[] { 12L, 12L }, new[] { actor.GetActorId(), behaviour.actorId });
                var gauge = behaviour.GameObjectGetter().AddComponentOfType<ActorGaugeComponent>();
                actor.InitComponents(new PlayerPojo_kx());
                actor.SetAreaGroup(3);
                Assert.AreEqual(new[] { 3, 3 }, new[] { actor.GetAreaGroup(), gauge.groupNumber }, "the gauge keeps the area group");
            }
        }

        // The shots of the attack and skill components roll accuracy and damage from the record: a
        // component left without it made every shot of the actor miss.
        [Test]
        public void TheCombatComponentsTakeTheRecord()
        {
            using (var stage = new ActorStage())
            {
                ActorBehaviour behaviour = stage.Actor(100, 200);
                GameObject root = behaviour.GameObjectGetter();
                var movement = root.AddComponentOfType<ScaledAmountComponent>();
                var attack = root.AddComponentOfType<ComboAttackComponent>();
                var skill = root.AddComponentOfType<ActorSkillComponent>();
                var actor = new ActorObjectPojo_kx { rootObject = root };
                var record = new PlayerPojo_kx();
                actor.InitComponents(record);
                Assert.AreSame(record, movement.record);
                Assert.AreSame(record, attack.record);
                Assert.AreSame(record, skill.record);
            }
        }

        [Test]
        public void FlagsFollowSetFlagAndSetHidden()
        {
            using (var stage = new ActorStage())
            {
                ActorBehaviour behaviour = stage.Actor(100, 200);
                var actor = new ActorObjectPojo_kx { rootObject = behaviour.GameObjectGetter() };
                Assert.AreEqual(new[] { false, true, false }, new[] { actor.IsAlive(), actor.IsVisible(), actor.AreActionsEnabled() });
                actor.InitComponents(new PlayerPojo_kx());
                actor.SetFlag(true);
                Assert.AreEqual(new[] { true, true, true, true }, new[] { actor.IsAlive(), actor.IsVisible(), actor.AreActionsEnabled(), actor.IsRootActive() });
                Assert.AreEqual(1, behaviour.GetActionState(), "shown, the actor stands");
                actor.SetHidden(true);
                Assert.AreEqual(new[] { true, false, false, true }, new[] { actor.IsAlive(), actor.IsVisible(), actor.AreActionsEnabled(), actor.IsRootActive() });
                Assert.IsFalse(behaviour.GetSpriteRenderer().visible);
                actor.SetFlag(false);
                Assert.IsFalse(actor.IsRootActive());
            }
        }

        // The action sequence is one of the components: it takes the id, the side and the report flag,
        // and acts once the actor takes part; the companion shows and hides with the actor.
        [Test]
        public void TheActionSequenceTakesPartAndTheCompanionFollowsTheShownState()
        {
            using (var stage = new ActorStage())
            {
                ActorBehaviour behaviour = stage.Actor(100, 200);
                var sequence = behaviour.GameObjectGetter().AddComponentOfType<ActorActionSequenceComponent>();
                var actor = new ActorObjectPojo_kx { rootObject = behaviour.GameObjectGetter() };
                actor.InitComponents(new PlayerPojo_kx());
                actor.SetActorId(21);
                actor.SetSide(2);
                actor.SetComponentsFlag(true);
                actor.SetFlag(true);
                Assert.AreSame(sequence, actor.sequence);
                Assert.AreEqual(new object[] { 21L, 2, true, true }, new object[] { sequence.actorId, sequence.side, sequence.reportsEvents, sequence.actorActive });
                var follower = stage.Keep(new GameObject("follower")).AddComponentOfType<Follower>();
                actor.follower = follower;
                actor.SetHidden(true);
                Assert.IsFalse(sequence.actorActive, "hidden, it idles");
                Assert.IsFalse(follower.GameObjectGetter().activeSelf, "the companion hides with its actor");
                actor.SetVisible(true);
                Assert.IsTrue(follower.GameObjectGetter().activeSelf);
            }
        }

        [Test]
        public void ReleaseDropsItsReferencesSoASecondReleaseDoesNothing()
        {
            using (var stage = new ActorStage())
            {
                ActorBehaviour behaviour = stage.Actor(100, 200);
                var actor = new ActorObjectPojo_kx { rootObject = behaviour.GameObjectGetter() };
                actor.InitComponents(new PlayerPojo_kx());
                actor.follower = stage.Actor(50, 200).GameObjectGetter().AddComponentOfType<Follower>();
                actor.Release();
                Assert.IsNull(actor.behaviour);
                Assert.IsNull(actor.follower, "the released follower is not kept");
                Assert.IsNull(actor.GetSpriteRenderer());
                stage.Frames(1);
                Assert.IsTrue(actor.rootObject == null, "the root goes at the end of the frame");
                actor.Release();
                actor.SetFlag(false);
                Assert.AreEqual(new[] { false, false, false }, new[] { actor.IsAlive(), actor.IsVisible(), actor.AreActionsEnabled() },
                    "a destroyed root still takes the flags");
            }
        }

        // The sample figure's two clips.
        static SpriteAnimationClip Clip(string name) { return (SpriteAnimationClip)Resources.LoadByPath("figure/" + name); }

        [Test]
        public void AClipPairReplacesTheClipsAndPlaysTheFirst()
        {
            using (var stage = new ActorStage())
            {
                ActorBehaviour behaviour = stage.Actor(100, 200);
                GameObject root = behaviour.GameObjectGetter();
                SpriteAnimation animation = root.GetComponent<SpriteAnimation>();
                animation.AddClip(Clip("attack"), "old");
                var actor = new ActorObjectPojo_kx { rootObject = root };
                actor.PlayClipPair(Clip("idle"), Clip("attack"), 0.5f);
                Assert.AreSame(animation, actor.spriteAnimation);
                Assert.IsNull(animation.GetState("old"), "the earlier clips are gone");
                Assert.IsNotNull(animation.GetState("attack"));
                Assert.IsTrue(animation.IsPlaying("idle"));
                Assert.AreEqual(0.5f, actor.GetSpriteRenderer().playbackSpeed, "a renderer looked up takes the speed");

                actor.PlayClipPair(Clip("attack"), null, 2f);
                Assert.AreEqual(0.5f, actor.GetSpriteRenderer().playbackSpeed, "a renderer already set keeps its speed");
                Assert.IsNull(animation.GetState("idle"));
                Assert.IsTrue(animation.IsPlaying("attack"));
            }
        }
    }
}
