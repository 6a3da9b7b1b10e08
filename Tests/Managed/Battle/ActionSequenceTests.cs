using GameScripts.Battle;
using GameScripts.GameState;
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
            return TableFixtures.Indexed(new[] { "id", "stepkind", "emitterid" },
                new object[] { 1, 1, 301 }, new object[] { 2, 0, 302 }, new object[] { 3, 0, 0 });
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
