using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // The actor's skill set on the fixture battle scene: skills from a skill table of the test, cool-
    // downs on the stepped server clock, casts run by the actor's skill component, held targets.
    [TestFixture]
    public class SkillSetTests
    {
        static readonly string[] Columns = { "id", "name", "cooldownms", "cooldowncut", "emitterid", "skillvalue2", "skillvalue3", "skillvalue6",
                                             "skillfloat1", "skillfloat2", "skillfloat3", "effect1kind", "holdmode" };

        // Skill 1: 3000 ms less 1 s, slot 0, reach 200; skill 2: no cool-down, slot 1; 3 and 4 the
        // charged and plain variants of a hold; ids 11 to 21 for a list longer than ten.
        static ExlTable Skills()
        {
            var rows = new List<object[]>
            {
                new object[] { 1, "slash", 3000f, 1f, 101, 7, 10000, 0, 200f, 100f, 0f, 4, 0 },
                new object[] { 2, "kick", 0f, 0f, 102, 8, 0, 1, 0f, 0f, 0f, 0, 0 },
                new object[] { 3, "charged", 0f, 0f, 103, 9, 0, 2, 0f, 0f, 0f, 0, 1 },
                new object[] { 4, "plain", 0f, 0f, 104, 9, 0, 3, 0f, 0f, 0f, 0, 1 },
            };
            for (int id = 11; id <= 21; id++)
                rows.Add(new object[] { id, "many", 0f, 0f, 0, 0, 0, 9, 0f, 0f, 0f, 0, 0 });
            return TableFixtures.Indexed(Columns, rows.ToArray());
        }

        sealed class SkillField : System.IDisposable
        {
            public readonly CombatField field = new CombatField();
            readonly ExlTable before = BattleTableSet.Instance.skillTable;

            public SkillField() { BattleTableSet.Instance.skillTable = Skills(); }

            public ActorSkillSetComponent Caster(string ids = "1;2;3;4", bool reports = false, long id = 5000, bool withSequence = false)
            {
                ActorObjectPojo_kx actor = field.Fighter(2, id, 300f, 300f, null, reports);
                if (withSequence)
                    actor.rootObject.AddComponentOfType<ActorActionSequenceComponent>();
                var skills = actor.rootObject.AddComponentOfType<ActorSkillSetComponent>();
                skills.actorId = id;
                skills.actorActive = true;
                skills.reportsEvents = reports;
                field.Frames(1);
                skills.SetSkillList(ids);
                return skills;
            }

            public void Dispose()
            {
                BattleTableSet.Instance.skillTable = before;
                ActorRandom.Install(null);
                field.Dispose();
            }
        }

        // The automatic action of state 5 casts the local actor's first ready slot, the next slot
        // while the first cools down.
        [Test]
        public void TheSkillAutomaticActionCastsTheFirstReadySlot()
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster();
                CombatRegistry registry = f.field.registry;
                registry.AutoAction5();
                Assert.AreEqual(0L, skills.GetSkillInSlot(0).lastUseMs, "no local actor: nothing");
                registry.scene.localActor = registry.scene.playerActors[5000];
                f.field.At(10000);
                registry.AutoAction5();
                Assert.AreEqual(1, skills.currentSkillId);
                Assert.AreEqual(10000L, skills.GetSkillInSlot(0).lastUseMs);
                skills.actorBehaviour.SetActionState(1);
                f.field.At(11000);
                registry.AutoAction5();
                Assert.AreEqual(2, skills.currentSkillId, "slot 0 cools down: slot 1");
                Assert.AreEqual(10000L, skills.GetSkillInSlot(0).lastUseMs);
            }
        }

        [Test]
        public void ACoolDownOf3000WithACutOf1IsReadyAt2001NotAt2000()
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster();
                f.field.At(10000);
                Assert.IsTrue(skills.IsSlotReady(0), "never used: ready");
                Assert.AreEqual(2f, skills.CastSkillInSlot(0), "3000 ms less 1 s, in seconds");
                Assert.AreEqual(10000L, skills.GetSkillInSlot(0).lastUseMs);
                Assert.AreEqual(1, skills.currentSkillId);
                skills.actorBehaviour.SetActionState(1);
                f.field.At(12000);
                Assert.IsFalse(skills.IsSlotReady(0));
                Assert.AreEqual(0f, skills.CastSkillInSlot(0), "still cooling");
                f.field.At(12001);
                Assert.IsTrue(skills.IsSlotReady(0));
                Assert.IsTrue(skills.IsSlotReady(1), "the other slot was never used");
                Assert.IsFalse(skills.IsSlotReady(5), "no skill in the slot");
            }
        }

        [Test]
        public void ACastRunsTheSkillAsARequestOfTheSkillComponentFacingItsPoint()
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster();
                ActorSkillComponent attack = skills.attackComponent;
                Assert.AreEqual(0f, skills.CastSkill(skills.GetSkills()[0], new Vector3(100f, 300f, 0f)), "at 0 ms it is still cooling");
                f.field.At(20000);
                Assert.AreEqual(2f, skills.CastSkill(skills.GetSkills()[0], new Vector3(100f, 300f, 0f)));
                Assert.AreEqual(-1, skills.actorBehaviour.facingSign, "faces the point on its left");
                Assert.AreEqual(5, skills.actorBehaviour.actionState, "the skill's action runs");
                SkillRequest request = attack.requests[0];
                Assert.AreEqual(new object[] { 3, true, 5, "7", 101, 4, false },
                                new object[] { request.attackType, request.flag, request.kind, request.clip, request.skillId, request.effect1.kind, request.hold });
                Assert.IsNotNull(request.completionCallback, "the position is reported when it ends");
                Assert.IsNull(request.startCallback, "nothing to report to");
            }
        }

        // The skill-cast event as the other clients of the room receive it: the event kind, the
        // actor, the skill, the facing sign, the position and charged = false, little-endian.
        [Test]
        public void AReportedCastSendsTheSkillCastEvent()
        {
            using (var room = new RelayRoom(5000, 900002))
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster("1", true);
                f.field.At(10000);
                Assert.AreEqual(2f, skills.CastSkillInSlot(0));
                Assert.IsNotNull(skills.castCallback, "the attack point is reported too");
                var expected = new List<byte>();
                expected.AddRange(System.BitConverter.GetBytes(1007));
                expected.AddRange(System.BitConverter.GetBytes(5000L));
                expected.AddRange(System.BitConverter.GetBytes(1));
                expected.AddRange(System.BitConverter.GetBytes(1));
                foreach (float v in new[] { 300f, 300f, 0f })
                    expected.AddRange(System.BitConverter.GetBytes(v));
                expected.AddRange(System.BitConverter.GetBytes(0));
                Assert.AreEqual(expected.ToArray(), room.Relayed(1)[0].body);
                Assert.AreEqual(0, room.Dropped());
            }
        }

        // The server's start of a skill, as the start-skill event's handler hands it to the registry:
        // the actor is put at a near position and runs the skill unreported, facing by the event's
        // sign; behind a running skill it waits; a far position or a dead actor starts nothing.
        [Test]
        public void TheServersStartOfASkillRunsItUnreportedFromANearPosition()
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster();
                ActorObjectPojo_kx actor = f.field.registry.GetPlayerActor(5000);
                ActorSkillComponent attack = skills.attackComponent;
                f.field.registry.StartSkillFromServer(actor, 2, new Vector3(350f, 300f, 0f), 1, false);
                Assert.AreEqual(0, attack.requests.Count, "50 away is not near");
                f.field.registry.StartSkillFromServer(actor, 2, new Vector3(340f, 310f, 0f), -1, false);
                Assert.AreEqual(new Vector3(340f, 310f, 0f), ActorStage.At(skills.actorBehaviour));
                SkillRequest request = attack.requests[0];
                Assert.AreEqual(new object[] { false, 5, 102, -1f }, new object[] { request.flag, request.kind, request.skillId, request.facing.x });
                Assert.IsNull(request.startCallback);
                Assert.IsNull(request.completionCallback, "nothing is reported back");
                Assert.AreEqual(2, skills.currentSkillId);
                Assert.AreEqual(5, skills.actorBehaviour.actionState);
                f.field.registry.StartSkillFromServer(actor, 1, new Vector3(340f, 310f, 0f), 1, false);
                Assert.AreEqual(2, skills.currentSkillId, "queued behind the running skill");
                Assert.AreEqual(1, skills.actorBehaviour.commandQueue.Count);
                Assert.AreEqual(101, attack.requests[0].skillId);
                skills.actorBehaviour.SetActionState(8);
                f.field.registry.StartSkillFromServer(actor, 2, new Vector3(340f, 310f, 0f), 1, true);
                Assert.AreEqual(101, attack.requests[0].skillId, "an actor that is out starts nothing");
            }
        }

        [TestCase(12)] [TestCase(13)] [TestCase(5)] [TestCase(8)]
        public void ACastInABusyStateReturns0AndCastsNothing(int state)
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster();
                f.field.At(10000);
                skills.actorBehaviour.SetActionState(state);
                Assert.AreEqual(0f, skills.CastSkillInSlot(0));
                Assert.AreEqual(0, skills.attackComponent.requests.Count);
                Assert.AreEqual(0L, skills.GetSkillInSlot(0).lastUseMs);
            }
        }

        [Test]
        public void TenPlacesKeepTheFirstTenSkillsAndLogTheRest()
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster("11;12;13;14;15;16;17;18;19;20;21");
                Assert.AreEqual(10, skills.GetSkills().Length);
                Assert.AreEqual(20, skills.GetSkills()[9].id);
                Assert.AreEqual(-1, skills.IndexOfSkill(21));
                Assert.AreEqual(1, f.field.stage.Logged(ActorSkillSetComponent.TooManySkillsText + "21"));
                Assert.IsNull(skills.GetOrLoadSkill(1), "no free place for a new one");
                Assert.AreEqual(12, skills.GetOrLoadSkill(12).id, "a held one is found");
                Assert.IsNull(skills.GetOrLoadSkill(99), "no row");
            }
        }

        [Test]
        public void SlotsComeFromThePlayersSkillListAndAnUnlearnedSkillIsOff()
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster("1;2");
                skills.ApplySkillSlots(new[]
                {
                    new SkillSlotEntry { skillId = 2, level = 3, slot = 0, value = 9, subEntries = new List<SkillSlotEntry> { new SkillSlotEntry { skillId = 3, level = 2 } } },
                    new SkillSlotEntry { skillId = 1, level = 0, slot = 1 },
                    new SkillSlotEntry { skillId = 4, level = 1, slot = 2 },
                });
                SkillRecord kick = skills.GetSkillInSlot(0);
                Assert.AreEqual(new object[] { 2, 3, 9, 1 }, new object[] { kick.id, kick.level, kick.skillValue1, kick.subSkills.Count });
                Assert.AreEqual(new object[] { 3, 2 }, new object[] { kick.subSkills[0].id, kick.subSkills[0].level });
                Assert.IsNull(skills.GetSkillInSlot(1), "level 0: not switched on");
                Assert.AreEqual(4, skills.GetSkillInSlot(2).id, "loaded into the next free place");
                Assert.AreEqual(2, skills.IndexOfSkill(4));
                skills.DisableAllSkills();
                Assert.IsNull(skills.GetSkillInSlot(0));
                skills.EnableSkill(1, 6);
                Assert.AreEqual(1, skills.GetSkillInSlot(6).id);
            }
        }

        [Test]
        public void HeldTargetsAreCollectedOnceUpToTheMostAndADuplicateStillAnswersTrue()
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster();
                ActorObjectPojo_kx a = f.field.Fighter(1, 7001, 400f, 300f), b = f.field.Fighter(1, 7002, 450f, 300f);
                ActorObjectPojo_kx dead = f.field.Fighter(1, 7003, 500f, 300f);
                dead.alive = false;
                Assert.IsFalse(skills.AddHeldTarget(7001, a), "no hold yet");
                skills.StartHold(3, 4, 2, 5);
                Assert.IsFalse(skills.AddHeldTarget(7003, dead), "a dead target");
                Assert.IsFalse(skills.AddHeldTarget(0, a), "no id");
                Assert.IsTrue(skills.AddHeldTarget(7001, a));
                Assert.IsTrue(skills.AddHeldTarget(7001, a), "already held");
                Assert.AreEqual(1, skills.heldTargets.Count);
                Assert.IsTrue(skills.AddHeldTarget(7002, b));
                Assert.IsFalse(skills.AddHeldTarget(7003, f.field.Fighter(1, 7004, 500f, 300f)), "full");
                Assert.IsTrue(skills.AddHeldTarget(7002, b), "a held one even when full");
            }
        }

        [Test]
        public void FinishHoldWithoutTargetsCastsNothingAndKeepsTheHold()
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster();
                skills.StartHold(3, 4, 2, 5);
                skills.FinishHold();
                Assert.IsTrue(skills.holdState.active);
                Assert.AreEqual(0, skills.attackComponent.requests.Count);
                Assert.AreEqual(3, skills.currentSkillId);
            }
        }

        [TestCase(0, 3, 13)]
        [TestCase(1, 4, 5)]
        public void FinishHoldCastsTheChargedVariantWhenATargetsRecordAllowsIt(int infoValueB, int castId, int castType)
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster();
                ActorObjectPojo_kx target = f.field.Fighter(1, 7001, 400f, 300f);
                target.ownerRecord.infoValueB = infoValueB;
                skills.StartHold(3, 4, 2, 5);
                Assert.IsTrue(skills.AddHeldTarget(7001, target));
                skills.FinishHold();
                Assert.IsFalse(skills.holdState.active);
                Assert.AreEqual(castId, skills.currentSkillId);
                SkillRequest request = skills.attackComponent.requests[0];
                Assert.AreEqual(new object[] { castType, 5, true }, new object[] { request.kind, request.tag, request.hold }, "the hold's level");
            }
        }

        [Test]
        public void AChanceIsDrawnFrom1To10000()
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster();
                var asked = new List<string>();
                int draw = 1;
                ActorRandom.Install((min, max) => { asked.Add(min + ".." + max); return draw; });
                var record = new SkillRecord { skillValue3 = 0 };
                Assert.IsFalse(skills.RollChance(record), "a chance of 0 never passes");
                Assert.AreEqual("1..10001", asked[0]);
                record.skillValue3 = 10000;
                draw = 10000;
                Assert.IsTrue(skills.RollChance(record));
                record.skillValue3 = 9999;
                Assert.IsFalse(skills.RollChance(record));
            }
        }

        [Test]
        public void ASkillForATargetNeedsItInTheBoxInFrontAndItsChance()
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster("1");
                f.field.At(10000);
                ActorRandom.Install((min, max) => max - 1);
                Assert.AreEqual(1, skills.FindSkillForTarget(new Vector3(500f, 340f, 0f)).id, "reach 200, height 100");
                Assert.AreEqual(1, skills.FindSkillForTarget(new Vector3(100f, 300f, 0f)).id, "on the left, towards it");
                Assert.IsNull(skills.FindSkillForTarget(new Vector3(501f, 300f, 0f)));
                Assert.IsNull(skills.FindSkillForTarget(new Vector3(400f, 351f, 0f)));
                Assert.AreEqual(1, skills.FindReadyRangedSkill().id);
                skills.actorBehaviour.SetActionState(7);
                Assert.IsNull(skills.FindSkillForTarget(new Vector3(400f, 300f, 0f)), "launched");
                Assert.IsNull(skills.FindReadyRangedSkill());
            }
        }

        [Test]
        public void AServerStartOfASkillNearByDropsTheQueuedActionSteps()
        {
            using (var f = new SkillField())
            {
                ActorSkillSetComponent skills = f.Caster("1;2", withSequence: true);
                ActorActionSequenceComponent sequence = skills.sequenceComponent;
                Assert.IsNotNull(sequence, "found on start");
                sequence.queuedSteps.Add(new ActionStepConfig { id = 7 });
                skills.OnServerStartSkill(2, new Vector3(900f, 300f, 0f), 1, null, 1, false);
                Assert.AreEqual(1, sequence.queuedSteps.Count, "a position too far is not taken");
                skills.OnServerStartSkill(2, new Vector3(301f, 300f, 0f), 1, null, 1, false);
                Assert.AreEqual(0, sequence.queuedSteps.Count);
                Assert.AreEqual(2, skills.currentSkillId);
                skills.Release();
                Assert.IsNull(skills.sequenceComponent);
                Assert.IsNull(f.Caster("1", id: 5001).sequenceComponent, "none on the actor");
            }
        }
    }
}
