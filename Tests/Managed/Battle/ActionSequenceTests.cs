using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;

namespace BattleTests
{
    // The actor's action steps from an action-step table of the test: one place per listed id, the
    // steps' emitters made ready on the actor's skill component, the queue dropped on request.
    [TestFixture]
    public class ActionSequenceTests
    {
        static ExlTable Steps()
        {
            return TableFixtures.Indexed(new[] { "id", "stepkind", "emitterid", "stepfloat1" },
                new object[] { 1, 1, 301, 0.5f }, new object[] { 2, 0, 302, 0.25f }, new object[] { 3, 0, 0, 0f });
        }

        static T WithSteps<T>(System.Func<T> run)
        {
            ExlTable before = BattleTableSet.Instance.actionStepTable;
            BattleTableSet.Instance.actionStepTable = Steps();
            try { return run(); }
            finally { BattleTableSet.Instance.actionStepTable = before; }
        }

        // A fighter with the sample warrior's clips and an action sequence, whose steps the actor's
        // set-up builds from its record's list.
        static ActorActionSequenceComponent Sequence(CombatField field, string ids)
        {
            ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f);
            RootAssets.DressAsWarrior(actor.behaviour);
            var sequence = actor.rootObject.AddComponentOfType<ActorActionSequenceComponent>();
            field.Frames(1);
            sequence.actorActive = true;
            actor.ownerRecord.actionStepIds = ids;
            actor.InitComponents(actor.ownerRecord);
            Assert.AreSame(sequence, actor.sequence);
            Assert.AreSame(actor.ownerRecord, sequence.record);
            return sequence;
        }

        static int FramesUntil(CombatField field, System.Func<bool> done, int most)
        {
            int frames = 0;
            for (; !done() && frames < most; frames++)
                field.Frames(1);
            return frames;
        }

        // Run, the steps play the attack clip one after the other and each fires its emitter at the
        // clip's hit frame (a step without an emitter fires nothing); the queue empties as they go.
        [Test]
        public void RunStepsPlayOneAfterTheOtherEachFiringItsEmitter()
        {
            WithSteps(() =>
            {
                using (var field = new CombatField())
                {
                    ActorActionSequenceComponent sequence = Sequence(field, "2;9;3;1");
                    sequence.RunSteps();
                    Assert.AreEqual(new[] { 2, 3, 1 }, sequence.queuedSteps.ConvertAll(step => step.id).ToArray(), "9 has no row");
                    FramesUntil(field, () => field.registry.launches.Count == 1, 40);
                    Assert.AreEqual(302, field.registry.launches[0].skillId);
                    FramesUntil(field, () => field.registry.launches.Count == 2, 80);
                    Assert.AreEqual(new[] { 302, 301 }, field.registry.launches.ConvertAll(l => l.skillId).ToArray(),
                        "step 3 fires nothing, step 1 its emitter");
                    FramesUntil(field, () => !sequence.IsRunning() && !sequence.GetComponent<ActorSkillComponent>().animating, 40);
                    Assert.IsFalse(sequence.IsRunning());
                    field.Frames(30);
                    Assert.AreEqual(2, field.registry.launches.Count, "nothing more once the queue is through");
                }
                return 0;
            });
        }

        // The automatic action of state 3 runs the local actor's steps, again only once they are through.
        [Test]
        public void TheSequenceAutomaticActionRunsTheLocalActorsStepsOnceAtATime()
        {
            WithSteps(() =>
            {
                using (var field = new CombatField())
                {
                    ActorActionSequenceComponent sequence = Sequence(field, "2;1");
                    field.registry.AutoAction3();
                    Assert.IsFalse(sequence.IsRunning(), "no local actor: nothing");
                    field.registry.scene.localActor = field.registry.scene.playerActors[5000];
                    field.registry.AutoAction3();
                    field.registry.AutoAction3();
                    Assert.AreEqual(2, sequence.queuedSteps.Count, "queued once while running");
                    FramesUntil(field, () => !sequence.IsRunning(), 80);
                    field.registry.AutoAction3();
                    Assert.AreEqual(2, sequence.queuedSteps.Count, "and again once through");
                }
                return 0;
            });
        }

        [Test]
        public void AClearedQueueRunsNoFurtherStep()
        {
            WithSteps(() =>
            {
                using (var field = new CombatField())
                {
                    ActorActionSequenceComponent sequence = Sequence(field, "2;1");
                    sequence.RunSteps();
                    FramesUntil(field, () => field.registry.launches.Count == 1, 40);
                    sequence.ClearQueue();
                    field.Frames(60);
                    Assert.AreEqual(1, field.registry.launches.Count);
                }
                return 0;
            });
        }

        [Test]
        public void StepsFollowTheIdListWithAnIdWithoutARowLeftEmptyAndTheirEmittersReady()
        {
            ExlTable before = BattleTableSet.Instance.actionStepTable;
            BattleTableSet.Instance.actionStepTable = Steps();
            try
            {
                using (var field = new CombatField())
                {
                    ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f);
                    var sequence = actor.rootObject.AddComponentOfType<ActorActionSequenceComponent>();
                    field.Frames(1);
                    sequence.TakePlayer(actor.ownerRecord);
                    Assert.AreSame(actor.ownerRecord, sequence.record);
                    field.registry.preloaded.Clear();
                    sequence.BuildSteps("2;9;;1;3");
                    Assert.AreEqual(5, sequence.steps.Length);
                    Assert.AreEqual(302, sequence.steps[0].emitterId);
                    Assert.IsNull(sequence.steps[1], "9 has no row");
                    Assert.IsNull(sequence.steps[2], "an empty id");
                    Assert.AreEqual(1, sequence.steps[3].stepKind);
                    Assert.AreEqual(3, sequence.steps[4].id);
                    Assert.AreEqual(new[] { 302, 301 }, field.registry.preloaded.ToArray(), "emitter 0 is none");
                    sequence.BuildSteps(null);
                    Assert.IsNull(sequence.steps);
                    sequence.queuedSteps.Add(new ActionStepConfig());
                    sequence.ClearQueue();
                    Assert.AreEqual(0, sequence.queuedSteps.Count);
                }
            }
            finally
            {
                BattleTableSet.Instance.actionStepTable = before;
            }
        }
    }
}
