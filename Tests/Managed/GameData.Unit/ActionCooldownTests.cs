// The action slots' cool-down against a stepped server clock, and the rate defaults.
using GameScripts.GameData;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class ActionCooldownTests
    {
        [Test]
        public void ASlotIsReadyOnlyAfterItsWholeInterval()
        {
            long now = 50000;
            var cooldown = new ActionCooldown(() => now);
            Assert.IsTrue(cooldown.IsReady(0));
            Assert.IsFalse(cooldown.IsReady(4));
            Assert.IsFalse(cooldown.IsReady(-1));
            cooldown.Stamp(4);
            cooldown.Stamp(0);
            Assert.IsFalse(cooldown.IsReady(0));
            now += ActionCooldown.intervals[0];
            Assert.IsFalse(cooldown.IsReady(0), "equal is not past");
            now += 1;
            Assert.IsTrue(cooldown.IsReady(0));
            Assert.AreEqual(new[] { 0L, 0L, 0L }, new[] { cooldown.stamps[1], cooldown.stamps[2], cooldown.stamps[3] });
        }

        [Test]
        public void TheRatesStartAtTheirDefaults()
        {
            var rates = new RateTable();
            Assert.AreEqual(new[] { 0.06f, 0.014f, 0.008f, 0.011f, 0.006f }, new[] { rates.rateA, rates.rateB, rates.rateC, rates.rateD, rates.rateE });
        }
    }
}
