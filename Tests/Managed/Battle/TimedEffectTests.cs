using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // The actor's timed effects on the fixture battle scene: each type applied and reverted with the
    // server time just below, at and just above its duration, the stacking rules, the full list, and
    // the one-shot restore.
    [TestFixture]
    public class TimedEffectTests
    {
        static HitEffectEntry Notice(int id, int stacks = -1, int a = -1, int b = -1, int amount = -1, int duration = 0)
        {
            return new HitEffectEntry(id, stacks, a, b, amount, duration);
        }

        // Applied at 1000 ms; true once reverted at the given time.
        static void Expect(CombatField field, ActorListComponent list, int id, long durationMs, System.Func<bool> applied)
        {
            field.At(1000);
            list.ShowList(Notice(id));
            Assert.IsTrue(applied(), "applied " + id);
            Assert.IsNotNull(list.FindEffectById(id));
            foreach (long at in new[] { 1000 + durationMs - 1, 1000 + durationMs })
            {
                field.At(at);
                list.UpdateEffects();
                Assert.IsTrue(applied(), id + " still on at " + at);
            }
            field.At(1000 + durationMs + 1);
            list.UpdateEffects();
            Assert.IsFalse(applied(), id + " reverted");
            Assert.IsNull(list.FindEffectById(id));
        }

        [Test]
        public void EachTypeIsRevertedOnlyAfterItsDuration()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(1, 9001, 300f, 300f);
                PlayerPojo_kx record = actor.gauge.record;
                Expect(field, actor.list, 50, 3000, () => record.GetSlot(14) == 20);
                Expect(field, actor.list, 60, 2000, () => record.GetSlot(9) == 15);
                Expect(field, actor.list, 1060, 1500, () => actor.gauge.defenceBonusNormal == 0.1f);
                Expect(field, actor.list, 16000, 2000, () => actor.gauge.specialShield);
                Expect(field, actor.list, 11000, 2000, () => actor.movement.speedBonus == 30);
            }
        }

        [Test]
        public void AReplacingTypeKeepsOneRecordAnIntegerTypeStacks()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(1, 9001, 300f, 300f);
                actor.list.ShowList(Notice(16000));
                actor.list.ShowList(Notice(16001));
                Assert.AreEqual(1, actor.list.effects.Count);
                Assert.AreEqual(16001, actor.list.effects[0].EffectId);
                actor.list.ShowList(Notice(50));
                actor.list.ShowList(Notice(50));
                Assert.AreEqual(3, actor.list.effects.Count);
                Assert.AreEqual(40, actor.gauge.record.GetSlot(14), "added twice");
                actor.list.ShowList(Notice(0));
                Assert.AreEqual(3, actor.list.effects.Count, "id 0 does nothing");
            }
        }

        [Test]
        public void TheTwentyFirstEffectIsRefusedBeforeItChangesAnything()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(1, 9001, 300f, 300f);
                for (int i = 0; i < 20; i++)
                    actor.list.ShowList(Notice(50, 1, -1, -1, 1));
                Assert.AreEqual(20, actor.gauge.record.GetSlot(14));
                actor.list.ShowList(Notice(50, 1, -1, -1, 1));
                Assert.AreEqual(20, actor.list.effects.Count);
                Assert.AreEqual(20, actor.gauge.record.GetSlot(14), "refused: nothing to revert later");
                Assert.AreEqual(1, field.stage.Logged(ActorListComponent.FullListText));
            }
        }

        [Test]
        public void AKeyedEffectWithoutItsEntryIsNotStoredAndTheNoticeOverridesOnlyItsGivenValues()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(1, 9001, 300f, 300f);
                actor.list.ShowList(Notice(2030));
                Assert.IsNull(actor.list.FindEffectById(2030));
                ListEntryConfig built = actor.list.BuildEffect(Notice(60));
                Assert.AreEqual(new object[] { 3, 5, 2f }, new object[] { built.Stacks, built.Amount, built.DurationSeconds }, "the table's values");
                built = actor.list.BuildEffect(Notice(60, 4, -1, -1, 7, 9));
                Assert.AreEqual(new object[] { 4, 7, 9f }, new object[] { built.Stacks, built.Amount, built.DurationSeconds });
            }
        }

        // A fifth of the maximum (2000 basis points of 1000); past the maximum only the missing amount;
        // a life at or below 0 is brought to 1.
        [TestCase(500, 700)]
        [TestCase(900, 1000)]
        [TestCase(0, 200)]
        [TestCase(-300, 1)]
        public void TheRestoreHealsAShareOfTheMaximumUpToIt(int current, int expectedAfter)
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(1, 9001, 300f, 300f);
                actor.gauge.SetCurrent(current);
                actor.list.ShowList(Notice(1010));
                Assert.AreEqual(expectedAfter, actor.gauge.GetCurrent());
                Assert.IsNull(actor.list.FindEffectById(1010), "not kept");
            }
        }

        [Test]
        public void AnExpiredRecordsSuccessorWaitsForTheNextUpdate()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(1, 9001, 300f, 300f);
                field.At(1000);
                actor.list.ShowList(Notice(60, 1, -1, -1, 1, 1));
                actor.list.ShowList(Notice(60, 1, -1, -1, 1, 1));
                field.At(2001);
                actor.list.UpdateEffects();
                Assert.AreEqual(1, actor.list.effects.Count);
                actor.list.UpdateEffects();
                Assert.AreEqual(0, actor.list.effects.Count);
            }
        }
    }
}
