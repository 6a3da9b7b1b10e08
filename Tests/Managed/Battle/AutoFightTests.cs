using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // The automatic fight of a player's fighter on the fixture battle scene: its entries, targets,
    // walks, objectives and placement. The engine's generator is the scene's seeded one.
    [TestFixture]
    public class AutoFightTests
    {
        CombatField field;
        ActorObjectPojo_kx actor;
        AutoFightController fight;

        [SetUp]
        public void MakeFighter()
        {
            field = new CombatField(0);
            actor = field.Fighter(2, 5000, 300f, 300f);
            field.registry.scene.localActor = actor;
            fight = actor.rootObject.AddComponentOfType<AutoFightController>();
            fight.record = actor.ownerRecord;
            fight.actorActive = true;
            fight.autoFlag = false;
            field.Frames(1);
        }

        [TearDown]
        public void DisposeFighter()
        {
            ActorRandom.Install(null);
            if (slash != null)
                slash.Dispose();
            field.Dispose();
        }

        SlashTables slash;

        // The sample's slash over the fixture's frames of an eighth of a second: a step reaching 10 to
        // 130 ahead (and 80 above and below: taller than the blow) fires a bullet launched 40 ahead
        // that flies 10 by its first scan (80 a second), whose box is 180 long and 80 high about the
        // hero's feet. The fighter strikes with it; the enemies are bats, 50 wide and 40 high.
        void StrikeWithTheSlash(int skillId)
        {
            slash = new SlashTables(skillId);
            ActorStage.Player(actor.behaviour, "idle", "walk", "attack1");
            actor.attack.SetSteps(SlashTables.StepId.ToString());
            // The registry's own hit-area test and the gauges' records answer.
            field.registry.standIns = false;
        }

        ActorObjectPojo_kx Bat(long id, float x, float y)
        {
            PlayerPojo_kx record = CombatTables.Record(1000);
            record.bodyWidth = 50;
            record.bodyHeight = 40;
            ActorObjectPojo_kx bat = field.Fighter(1, id, x, y, record);
            bat.gauge.groupNumber = field.registry.FightGroup();
            return bat;
        }

        ActorObjectPojo_kx Enemy(long id, float x)
        {
            ActorObjectPojo_kx enemy = field.Fighter(1, id, x, 300f);
            enemy.gauge.groupNumber = field.registry.FightGroup();
            return enemy;
        }

        [Test]
        public void EntriesAreSortedByWeightAndADrawOfZeroTakesTheFirst()
        {
            BattleTableSet tables = BattleTableSet.Instance;
            ExlTable before = tables.monsterAiTable;
            tables.monsterAiTable = TableFixtures.Indexed(new[] { "id", "name", "actiontype", "weight", "maxuses" },
                new object[] { 1, "attack", 1, 30, 0 }, new object[] { 2, "near", 2, 10, 3 }, new object[] { 3, "idle", 3, 20, 0 });
            try
            {
                fight.LoadEntries("1;2;3;9");
                CollectionAssert.AreEqual(new[] { 2, 3, 1 }, fight.entries.entries.ConvertAll(e => e.id));
                Assert.AreEqual(60f, fight.entries.totalWeight);
                Assert.AreEqual(3, fight.entries.entries[0].remainingUses, "an entry starts with its uses");
                Assert.AreEqual(new[] { 2, 3, 1 }, new[] { fight.entries.Pick(0f).id, fight.entries.Pick(25f).id, fight.entries.Pick(60f).id });
                Assert.IsNull(fight.entries.Pick(60.5f));
            }
            finally
            {
                tables.monsterAiTable = before;
            }
        }

        [Test]
        public void TwoMarchesWithinASecondWalkOnce()
        {
            fight.MarchForward();
            Vector3 first = actor.movement.GetTarget();
            Assert.AreEqual(2300f, first.x);
            actor.rootObject.transform.PositionSetter(new Vector3(400f, 300f, 0f));
            fight.MarchForward();
            Assert.AreEqual(2300f, actor.movement.GetTarget().x, "the second request waits for the cooldown");
            fight.enabledFlag = true;
            field.Frames(9);
            fight.MarchForward();
            Assert.Greater(actor.movement.GetTarget().x, 2300f, "after a second it walks again");
        }

        // A stage's cleared area: the fight marches on while areas lie ahead, stands and looks again
        // where none do (the last area's wave may not have come yet), stands through a hold of the
        // battle (a dialogue between the areas), and stops only once the battle's result is decided;
        // a target that has fallen is let go at once.
        [Test]
        public void AClearedAreaMarchesOnOrWaitsForItsWaveAndAFallenTargetIsLetGo()
        {
            field.registry.state.battleRunning = true;
            field.registry.state.areaCount = 2;
            field.registry.state.areaIndex = 2;
            fight.DecideNextAction();
            Assert.AreEqual(new object[] { 2300f, 21, true }, new object[] { actor.movement.GetTarget().x, fight.state, fight.actorActive },
                "an area ahead: it marches");
            field.registry.state.areaIndex = 3;
            fight.DecideNextAction();
            Assert.AreEqual(new object[] { 3, true }, new object[] { fight.state, fight.actorActive }, "none ahead: it waits");
            field.registry.state.battleRunning = false;
            fight.state = 0;
            fight.DecideNextAction();
            Assert.AreEqual(new object[] { 0, true }, new object[] { fight.state, fight.actorActive }, "the battle held: it stands");
            field.registry.state.battleRunning = true;
            fight.DecideNextAction();
            Assert.AreEqual(3, fight.state, "the hold over: it waits again");
            field.registry.state.battleRunning = false;
            field.registry.state.resultShown = true;
            fight.DecideNextAction();
            Assert.IsFalse(fight.actorActive, "the battle is over");

            fight.actorActive = fight.enabledFlag = true;
            fight.moving = false;
            ActorObjectPojo_kx wolf = Enemy(9003, 500f);
            fight.target = wolf;
            fight.Update();
            Assert.AreSame(wolf, fight.target);
            wolf.alive = false;
            fight.Update();
            Assert.IsNull(fight.target, "a fallen target");
        }

        [Test]
        public void EveryEnemyCanBeTheRandomTargetAndAnEmptyTableGivesNone()
        {
            fight.PickRandomTarget();
            Assert.IsNull(fight.target);
            ActorObjectPojo_kx a = Enemy(9001, 500f), b = Enemy(9002, 600f);
            var picked = new HashSet<long>();
            for (int i = 0; i < 40; i++)
            {
                fight.PickRandomTarget();
                picked.Add(fight.target.id);
            }
            CollectionAssert.AreEquivalent(new[] { a.id, b.id }, picked);
            fight.PickNearestEnemy();
            Assert.AreSame(a, fight.target);
        }

        [Test]
        public void ARightEdgeSpawnStandsJustRightOfTheVisibleStage()
        {
            GameObject view = field.stage.Keep(new GameObject("stage view"));
            fight.stageArea = view.AddComponentOfType<BattleCameraController>();
            fight.stageArea.viewWidth = 960f;
            ActorRandom.Install((min, max) => min == 1 && max == 3 ? 2 : min);
            MapBounds bounds = actor.behaviour.mapBounds;
            for (int i = 0; i < 20; i++)
            {
                fight.OnPlacementEvent(1);
                Vector3 p = actor.rootObject.transform.LocalPositionGetter();
                Assert.That(p.x, Is.InRange(480f, 560f));
                Assert.AreEqual(bounds.bottom + 50, p.y);
            }
        }

        [Test]
        public void ALifeRatioOfExactlyFourFifthsWalksToTheHealingArea()
        {
            GameObject place = field.stage.Keep(new GameObject("healing area"));
            place.transform.PositionSetter(new Vector3(350f, 300f, 0f));
            ObjectiveArea area = place.AddComponentOfType<ObjectiveArea>();
            area.areaType = 2;
            area.ownerNumber = field.registry.FightGroup();
            field.registry.areaMode = true;
            field.registry.objectiveAreas = new List<ObjectiveArea> { area };
            actor.gauge.SetCurrent(800);
            fight.DecideNextAction();
            Assert.AreEqual(new object[] { 18, true, 350f }, new object[] { fight.state, fight.moving, actor.movement.GetTarget().x });
        }

        // An enemy against the map's left edge, the fighter at the edge beside it: the attack point is
        // on the enemy's right, facing left, since its left leaves no room.
        [Test]
        public void AnEnemyPinnedAgainstTheEdgeIsAttackedFromItsOtherSide()
        {
            ActorStage.Player(actor.behaviour, "idle", "walk", "attack1", "attack2", "attack3");
            actor.attack.SetSteps("11;12;13");
            MapBounds bounds = actor.behaviour.mapBounds;
            actor.rootObject.transform.PositionSetter(new Vector3(bounds.left, 300f, 0f));
            fight.target = Enemy(9004, bounds.left + 1f);
            for (int i = 0; i < 10; i++)
            {
                Vector3 point = fight.AttackPoint();
                Assert.That(point.x, Is.InRange(bounds.left + 1f, bounds.right), "on the map, right of the enemy");
                Assert.AreEqual(-1f, fight.facing.x, "facing the enemy");
            }
            fight.target = Enemy(9005, bounds.left + 600f);
            Assert.Less(fight.AttackPoint().x, bounds.left + 600f, "with room on its side it stays there");
        }

        // (bat's x and y from the fighter, the slash's skill, whether he strikes): every bat stands
        // within the step's reach, but a blow lands only where the bullet's box meets the bat's
        // body at its first scan; a blow the tables do not describe is left to the step's reach.
        [TestCase(60f, 0f, 101, true)]
        [TestCase(-60f, 0f, 101, true)]
        [TestCase(18f, 30f, 101, false)]
        [TestCase(60f, 60f, 101, false)]
        [TestCase(60f, -70f, 101, true)]
        [TestCase(18f, 30f, 0, true)]
        public void AStepInReachStrikesOnlyWhereItsBlowLands(float dx, float dy, int skillId, bool strikes)
        {
            StrikeWithTheSlash(skillId);
            fight.target = Bat(9006, 300f + dx, 300f + dy);
            fight.DecideAttack();
            Assert.AreEqual(strikes, actor.skill.requestCount > 0);
            Assert.AreEqual(strikes ? 1 : 0, fight.attacksDone);
        }

        // The stuck fight of the forest's second copy: the hero stood 18 before a bat that hovers
        // still, within his step's reach but nearer than his blow's box, and swung for ever. Now
        // he aims anew and strikes from where his blow meets the bat.
        [Test]
        public void AFighterTooNearAStillBatAimsAnewAndStrikesWhereHisBlowLands()
        {
            BattleTableSet tables = BattleTableSet.Instance;
            ExlTable before = tables.monsterAiTable;
            tables.monsterAiTable = TableFixtures.Indexed(new[] { "id", "name", "actiontype", "weight", "attackcount" },
                new object[] { 1, "attack", 1, 10, 1 });
            try
            {
                StrikeWithTheSlash(101);
                ActorObjectPojo_kx bat = Bat(9007, 318f, 330f);
                fight.LoadEntries("1");
                fight.decisionIntervalMs = 500f;
                fight.target = bat;
                fight.enabledFlag = true;
                fight.autoFlag = true;
                for (int i = 0; i < 160 && actor.skill.requestCount == 0; i++)
                {
                    field.At(100000 + 125 * i);
                    field.Frames(1);
                }
                Assert.Greater(actor.skill.requestCount, 0, "he strikes in the end");
                Vector3 hero = actor.rootObject.transform.PositionGetter(), at = bat.rootObject.transform.PositionGetter();
                Assert.AreEqual(new Vector3(318f, 330f, 0f), at, "the bat stood still");
                Assert.That(System.Math.Abs(at.x - hero.x), Is.AtLeast(25f), "its body reaches the box 50 ahead of him");
                Assert.That(at.y - hero.y, Is.InRange(-80f, 40f), "its body is on the box's row");
            }
            finally
            {
                tables.monsterAiTable = before;
            }
        }

        [Test]
        public void AnAttackEntryWalksToTheEnemyAndAttacksIt()
        {
            BattleTableSet tables = BattleTableSet.Instance;
            ExlTable before = tables.monsterAiTable;
            tables.monsterAiTable = TableFixtures.Indexed(new[] { "id", "name", "actiontype", "weight", "attackcount" },
                new object[] { 1, "attack", 1, 10, 3 });
            try
            {
                ActorStage.Player(actor.behaviour, "idle", "walk", "attack1", "attack2", "attack3");
                actor.attack.SetSteps("11;12;13");
                fight.LoadEntries("1");
                fight.decisionIntervalMs = 500f;
                ActorObjectPojo_kx enemy = Enemy(9001, 700f);
                fight.enabledFlag = true;
                fight.autoFlag = true;
                // The server clock runs with the frames; a ready check out of reach waits for the next interval.
                for (int i = 0; i < 80 && actor.skill.requestCount == 0; i++)
                {
                    field.At(100000 + 125 * i);
                    field.Frames(1);
                }
                Assert.Greater(actor.skill.requestCount, 0, "an attack was started");
                Assert.AreSame(enemy, fight.target);
                float reach = ScaledAmountComponent.Distance2D(actor.rootObject.transform.PositionGetter(), enemy.rootObject.transform.PositionGetter());
                Assert.Less(reach, 200f, "it stands within the combo's reach");
            }
            finally
            {
                tables.monsterAiTable = before;
            }
        }
    }
}
