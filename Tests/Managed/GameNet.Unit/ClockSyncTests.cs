// The clock synchronisation with a device clock the test moves and a sender that records the
// requests. The warnings of a silent server and of an impossible time go through the engine log
// and are tested in the engine.
using System;
using System.Collections.Generic;
using GameScripts.Net;
using NUnit.Framework;

namespace GameNetUnitTests
{
    [TestFixture]
    public class ClockSyncTests
    {
        const long ServerMs = 1714568400000; // 2024-05-01 13:00 UTC: one hour ahead of the device

        [TestCase(new long[] { 10, 20, 30, 40, 1000 }, 25)]
        [TestCase(new long[] { 1000, 40, 30, 20, 10 }, 25)]
        [TestCase(new long[] { 0, 0, 0, 0, 0 }, 0)]
        [TestCase(new long[] { 50000, 50000, 50000, 50000, 50000 }, 50000)]
        public void ASeriesKeepsTheMeanOfTheHalfRoundTripsNearTheMedian(long[] halfRoundTrips, long latency)
        {
            var bench = new ClockBench();
            bench.clock.SendClientTime();
            for (int i = 0; i < halfRoundTrips.Length; ++i)
            {
                if (i > 0)
                    bench.Run(ClockSync.RequestInterval);
                Assert.AreEqual(i + 1, bench.sent.Count);
                bench.Answer(ServerMs, 2 * halfRoundTrips[i]);
            }
            Assert.AreEqual(latency, bench.clock.latency);
            Assert.AreEqual(latency / ClockSync.TicksPerMs, bench.clock.GetLatencyMs());
            Assert.Less(bench.clock.timer, 0f);
            bench.Run(30f);
            Assert.AreEqual(halfRoundTrips.Length, bench.sent.Count, "no request after the series");
        }

        [Test]
        public void TheNextRequestGoesFiveSecondsAfterAnAnswer()
        {
            var bench = new ClockBench();
            bench.clock.SendClientTime();
            bench.Answer(ServerMs, 100);
            Assert.AreEqual(4, bench.clock.remaining);
            bench.Run(4.75f);
            Assert.AreEqual(1, bench.sent.Count);
            bench.Run(0.25f);
            Assert.AreEqual(2, bench.sent.Count);
            Assert.AreEqual(bench.device.utc, bench.sent[1], "the request carries the device's UTC ticks");
        }

        [Test]
        public void ACountDownEndingBelowZeroSendsOnceAndStays()
        {
            var bench = new ClockBench();
            bench.clock.timer = 0.01f;
            bench.clock.Update();
            Assert.AreEqual(1, bench.sent.Count);
            Assert.AreEqual(-0.01f, bench.clock.timer, 1e-6f);
            bench.clock.Update();
            Assert.AreEqual(1, bench.sent.Count);
        }

        [Test]
        public void TheFirstAnswerTakesTheBaseAndTheServerTimeFollowsTheDeviceClock()
        {
            var bench = new ClockBench();
            long before = bench.device.utc;
            Assert.AreEqual(before, bench.clock.GetServerNowTicks(), "no correction before an answer");
            bench.clock.SendClientTime();
            bench.Answer(ServerMs, 0);
            long serverTicks = ServerMs * ClockSync.TicksPerMs + ClockSync.Epoch.Ticks;
            Assert.AreEqual(serverTicks, bench.clock.serverTicksAtSync);

            bench.Run(5f);
            bench.Answer(ServerMs + 123456, 0);
            Assert.AreEqual(serverTicks, bench.clock.serverTicksAtSync, "a second answer keeps the base");

            long elapsed = bench.device.utc - bench.clock.localTicksAtSync;
            Assert.AreEqual(serverTicks + elapsed, bench.clock.GetServerNowTicks());
            long oneHour = TimeSpan.FromHours(1).Ticks;
            Assert.AreEqual(bench.device.utc + oneHour - ClockSync.Epoch.Ticks, ClockSync.GetServerTicksSinceEpoch(bench.clock));
            Assert.AreEqual(new DateTime(bench.device.utc + oneHour), bench.clock.GetServerNow());
            Assert.AreEqual(new DateTime(bench.device.utc + oneHour).AddHours(8), bench.clock.GetServerNowUtc8());
        }

        [Test]
        public void AResetForgetsTheBaseAndStartsANewSeries()
        {
            var bench = new ClockBench();
            bench.clock.SendClientTime();
            bench.Answer(ServerMs, 10);
            bench.clock.Reset();
            Assert.AreEqual(0, bench.clock.serverTicksAtSync);
            Assert.AreEqual(ClockSync.SeriesLength, bench.clock.remaining);
            Assert.AreEqual(0, bench.clock.samples.Count);
            bench.Run(30f);
            Assert.AreEqual(1, bench.sent.Count, "a reset sends nothing");
        }

        [Test]
        public void TheFixedDatesCountLocalMilliseconds()
        {
            var bench = new ClockBench();
            bench.device.local = new DateTime(2014, 1, 1, 0, 0, 1).Ticks;
            Assert.AreEqual(1000, bench.clock.MsSinceFirstDate());
            bench.device.local = new DateTime(2015, 1, 2).Ticks;
            Assert.AreEqual(86400000, bench.clock.MsSinceSecondDate());
        }

        [Test]
        public void TheServerClockHoldsOneClockAndTheStamp()
        {
            var sent = new List<long>();
            var server = new ServerClock(new TestClock(), sent.Add);
            Assert.AreEqual(long.MaxValue, server.GetServerStamp());
            server.SetServerStamp(77);
            Assert.AreEqual(77, server.GetServerStamp());
            Assert.AreSame(server.GetClock(), server.GetClock());
            server.GetClock().timer = 0.01f;
            server.Update();
            Assert.AreEqual(1, sent.Count);
            server.Reset();
            Assert.AreEqual(-1f, server.GetClock().timer);
        }
    }
}
