// What the clock synchronisation reports through the engine log: a server that never answers gets
// a bounded number of repeated requests, and a time no date can hold takes no base.
using GameNetUnitTests;
using GameScripts.Net;
using NUnit.Framework;

namespace GameNetTests
{
    [TestFixture]
    public class ClockSyncEngineTests
    {
        readonly LogRecorder log = new LogRecorder();

        [SetUp] public void Listen() { log.Start(); }
        [TearDown] public void StopListening() { log.Stop(); }

        [Test]
        public void ASilentServerGetsItsBoundedResendsThenTheClockIdles()
        {
            var bench = new ClockBench();
            bench.clock.SendClientTime();
            bench.Run(4.75f);
            Assert.AreEqual(1, bench.sent.Count, "not before the timeout");
            bench.Run(0.25f);
            Assert.AreEqual(2, bench.sent.Count);
            bench.Run(ClockSync.AnswerTimeout * ClockSync.SeriesLength);
            Assert.AreEqual(1 + ClockSync.SeriesLength, bench.sent.Count);
            Assert.AreEqual(1, log.messages.Count);
            bench.Run(60f);
            Assert.AreEqual(1 + ClockSync.SeriesLength, bench.sent.Count);

            // A late answer still counts, and the series goes on.
            bench.Answer(1714568400000, 100);
            Assert.AreEqual(ClockSync.SeriesLength - 1, bench.clock.remaining);
            bench.Run(ClockSync.RequestInterval);
            Assert.AreEqual(2 + ClockSync.SeriesLength, bench.sent.Count);
        }

        [Test]
        public void AnAnswerAfterAResendKeepsTheSeriesGoing()
        {
            var bench = new ClockBench();
            bench.clock.SendClientTime();
            bench.Run(ClockSync.AnswerTimeout);
            Assert.AreEqual(2, bench.sent.Count);
            bench.Answer(1714568400000, 100);
            bench.Run(ClockSync.RequestInterval + ClockSync.AnswerTimeout);
            Assert.AreEqual(4, bench.sent.Count, "the next request, then its resend");
            CollectionAssert.IsEmpty(log.messages);
        }

        [TestCase(-1L)]
        [TestCase(long.MaxValue)]
        public void ATimeOutsideTheDateRangeTakesNoBase(long serverMs)
        {
            var bench = new ClockBench();
            bench.clock.SendClientTime();
            bench.Answer(serverMs, 100);
            Assert.AreEqual(0, bench.clock.serverTicksAtSync);
            Assert.AreEqual(1, log.messages.Count);
            Assert.AreEqual(bench.device.utc, bench.clock.GetServerNowTicks());
            Assert.DoesNotThrow(() => bench.clock.GetServerNow());
        }
    }
}
