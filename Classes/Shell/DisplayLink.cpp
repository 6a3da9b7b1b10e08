#include "Classes/Shell/DisplayLink.h"

#include <time.h>

#include <cerrno>

namespace
{
constexpr int64_t kNanosecondsPerSecond = 1000000000;
constexpr int64_t kNanosecondsPerTick = kNanosecondsPerSecond / 60;

int64_t MonotonicNow()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}
}

DisplayLink::DisplayLink() : m_Interval(1), m_Deadline(MonotonicNow()) {}

void DisplayLink::SetFrameInterval(int interval)
{
    m_Interval = interval < 1 ? 1 : interval;
}

int64_t DisplayLink::NextDeadline(int64_t previous, int64_t period, int64_t now)
{
    int64_t next = previous + period;
    if (next < now)
        next += (now - next + period - 1) / period * period;
    return next;
}

void DisplayLink::WaitForNextFrame(const std::atomic<bool>& interrupt)
{
    m_Deadline = NextDeadline(m_Deadline, kNanosecondsPerTick * m_Interval, MonotonicNow());
    timespec deadline = { static_cast<time_t>(m_Deadline / kNanosecondsPerSecond),
                          static_cast<long>(m_Deadline % kNanosecondsPerSecond) };
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR && !interrupt.load())
    {
    }
}
