// Local notice scheduling on plain mono, with the device's local clock at 10:30:15 and the notice
// store of the plug-in manager recorded.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens;
using NUnit.Framework;

namespace GameStateTests
{
    [TestFixture]
    public class LocalNoticeTests
    {
        sealed class FixedClock : IDeviceClock
        {
            public static readonly DateTime Local = new DateTime(2024, 5, 6, 10, 30, 15);
            public long UtcTicks { get { return Local.Ticks; } }
            public long LocalTicks { get { return Local.Ticks; } }
            public float DeltaTime { get { return 0f; } }
        }

        static readonly long Now = (FixedClock.Local.Ticks - ClockSync.Epoch.Ticks) / ClockSync.TicksPerMs / 1000;

        static GameEventHub Hub { get { return HubScope.Hub; } }

        readonly List<string> calls = new List<string>();
        ServerClock previousClock;
        Action<int, double, string> previousPush;
        Action<int> previousCancel;

        [SetUp]
        public void UseFixedClock()
        {
            calls.Clear();
            previousClock = Hub.serverClock;
            previousPush = PluginMgr.pushMsg;
            previousCancel = PluginMgr.cancelMsg;
            Hub.serverClock = new ServerClock(new FixedClock(), ticks => {});
            PluginMgr.pushMsg = (id, time, text) => calls.Add("push " + id + " " + ((long)time - Now) + " " + text);
            PluginMgr.cancelMsg = id => calls.Add("cancel " + id);
            GameEventHub.scheduledNoticeCount = 0;
        }

        [TearDown]
        public void RestoreClock()
        {
            Hub.serverClock = previousClock;
            PluginMgr.pushMsg = previousPush;
            PluginMgr.cancelMsg = previousCancel;
        }

        [TestCase("12:50", 140)]
        [TestCase("12:10", 100)]
        [TestCase("10:30", 0)]
        [TestCase("10:10", 1420)]
        [TestCase("08:50", 1340)]
        [TestCase("08:10", 1300)]
        [TestCase("8:10:99", 1300)]
        public void TheNextDailyTimeIsTheNextTimeTheClockShowsTheText(string clockText, int minutes)
        {
            Assert.AreEqual(Now + minutes * 60L, GameEventHub.GetNextDailyTime(clockText, 0));
            Assert.AreEqual(Now + minutes * 60L + 2 * 86400L, GameEventHub.GetNextDailyTime(clockText, 2));
        }

        static LocalNoticeEntry Entry(int kind, string clock, int days, string text)
        {
            return new LocalNoticeEntry { kind = kind, clockText = clock, days = days, noticeText = text };
        }

        [Test]
        public void EntriesScheduleOrWithdrawByTheirPosition()
        {
            GameEventHub.ScheduleLocalNotices(new List<LocalNoticeEntry>
            {
                Entry(1, "12:50", 3, "daily"), Entry(7, "12:50", 3, "other kind"), Entry(2, "01:30", 5, "later"),
                Entry(1, "12:50", 0, "withdrawn"), Entry(2, "01:30", 0, "withdrawn too"), Entry(1, "12:50", 1, "today"),
            });
            CollectionAssert.AreEqual(new[]
            {
                "push 1 " + (140 * 60 + 2 * 86400) + " daily", "push 3 5400 later", "cancel 4", "cancel 5", "push 6 8400 today",
            }, calls);
        }

        [Test]
        public void AShorterListWithdrawsTheIdsItNoLongerCoversAndABadEntryIsSkipped()
        {
            using (var scope = new HubScope())
            {
                GameEventHub.ScheduleLocalNotices(new List<LocalNoticeEntry> { Entry(2, "0:1", 1, "a"), Entry(2, "0:2", 1, "b"), Entry(2, "0:3", 1, "c"), Entry(2, "0:4", 1, "d") });
                calls.Clear();
                GameEventHub.ScheduleLocalNotices(new List<LocalNoticeEntry> { Entry(2, "noon", 1, "bad"), Entry(2, "0:5", 1, "e") });
                CollectionAssert.AreEqual(new[] { "push 2 300 e", "cancel 3", "cancel 4" }, calls);
                Assert.AreEqual(1, scope.logged.Count, "the bad clock text is logged");
                calls.Clear();
                GameEventHub.ScheduleLocalNotices(new List<LocalNoticeEntry>());
                CollectionAssert.AreEqual(new[] { "cancel 1", "cancel 2" }, calls);
            }
        }
    }
}
