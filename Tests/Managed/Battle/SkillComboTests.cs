using System.Collections.Generic;
using GameScripts.Battle;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace BattleTests
{
    // The actor's skill, combo attack and cue components on the fixture battle scene; the attack
    // animation's three callbacks are called as the animation would call them.
    [TestFixture]
    public class SkillComboTests
    {
        static SkillRequest Request(int skillId, int endEffect = 0, System.Action done = null)
        {
            return ActorSkillComponent.Build(1, true, 4, ComboAttackComponent.AttackClip, new Vector3(1f, 1f, 0f), 0f, endEffect, skillId, 3,
                                             false, null, null, null, false, 200f, null, done);
        }

        [Test]
        public void TwoRequestsBeforeTheStartQueueTheNextStartTakesTheSecond()
        {
            using (var field = new CombatField())
            {
                ActorSkillComponent skill = field.Fighter(2, 5000, 300f, 300f).skill;
                skill.RequestSkill(Request(21));
                skill.RequestSkill(Request(22));
                Assert.AreEqual(new object[] { 2, true, 4 }, new object[] { skill.requests.Count, skill.animating, skill.actorBehaviour.actionState });
                skill.OnAttackStart();
                Assert.AreEqual(21, skill.skillId);
                skill.OnAttackStart();
                Assert.AreEqual(22, skill.skillId, "the second is taken by the next start");
                Assert.IsFalse(skill.animating);
                skill.OnAttackHit(0);
                Assert.AreEqual(1, field.registry.launches.Count);
                Assert.AreEqual(new object[] { 22, 3, 5000L, -500f }, new object[] { field.registry.launches[0].skillId,
                    field.registry.launches[0].tag, field.registry.launches[0].actorId, field.registry.launches[0].fixedValue });
            }
        }

        // The sample warrior's cleave, played through the drawn figures' graph: the request's skill
        // fires at the clip's hit frame, once, and not as the clip starts.
        [Test]
        public void ARealAttackClipFiresTheRequestsSkillAtItsHitFrame()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx fighter = field.Fighter(2, 5000, 300f, 300f);
                RootAssets.DressAsWarrior(fighter.behaviour);
                field.Frames(1);
                var clip = (SpriteAnimationClip)Resources.LoadByPath("figure/warrior/cleave");
                SpriteAnimationEvent hit = System.Array.Find(clip.events, e => e.functionName == "OnSignalEvent");
                Assert.IsNotNull(hit, "the cleave has its hit frame");
                fighter.skill.RequestSkill(Request(1001));
                Assert.AreEqual("figure/warrior/cleave", fighter.behaviour.GetCurrentClipName(), "the attack plays");
                Assert.IsEmpty(field.registry.launches, "nothing fires as the clip starts");
                int frames = 0;
                while (field.registry.launches.Count == 0 && frames < 20)
                {
                    field.Frames(1);
                    frames++;
                }
                Assert.AreEqual(1, field.registry.launches.Count, "fired within the clip");
                Assert.AreEqual(1001, field.registry.launches[0].skillId, "the request's own skill");
                Assert.GreaterOrEqual(frames * ActorStage.FrameTime, hit.frame / (float)clip.frameRate, "not before the hit frame");
                field.Frames(20);
                Assert.AreEqual(1, field.registry.launches.Count, "once per hit frame");
            }
        }

        // A skill whose clip the actor's graph does not know (the cast names its clip by number) ends
        // at once, never started, instead of holding the actor in its action for good.
        [Test]
        public void AnAttackOfAClipTheGraphDoesNotKnowEndsAtOnce()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx fighter = field.Fighter(2, 5000, 300f, 300f);
                RootAssets.DressAsWarrior(fighter.behaviour);
                field.Frames(1);
                int done = 0;
                fighter.skill.RequestSkill(ActorSkillComponent.Build(3, true, 5, "0", new Vector3(1f, 1f, 0f), 0f, 0, 1001, 0,
                    false, null, null, null, false, 0f, null, () => done++));
                Assert.AreEqual(0, done, "it never started");
                Assert.IsFalse(fighter.skill.animating);
                Assert.AreEqual(1, fighter.behaviour.actionState, "the actor stands free again");
                Assert.IsTrue(fighter.behaviour.CanAct());
                fighter.skill.RequestSkill(Request(1001));
                Assert.AreEqual(4, fighter.behaviour.actionState, "a known clip plays as before");
            }
        }

        [TestCase(1, 50f)] [TestCase(2, 0f)] [TestCase(3, 90f)] [TestCase(9, 0f)]
        public void TheAttackValueOfEachType(int type, float value)
        {
            using (var field = new CombatField())
            {
                var record = CombatTables.Record(100);
                record.SetAttackRating3(100);
                record.SetAttackRating1(50);
                Assert.AreEqual(value, field.Fighter(2, 5000, 300f, 300f, record).skill.GetAttackValue(type), 1e-4f);
            }
        }

        // A skill's own effect entry raises the skills' factor as its cast starts, so its blow takes
        // the skill's percent on top; plain attacks keep theirs and the factor falls back in time.
        [Test]
        public void ASkillsEffectEntryStrengthensItsBlowOnly()
        {
            using (var field = new CombatField())
            {
                var record = CombatTables.Record(100);
                record.SetAttackRating3(100);
                record.SetAttackRating1(100);
                ActorSkillComponent skill = field.Fighter(2, 5000, 300f, 300f, record).skill;
                field.At(1000);
                var might = new HitEffectEntry(1070, 120, -1, -1, 0, 0);
                skill.RequestSkill(ActorSkillComponent.Build(ActorSkillSetComponent.SkillAttackType, true, 5, ComboAttackComponent.AttackClip,
                    new Vector3(1f, 1f, 0f), 0f, 0, 1001, 0, false, might, null, null, false, 0f, null, null));
                skill.OnAttackStart();
                Assert.AreEqual(220f, skill.attackValue, 1e-3f, "120 percent more than the plain 100");
                Assert.AreEqual(100f, skill.GetAttackValue(1), 1e-3f, "a plain attack meanwhile is not raised");
                field.At(1201);
                skill.GetComponent<ActorListComponent>().UpdateEffects();
                Assert.AreEqual(100f, skill.GetAttackValue(ActorSkillSetComponent.SkillAttackType), 1e-3f, "the factor runs out");
            }
        }

        [Test]
        public void AnEndEffectIsDrawnAtItsDepthAndFollowsTheActorForItsTime()
        {
            using (var field = new CombatField())
            {
                ActorSkillComponent skill = field.Fighter(2, 5000, 300f, -3.7f).skill;
                Assert.AreEqual(27, skill.EndEffectDepth(-3.7f), "-3 + 30");
                GameObject holder = field.stage.Keep(new GameObject("end effect"));
                holder.AddComponentOfType<SpriteRenderer>();
                var effect = holder.AddComponentOfType<ActorEffect>();
                var config = new EffectPojo_kx { id = 5, duration = 1.5f, spareFloat1 = 10f };
                field.At(1000);
                skill.AddTimedEffect(effect, config, 1);
                skill.TransformGetter().PositionSetter(new Vector3(400f, 300f, 0f));
                field.At(2499);
                field.Frames(1);
                Assert.AreEqual(410f, effect.TransformGetter().PositionGetter().x, "followed for 1500 ms");
                Assert.IsNotNull(skill.timedEffects[0].effect);
                skill.TransformGetter().PositionSetter(new Vector3(500f, 300f, 0f));
                field.At(2500);
                field.Frames(1);
                Assert.AreEqual(410f, effect.TransformGetter().PositionGetter().x, "then left and stopped");
                Assert.IsNull(skill.timedEffects[0].effect);
            }
        }

        [Test]
        public void QuickPressesChainTheStepsOnlyWhileThePreviousClipPlays()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f);
                var player = ActorStage.Player(actor.behaviour, "idle", ComboAttackComponent.AttackClip, "attack1", "attack2", "attack3");
                ComboAttackComponent combo = actor.attack;
                combo.SetSteps("11;12;13");
                var performed = new List<int>();
                for (int press = 0; press < 3; press++)
                {
                    int before = combo.stepIndex;
                    combo.PerformNextStep();
                    performed.Add(before);
                    player.currentNode.clipName = combo.steps[before].name;
                }
                CollectionAssert.AreEqual(new[] { 0, 1, 2 }, performed);
                Assert.AreEqual(3, combo.stepIndex);
                combo.PerformNextStep();
                Assert.AreEqual(3, combo.stepIndex, "the chain is complete");

                combo.stepIndex = 1;
                player.currentNode.clipName = "idle";
                combo.PerformNextStep();
                Assert.AreEqual(1, combo.stepIndex, "the clip has ended: no step");
                actor.behaviour.SetActionState(1);
                combo.PerformNextStep();
                Assert.AreEqual(1, combo.stepIndex, "a press outside the attack starts again at step 0");
                Assert.AreEqual(-1, combo.IndexOfStep(0));
                Assert.AreEqual(2, combo.IndexOfStep(13));
                combo.SetSteps("");
                Assert.AreEqual(3, combo.steps.Length, "an empty text leaves the steps");
            }
        }

        [Test]
        public void FindIncludesTheHitBoxEdgesTakeExcludesThem()
        {
            using (var field = new CombatField())
            {
                ComboAttackComponent combo = field.Fighter(1, 9001, 300f, 300f).attack;
                combo.SetSteps("11;12;13");
                Assert.AreSame(combo.steps[0], combo.FindStepInRange(310f, 300f, 0f, 0), "x + offset");
                Assert.AreSame(combo.steps[0], combo.FindStepInRange(430f, 300f, 0f, 0), "x + offset + length");
                Assert.AreSame(combo.steps[0], combo.FindStepInRange(170f, 300f, 0f, 0), "to the left");
                Assert.IsNull(combo.FindStepInRange(310f, 340f, 0f, 0), "y + height / 2 is never reached");
                Assert.IsNull(combo.TakeStepInRange(310f, 300f, 0f));
                Assert.AreEqual(0, combo.stepIndex);
                Assert.AreSame(combo.steps[0], combo.TakeStepInRange(311f, 300f, 0f));
                Assert.AreEqual(1, combo.stepIndex, "a step taken advances");
                Assert.IsNull(combo.FindStepInRange(311f, 300f, 0f, 3), "past the steps");
            }
        }

        [Test]
        public void ACueCallsBackAtOnceButNotOnADyingActor()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f);
                var cue = actor.rootObject.GetComponent<ActorCueComponent>();
                var calls = new List<string>();
                cue.PlayCue(() => calls.Add("first"), null, null);
                cue.PlayCue(() => calls.Add("second"), null, null);
                CollectionAssert.AreEqual(new[] { "first", "second" }, calls);
                actor.behaviour.SetActionState(8);
                cue.PlayCue(() => calls.Add("dying"), null, null);
                Assert.AreEqual(2, calls.Count, "silent");
            }
        }
    }
}
