using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // A skill component that records the skills the rules use.
    public class RecordingSkill : ActorSkillComponent
    {
        public readonly List<int> used = new List<int>();

        public override float UseSkill(int id)
        {
            used.Add(id);
            return 1f;
        }
    }

    // The auto-skill rules of a fighter on the fixture battle scene (battle type 0), tried one per
    // Tick; the rules come from a rule table made here.
    [TestFixture]
    public class AutoSkillTests
    {
        CombatField field;
        ExlTable tableBefore;
        RecordingSkill skill;
        AutoSkillController controller;
        ActorGaugeComponent gauge;

        static readonly string[] Columns =
            { "id", "name", "mincounter", "maxratiopercent", "opponentrange", "minpoints", "minkills", "minallies", "gaugebelowpercent" };

        // Skill id, then the seven conditions in the record's order.
        static object[] Rule(int id, int counter = -1, int ratio = -1, int range = -1, int points = -1, int kills = -1, int allies = -1,
                             int gauge = -1)
        {
            return new object[] { id, "rule", counter, ratio, range, points, kills, allies, gauge };
        }

        [SetUp]
        public void MakeFighter()
        {
            field = new CombatField(0);
            BattleTableSet tables = BattleTableSet.Instance;
            tableBefore = tables.autoSkillRuleTable;
            tables.autoSkillRuleTable = TableFixtures.Indexed(Columns, Rule(1), Rule(2, ratio: 99), Rule(3, ratio: 100), Rule(4, range: 100),
                Rule(5, range: 99), Rule(6, gauge: 50), Rule(7, allies: 0), Rule(8, kills: 1, ratio: 100));
            ActorObjectPojo_kx actor = field.registry.AddActor(field.stage, 2, 5000, 300f, 300f);
            GameObject root = actor.rootObject;
            skill = root.AddComponentOfType<RecordingSkill>();
            skill.side = 2;
            skill.actorId = 5000;
            gauge = root.AddComponentOfType<ActorGaugeComponent>();
            gauge.AssignRecord(CombatTables.Record(1000));
            actor.InitComponents(CombatTables.Record(1000));
            controller = root.AddComponentOfType<AutoSkillController>();
            controller.enabled = false;
            controller.Initialise();
        }

        [TearDown]
        public void DisposeFighter()
        {
            BattleTableSet.Instance.autoSkillRuleTable = tableBefore;
            field.Dispose();
        }

        List<int> Ids() { return controller.rules.ConvertAll(r => r.id); }

        [Test]
        public void ARuleWithoutConditionsIsNeverAddedAndASkillsRulesAllGo()
        {
            controller.AddAllRules();
            CollectionAssert.AreEqual(new[] { 2, 3, 4, 5, 6, 7, 8 }, Ids());
            controller.AddRule(3);
            controller.AddRule(42);
            controller.RemoveRulesForSkill(3);
            CollectionAssert.AreEqual(new[] { 2, 4, 5, 6, 7, 8 }, Ids(), "both rules of skill 3 removed, the others in order");
        }

        [Test]
        public void TheRotationComesBackIntoRangeAfterRemovals()
        {
            controller.AddRule(2);
            controller.AddRule(3);
            controller.AddRule(4);
            controller.rotationIndex = 5;
            Assert.AreEqual(2, controller.NextRule().id);
            Assert.AreEqual(1, controller.rotationIndex);
        }

        [TestCase(2, false)]
        [TestCase(3, true)]
        public void WithTheDefaultRatioAMaximumOf99NeverFiresAnd100Does(int rule, bool fires)
        {
            controller.AddRule(rule);
            controller.Tick();
            controller.Tick();
            Assert.AreEqual(fires ? new[] { rule, rule } : new int[0], skill.used.ToArray(), "one rule: every try is the same");
        }

        [Test]
        public void AnOpponentExactlyAtTheRangePassesAndNoneInRangeAsksToApproach()
        {
            field.registry.AddActor(field.stage, 1, 9001, 360f, 380f);
            controller.AddRule(4);
            controller.AddRule(5);
            controller.Tick();
            controller.Tick();
            CollectionAssert.AreEqual(new[] { 4 }, skill.used);
            Assert.IsTrue(skill.approach);
            field.registry.scene.monsterActors[9001].alive = false;
            Assert.IsFalse(controller.IsOpponentWithin(1000), "a dead opponent is not counted");
        }

        [TestCase(499, true)]
        [TestCase(500, false)]
        public void TheGaugeIsComparedAsATruncatedPercentage(int current, bool below)
        {
            gauge.SetCurrent(current);
            Assert.AreEqual(below, controller.IsGaugeBelowPercent(50));
        }

        [Test]
        public void KillsAndAlliesAreCountedWhereTheRuleAsksAndTheBattleTypeGatesTheTry()
        {
            Assert.IsTrue(controller.HasAlliesInState(0), "its own actor never counts, none is enough");
            Assert.IsFalse(controller.HasAlliesInState(1));
            controller.AddRule(8);
            controller.Tick();
            field.registry.state.killCount = 1;
            field.registry.state.battleType = 3;
            controller.Tick();
            CollectionAssert.IsEmpty(skill.used, "no kill yet, then a battle type that does not use the rules");
            field.registry.state.battleType = 4;
            controller.Tick();
            CollectionAssert.AreEqual(new[] { 8 }, skill.used);
        }
    }
}
