#pragma once
// The display timer that paces the frame loop (the device's CADisplayLink): ticks of 60 Hz on the
// monotonic clock, one frame every frame-interval ticks; ticks missed by a long frame are dropped,
// never caught up.

#include <atomic>
#include <cstdint>

class DisplayLink
{
public:
    DisplayLink();

    // In ticks of 60 Hz; below 1 counts as 1.
    void SetFrameInterval(int interval);
    int FrameInterval() const { return m_Interval; }
    // Sleeps until the next frame's tick; a set interrupt flag ends the wait early.
    void WaitForNextFrame(const std::atomic<bool>& interrupt);

    // The first deadline after previous + period that is not before now (times in nanoseconds).
    static int64_t NextDeadline(int64_t previous, int64_t period, int64_t now);

private:
    int m_Interval;
    int64_t m_Deadline;
};
