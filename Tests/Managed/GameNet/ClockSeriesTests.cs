// The time-sync series through the dispatcher against the loopback test game server whose clock
// runs an hour ahead: every answer (10111) reaches the hub clock, the series ends after its length,
// and the clock's server time is the server's, offset included.
using System;
using System.IO;
using GameNetUnitTests;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;

namespace GameNetTests
{
    [TestFixture]
    public class ClockSeriesTests
    {
        const long OffsetMs = 3600000;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        [Test]
        public void TheSeriesReachesTheServersOffset()
        {
            string scenario = Path.Combine(Path.GetTempPath(), "tarnu-clock-" + Guid.NewGuid().ToString("N") + ".txt");
            File.WriteAllText(scenario, "set clock-offset-ms " + OffsetMs + "\non 10110 SocketStruct083\n"
                                        + "  reply 10111 SocketStruct054 { field1: ${now_ms} field2: ${request.1} }\nend\n");
            ServerClock saved = Hub.serverClock;
            var device = new TestClock { utc = DateTime.UtcNow.Ticks };
            var clock = new ServerClock(device, ticks => MsgSender.SendClientTime(ticks));
            try
            {
                using (var server = new TestServerProcess(scenario))
                {
                    Hub.serverClock = clock;
                    Hub.netClient.SetMessageHandler(new MsgDispatcher());
                    Assert.IsTrue(Hub.netClient.Connect("127.0.0.1", server.port, null));
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Hub.netClient.GetState() == NetState.Connected));
                    ClockSync sync = clock.GetClock();
                    sync.SendClientTime();
                    for (int left = ClockSync.SeriesLength - 1; left >= 0; left--)
                    {
                        int expected = left;
                        Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => sync.remaining == expected), "answer " + (ClockSync.SeriesLength - left));
                        device.delta = ClockSync.RequestInterval;
                        clock.Update();
                    }
                    Hub.netClient.Disconnect();
                    CollectionAssert.AreEqual(new[] { 10110, 10110, 10110, 10110, 10110 }, server.ReceivedIds());
                }
                double aheadMs = (clock.GetClock().GetServerNowTicks() - DateTime.UtcNow.Ticks) / (double)ClockSync.TicksPerMs;
                Assert.AreEqual(OffsetMs, aheadMs, 2000);
            }
            finally
            {
                Hub.serverClock = saved;
                File.Delete(scenario);
            }
        }
    }
}
