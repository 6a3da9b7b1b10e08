// The device's local notices from the server's reminder list: each entry schedules or withdraws the
// notice whose id is its position (from 1); ids the previous list used beyond the new one's length
// are withdrawn. Times are seconds of local time since the clock's epoch.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Net;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int DailyNotice = 1;
        public const int DelayedNotice = 2;
        const int MinutesPerDay = 1440;
        const int SecondsPerDay = 86400;

        // The length of the list scheduled last.
        public static int scheduledNoticeCount;

        public static void ScheduleLocalNotices(List<LocalNoticeEntry> list)
        {
            ClockSync clock = Hub.serverClock.GetClock();
            int count = list != null ? list.Count : 0;
            for (int i = 0; i < count; i++)
                ScheduleLocalNotice(clock, i + 1, list[i]);
            for (int id = count + 1; id <= scheduledNoticeCount; id++)
                PluginMgr.Instance.CancelNotice(id);
            scheduledNoticeCount = count;
        }

        static void ScheduleLocalNotice(ClockSync clock, int id, LocalNoticeEntry entry)
        {
            if (entry == null || (entry.kind != DailyNotice && entry.kind != DelayedNotice))
                return;
            if (entry.days < 1)
            {
                PluginMgr.Instance.CancelNotice(id);
                return;
            }
            int hours, minutes;
            if (!TryParseClock(entry.clockText, out hours, out minutes))
            {
                HubLog.Warning("The local notice " + id + " is skipped: its clock text \"" + entry.clockText + "\" is not \"H:M\"");
                return;
            }
            long time = entry.kind == DailyNotice ? NextDailyTime(clock, hours, minutes, entry.days - 1)
                                                  : clock.GetLocalMsSinceEpoch() / 1000 + hours * 3600L + minutes * 60L;
            PluginMgr.Instance.ScheduleNotice(id, time, entry.noticeText);
        }

        // The next moment the local clock shows the text's hour and minute (now when it shows them),
        // plus whole days; the seconds of the current minute carry over. A text that is not "H:M"
        // is a format error.
        public static long GetNextDailyTime(string clockText, int extraDays)
        {
            int hours, minutes;
            if (!TryParseClock(clockText, out hours, out minutes))
                throw new FormatException("The clock text \"" + clockText + "\" is not \"H:M\"");
            return NextDailyTime(Hub.serverClock.GetClock(), hours, minutes, extraDays);
        }

        static long NextDailyTime(ClockSync clock, int hours, int minutes, int extraDays)
        {
            long now = clock.GetLocalMsSinceEpoch() / 1000;
            DateTime local = clock.GetLocalNow();
            int delta = hours * 60 + minutes - (local.Hour * 60 + local.Minute);
            if (delta < 0)
                delta += MinutesPerDay;
            return now + delta * 60L + extraDays * (long)SecondsPerDay;
        }

        // Two decimal integers around a colon (empty pieces dropped, further pieces ignored).
        static bool TryParseClock(string clockText, out int hours, out int minutes)
        {
            hours = minutes = 0;
            if (clockText == null)
                return false;
            string[] pieces = clockText.Split(new[] { ':' }, StringSplitOptions.RemoveEmptyEntries);
            return pieces.Length >= 2
                && int.TryParse(pieces[0], NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out hours)
                && int.TryParse(pieces[1], NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out minutes);
        }
    }
}
