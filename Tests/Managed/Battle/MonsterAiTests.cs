using System;
using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // The monster's computer control on the fixture battle scene, with a generator of its own that
    // answers as the test says, its entries from a monster AI table of the test, and the server
    // clock stepped by hand.
    [TestFixture]
    public class MonsterAiTests
    {
        const long MonsterId = 9001;

        static readonly string[] EntryColumns =
            { "id", "actiontype", "radius", "attackcount", "weight", "chance", "shortestidlems", "longestidlems", "maxuses", "moveid" };

        // 1 to 3 idle entries of weights 30, 10 and 20 (listed unsorted); 4 a walk near the target
        // used at most once; 5 an attack of three steps.
        static ExlTable Entries()
        {
            return TableFixtures.Indexed(EntryColumns,
                new object[] { 1, 3, 0f, 0, 30, 0, 100f, 200f, 0, 1 },
                new object[] { 2, 3, 0f, 0, 10, 0, 100f, 200f, 0, 1 },
                new object[] { 3, 3, 0f, 0, 20, 0, 100f, 200f, 0, 1 },
                new object[] { 4, 2, 50f, 0, 10, 10000, 0f, 0f, 1, 1 },
                new object[] { 5, 1, 0f, 3, 10, 0, 0f, 0f, 0, 1 });
        }

        static ExlTable Buffs()
        {
            return TableFixtures.Indexed(new[] { "id", "effectid", "weight", "durationseconds", "kind" },
                new object[] { 1, 501, 2000, 3, 1 }, new object[] { 2, 502, 1000, 3, 1 }, new object[] { 3, 503, 9000, 2, 2 });
        }

        sealed class AiField : IDisposable
        {
            public readonly CombatField field = new CombatField();
            public readonly ScriptedAiRandom random = new ScriptedAiRandom();
            public ActorObjectPojo_kx monster;
            public MonsterAiController ai;
            readonly ExlTable entriesBefore = BattleTableSet.Instance.monsterAiTable, buffsBefore = BattleTableSet.Instance.monsterAiBuffTable;

            public AiField(float x = 700f, float y = 300f, bool reports = false)
            {
                BattleTableSet.Instance.monsterAiTable = Entries();
                BattleTableSet.Instance.monsterAiBuffTable = Buffs();
                field.At(100000);
                monster = field.Fighter(1, MonsterId, x, y, null, reports);
                ai = monster.rootObject.AddComponentOfType<MonsterAiController>();
                ai.actorId = MonsterId;
                ai.actorActive = true;
                ai.record = monster.ownerRecord;
                ai.reportsEvents = reports;
                ai.SetRandom(random);
                field.Frames(1);
            }

            public ActorObjectPojo_kx Player(long id, float x, float y)
            {
                ActorObjectPojo_kx player = field.Fighter(2, id, x, y);
                player.actionsEnabled = true;
                return player;
            }

            public void Dispose()
            {
                BattleTableSet.Instance.monsterAiTable = entriesBefore;
                BattleTableSet.Instance.monsterAiBuffTable = buffsBefore;
                field.Dispose();
            }
        }

        [Test]
        public void EntriesAreSortedByWeightAndADrawOf25TakesTheWeight20()
        {
            using (var f = new AiField())
            {
                f.field.registry.preloaded.Clear();
                f.ai.LoadEntries("1;2;3;9");
                Assert.AreEqual(new[] { 10, 20, 30 }, f.ai.aiEntries.ConvertAll(e => e.weight).ToArray(), "9 has no row");
                Assert.AreEqual(new[] { 1, 2, 3 }, f.field.registry.preloaded.ToArray(), "each entry's effects made ready");
                Assert.AreSame(f.monster.rootObject.GetComponent<ActorSkillComponent>(), f.ai.effectHolder);
                Assert.AreEqual(60f, f.ai.entryWeightTotal);
                f.random.floats.Enqueue(25f);
                Assert.AreEqual(3, f.ai.PickWeightedEntry().id, "running sums 10, 30");
                Assert.AreEqual("Range 1 60", f.random.asked[0]);
                f.random.floats.Enqueue(10f);
                Assert.AreEqual(2, f.ai.PickWeightedEntry().id, "a sum equal to the draw");
                f.ai.ClearEntries();
                Assert.IsNull(f.ai.aiEntries);
                Assert.IsNull(f.ai.PickWeightedEntry());
            }
        }

        [Test]
        public void BuffWeightsAreChancesOutOf10000()
        {
            using (var f = new AiField())
            {
                f.ai.LoadPeriodicBuffs("1;2;3");
                f.ai.LoadSkillBuffs("1;2;3");
                Assert.AreEqual(new[] { 502, 501 }, f.ai.periodicBuffs.ConvertAll(b => b.effectId).ToArray());
                Assert.AreEqual(10000f, f.ai.periodicBuffWeightTotal, "1000 and 2000 count as out of 10000");
                Assert.AreEqual(503, f.ai.skillBuffs[0].effectId);
                f.random.floats.Enqueue(5000f);
                Assert.IsNull(f.ai.PickWeightedBuff(1), "a draw past the weights picks nothing");
                f.random.floats.Enqueue(2500f);
                Assert.AreEqual(501, f.ai.PickWeightedBuff(1).effectId);
                f.random.floats.Enqueue(8999f);
                Assert.AreEqual(503, f.ai.PickWeightedBuff(2).effectId);
            }
        }

        [Test]
        public void APeriodicBuffIsShownForItsTimeAndTheNextCheckComesTenSecondsLater()
        {
            using (var f = new AiField())
            {
                f.ai.LoadPeriodicBuffs("1;2");
                f.monster.ownerRecord.tableFloat85 = 2f;
                f.ai.autonomous = false;
                f.ai.buffsEnabled = true;
                f.random.floats.Enqueue(2500f);
                f.field.Frames(1);
                Assert.AreEqual(new[] { "Buff 501 0 3000 2 1" }, f.field.registry.combat.ToArray());
                Assert.AreEqual(110000L, f.ai.nextPeriodicBuffMs);
                Assert.AreEqual(541, f.ai.GetActiveBuffEffect());
                f.random.floats.Enqueue(9999f);
                f.field.At(102999);
                f.field.Frames(1);
                Assert.AreEqual(541, f.ai.GetActiveBuffEffect(), "3 s long");
                f.field.At(103000);
                Assert.AreEqual(0, f.ai.GetActiveBuffEffect());
                f.field.At(110001);
                f.field.Frames(1);
                Assert.AreEqual(1, f.field.registry.combat.Count, "a draw past the weights shows nothing");
                Assert.AreEqual(120001L, f.ai.nextPeriodicBuffMs, "but arms the next check");
                f.ai.ClearBuffEffect();
                Assert.AreEqual("ClearEffects", f.field.registry.combat[1]);
            }
        }

        [Test]
        public void TheNearestAndTheFarthestPlayer()
        {
            using (var f = new AiField(700f, 300f))
            {
                f.Player(1, 709f, 300f);
                ActorObjectPojo_kx near = f.Player(2, 700f, 304f);
                f.Player(3, 694f, 300f);
                f.ai.PickTargetByDistance(true);
                Assert.AreSame(near, f.ai.target, "distances 9, 4 and 6");
                f.ai.PickTargetByDistance(false);
                Assert.AreEqual(1L, f.ai.target.id);
            }
        }

        [Test]
        public void ARandomTargetIsDrawnFromAllPlayersAndADeadPickLeavesNone()
        {
            using (var f = new AiField())
            {
                f.Player(1, 300f, 300f);
                ActorObjectPojo_kx dead = f.Player(2, 400f, 300f);
                dead.alive = false;
                f.random.ints.Enqueue(1);
                f.ai.PickRandomTarget();
                Assert.IsNull(f.ai.target);
                Assert.AreEqual("RangeInt 0 2", f.random.asked[0]);
                f.random.ints.Enqueue(0);
                f.ai.PickRandomTarget();
                Assert.AreEqual(1L, f.ai.target.id);
                Assert.AreEqual(100000L, f.ai.targetPickMs);
                f.ai.SetAggressive(false, 80f);
                f.ai.PickRandomTarget();
                Assert.AreEqual(1L, f.ai.target.id, "a monster that keeps home picks none");
                Assert.AreEqual(80f, f.ai.homeRadius);
            }
        }

        [Test]
        public void AnIdleOf100To200KeepsTheMonsterBusyForTheWholeMsDrawn()
        {
            using (var f = new AiField())
            {
                f.random.floats.Enqueue(199.9f);
                f.ai.StartIdle(100f, 200f);
                Assert.AreEqual(new object[] { true, 3, 199f }, new object[] { f.ai.busy, f.ai.aiState, f.ai.idleMs });
                f.ai.autonomous = false;
                f.field.At(100198);
                f.field.Frames(1);
                Assert.IsTrue(f.ai.busy);
                f.field.At(100199);
                f.field.Frames(1);
                Assert.IsFalse(f.ai.busy);
                var own = new AiRandom(3);
                f.ai.SetRandom(own);
                for (int i = 0; i < 200; i++)
                {
                    f.ai.StartIdle(100f, 200f);
                    Assert.That(f.ai.idleMs, Is.InRange(100f, 199f));
                }
                f.monster.behaviour.SetActionState(6);
                f.ai.StartIdle(100f, 200f);
                Assert.IsFalse(f.ai.busy, "a hurt monster does not idle");
            }
        }

        [Test]
        public void AnEntryWithOneUseLeftDropsTo0WhenTriggeredAndIsThenNotSelectable()
        {
            using (var f = new AiField())
            {
                f.Player(1, 300f, 300f);
                f.ai.LoadEntries("4;1");
                f.field.registry.state.currentAreaId = 2;
                f.monster.gauge.groupNumber = 2;
                f.random.ints.Enqueue(0);
                f.ai.PickRandomTarget();
                f.random.ints.Enqueue(10000);
                f.random.points.Enqueue(new Vector2(1f, 0f));
                f.ai.TriggerEntry(4);
                Assert.AreEqual(new object[] { 2, true, 0 }, new object[] { f.ai.aiState, f.ai.busy, f.ai.triggeredEntry.remainingUses });
                Assert.AreEqual(new Vector3(350f, 300f, 0f), f.ai.movePoint, "50 from the target");
                Assert.IsNull(f.ai.SelectEntryById(4));
                f.ai.ResetUses();
                Assert.AreEqual(4, f.ai.SelectEntryById(4).id);
            }
        }

        [Test]
        public void ATriggerWaitsForItsGapAndTheMonstersGroup()
        {
            using (var f = new AiField())
            {
                f.Player(1, 300f, 300f);
                f.ai.LoadEntries("4");
                f.field.registry.state.currentAreaId = 2;
                f.ai.TriggerEntry(4);
                Assert.IsNull(f.ai.triggeredEntry, "another group");
                f.monster.gauge.groupNumber = 2;
                f.ai.lastTriggerMs = 99200;
                f.ai.TriggerEntry(4);
                Assert.IsNull(f.ai.triggeredEntry, "800 ms are not more than the gap");
            }
        }

        // A formation places its monsters in their entry pose as soon as they are made, before their
        // first frame: starting must not take the pose's state away, or they would never engage.
        [Test]
        public void AMonsterPlacedBeforeItsFirstFrameKeepsItsEntryPose()
        {
            using (var f = new AiField())
            {
                ActorObjectPojo_kx other = f.field.Fighter(1, 9100, 400f, 300f);
                var entering = other.rootObject.AddComponentOfType<MonsterAiController>();
                entering.actorActive = true;
                entering.record = other.ownerRecord;
                entering.SetRandom(f.random);
                entering.PlaceAt(-1, 400f, 300f, 0f, 0f);
                f.field.Frames(1);
                Assert.AreEqual(new object[] { 8, 9 }, new object[] { entering.aiState, other.behaviour.actionState });
            }
        }

        [Test]
        public void AnEnteringMonsterStartsItsCastOnceForTwoPlayersInReach()
        {
            using (var server = new BattleServer())
            using (var f = new AiField(700f, 300f, true))
            {
                f.Player(1, 650f, 300f);
                f.Player(2, 680f, 300f);
                f.ai.PlaceAt(-1, 700f, 300f, 0f, 0f);
                Assert.AreEqual(new object[] { 8, 9 }, new object[] { f.ai.aiState, f.monster.behaviour.actionState });
                f.ai.CastAtActors();
                Assert.AreEqual(0, server.EventCount(UnSafeChangeWaitKind), "no player within reach 0, no group");
                f.monster.ownerRecord.tableValue79 = 100;
                f.monster.gauge.groupNumber = f.field.registry.state.currentAreaId = 3;
                f.ai.CastAtActors();
                Assert.AreEqual(9, f.ai.aiState);
                Assert.AreEqual(1, server.EventCount(UnSafeChangeWaitKind), "one cast reported");
            }
        }

        static readonly int UnSafeChangeWaitKind = GameScripts.Net.UnSafeChangeWait_kx.EventId;

        [Test]
        public void AMonsterThatKeepsHomeGoesBackToIdlingNearIt()
        {
            using (var f = new AiField())
            {
                f.ai.SetAggressive(false, 40f);
                f.ai.RememberHome();
                f.ai.PlaceAt(1, 700f, 300f, 0f, 0f);
                f.random.points.Enqueue(new Vector2(0f, -1f));
                f.ai.CastAtActors();
                Assert.AreEqual(new object[] { 3, 1 }, new object[] { f.ai.aiState, f.monster.behaviour.actionState });
                Assert.AreEqual(new Vector3(700f, 260f, 0f), f.ai.movePoint);
            }
        }

        [Test]
        public void InSixtySecondsAMonsterReachesAStillTargetAndAttacksIt()
        {
            using (var f = new AiField(800f, 300f))
            {
                ActorObjectPojo_kx player = f.Player(1, 300f, 300f);
                var steps = f.monster.attack;
                steps.SetSteps("11;12;13");
                f.monster.ownerRecord.skillTimeSeconds = 1f;
                f.ai.SetOwnerRecord(f.monster.ownerRecord);
                f.ai.LoadEntries("5");
                f.ai.SetRandom(new AiRandom(12345));
                int requests = 0;
                for (long ms = 100000; ms < 160000 && requests == 0; ms += 125)
                {
                    f.field.At(ms);
                    f.field.Frames(1);
                    requests = f.monster.skill.requestCount;
                }
                Assert.Greater(requests, 0, "attacked");
                Assert.Greater(f.ai.attacksDone, 0);
                float dx = ActorStage.At(f.monster.behaviour).x - ActorStage.At(player.behaviour).x;
                Assert.That(dx, Is.InRange(10f, 130f), "within the first step's reach, on its own side");
                Assert.AreEqual(-1, f.monster.behaviour.facingSign, "facing the target");
            }
        }

        // (the player's x and y from the monster, whether it strikes): the player stands within the
        // slash step's reach each time, but the monster strikes only where the blow's box meets the
        // player's body; a blow not struck keeps its step for the next try.
        [TestCase(-60f, 0f, true)]
        [TestCase(60f, -70f, true)]
        [TestCase(-18f, 30f, false)]
        [TestCase(-60f, 60f, false)]
        public void AMonsterStrikesOnlyWhereItsBlowLands(float dx, float dy, bool strikes)
        {
            using (var f = new AiField())
            using (new SlashTables(101))
            {
                ActorStage.Player(f.monster.behaviour, "idle", "walk", "attack1");
                f.monster.attack.SetSteps(SlashTables.StepId.ToString());
                f.field.registry.standIns = false;
                ActorObjectPojo_kx player = f.Player(1, 700f + dx, 300f + dy);
                PlayerPojo_kx body = f.field.registry.GetActorRecord(player);
                body.bodyWidth = 50;
                body.bodyHeight = 40;
                f.ai.target = player;
                Assert.AreEqual(strikes, f.ai.TryNormalAttack());
                if (!strikes)
                    Assert.AreEqual(0, f.monster.attack.stepIndex, "the step kept for the next try");
                f.field.Frames(1);
                Assert.AreEqual(strikes, f.monster.skill.requestCount > 0, "the blow struck");
            }
        }
    }
}
