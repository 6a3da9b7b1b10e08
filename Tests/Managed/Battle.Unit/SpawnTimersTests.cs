using GameScripts.Battle;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class SpawnTimersTests
    {
        [Test]
        public void ThePassRunsStrictlyAfterItsPeriodAndTheBudgetOnceItsIntervalIsReached()
        {
            Assert.IsFalse(SpawnTimers.PassDue(10400, 10000));
            Assert.IsTrue(SpawnTimers.PassDue(10401, 10000));
            Assert.IsFalse(SpawnTimers.BudgetDue(11499, 10000, 1500f));
            Assert.IsTrue(SpawnTimers.BudgetDue(11500, 10000, 1500f));
        }

        // (ms since the last spawn, ms since the wave ran out, a step due) with a 300 ms step delay
        // and a 1000 ms done delay.
        [TestCase(299, 5000, false)]
        [TestCase(300, 5000, true)]
        [TestCase(5000, 999, false)]
        [TestCase(5000, 1000, true)]
        public void AStepWaitsForBothTheStepDelayAndTheDoneDelay(int sinceSpawn, int sinceDone, bool due)
        {
            const long now = 100000;
            Assert.AreEqual(due, SpawnTimers.StepDue(now, now - sinceSpawn, 300f, now - sinceDone, 1000f));
        }
    }
}
