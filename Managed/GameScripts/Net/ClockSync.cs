// Estimates the server's time: a series of five time requests, the first answer's server time as
// the base, and the filtered mean of half the round trips as the correction. Afterwards the server
// time comes from the device clock alone. Ticks are 100 ns; server times on the wire are
// milliseconds since Epoch.
using System;
using System.Collections.Generic;
using System.Globalization;
using TarnuEngine;

namespace GameScripts.Net
{
    public class ClockSync
    {
        public const int SeriesLength = 5;
        public const float RequestInterval = 5f;
        // An answer that has not come after this long is asked for again.
        public const float AnswerTimeout = 5f;
        public const long TicksPerMs = 10000;
        const string FirstDateText = "2014-01-01 00:00:00";
        const string SecondDateText = "2015-01-01 00:00:00";
        const string DateFormat = "yyyy-MM-dd HH:mm:ss";

        public static readonly DateTime Epoch = new DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind.Unspecified);
        static readonly long MaxServerMs = (DateTime.MaxValue.Ticks - Epoch.Ticks) / TicksPerMs;

        readonly IDeviceClock device;
        readonly Action<long> sendClientTime;

        public readonly List<long> samples = new List<long>(SeriesLength);
        public float timer;
        public int remaining;
        public long latency;
        public long localTicksAtSync;
        public long serverTicksAtSync;
        // Seconds since the last request while its answer is awaited; negative when none is.
        float awaitingFor;
        int resends;

        // sendClientTime sends the time request with the device UTC tick count.
        public ClockSync(IDeviceClock device, Action<long> sendClientTime)
        {
            this.device = device;
            this.sendClientTime = sendClientTime;
            Reset();
        }

        public void Reset()
        {
            latency = 0;
            localTicksAtSync = 0;
            serverTicksAtSync = 0;
            remaining = SeriesLength;
            samples.Clear();
            timer = -1f;
            awaitingFor = -1f;
            resends = 0;
        }

        // Once per frame: counts down to the next request of the series; a request without an answer
        // is repeated every AnswerTimeout seconds, at most as often as answers are still wanted.
        public void Update()
        {
            float delta = device.DeltaTime;
            if (timer >= 0f)
            {
                timer -= delta;
                if (timer <= 0f)
                    SendClientTime();
                return;
            }
            if (awaitingFor < 0f)
                return;
            awaitingFor += delta;
            if (awaitingFor < AnswerTimeout)
                return;
            if (resends < remaining)
            {
                ++resends;
                SendClientTime();
                return;
            }
            awaitingFor = -1f;
            Debug.LogWarningMessage("The server did not answer the time request; the clock stays unsynchronised until the next series");
        }

        public void SendClientTime()
        {
            awaitingFor = 0f;
            sendClientTime(device.UtcTicks);
        }

        public void OnSyncResponse(long serverTimeMs, long echoedTicks)
        {
            awaitingFor = -1f;
            resends = 0;
            SetServerTime(serverTimeMs);
            samples.Add((device.UtcTicks - echoedTicks) / 2);
            remaining -= 1;
            if (remaining > 0)
            {
                timer = RequestInterval;
                return;
            }
            latency = FilteredMean(samples);
            timer = -1f;
        }

        // Takes the base once per reset; a time the date range cannot hold is refused with a warning.
        public void SetServerTime(long serverTimeMs)
        {
            if (serverTicksAtSync != 0)
                return;
            if (serverTimeMs < 0 || serverTimeMs > MaxServerMs)
            {
                Debug.LogWarningMessage("Server time " + serverTimeMs.ToString(CultureInfo.InvariantCulture) + " ms is out of range");
                return;
            }
            localTicksAtSync = device.UtcTicks;
            serverTicksAtSync = serverTimeMs * TicksPerMs + Epoch.Ticks;
        }

        public long GetServerNowTicks()
        {
            return device.UtcTicks - localTicksAtSync + serverTicksAtSync + latency;
        }

        public DateTime GetServerNow() { return new DateTime(GetServerNowTicks()); }

        // The server time in UTC+8.
        public DateTime GetServerNowUtc8() { return GetServerNow().AddHours(8); }

        public static long GetServerTicksSinceEpoch(ClockSync clock)
        {
            return clock.GetServerNowTicks() - Epoch.Ticks;
        }

        public long GetLatencyMs() { return latency / TicksPerMs; }

        // The device's local date and time, and its milliseconds since Epoch.
        public DateTime GetLocalNow() { return new DateTime(device.LocalTicks); }
        public long GetLocalMsSinceEpoch() { return (device.LocalTicks - Epoch.Ticks) / TicksPerMs; }

        // Milliseconds of local time since two fixed dates.
        public long MsSinceFirstDate() { return MsSince(FirstDateText); }
        public long MsSinceSecondDate() { return MsSince(SecondDateText); }

        long MsSince(string dateText)
        {
            DateTime date = DateTime.ParseExact(dateText, DateFormat, CultureInfo.InvariantCulture);
            return (device.LocalTicks - date.Ticks) / TicksPerMs;
        }

        // The mean of the samples that lie less than 1.5 medians above the median (sorts samples).
        static long FilteredMean(List<long> samples)
        {
            samples.Sort();
            long median = samples[samples.Count / 2];
            long sum = 0;
            long count = 0;
            foreach (long s in samples)
            {
                if ((double)(s - median) < 1.5 * (double)median)
                {
                    sum += s;
                    ++count;
                }
            }
            return sum / (count == 0 ? 1 : count);
        }
    }
}
