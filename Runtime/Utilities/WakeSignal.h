#pragma once
// A generation counter that threads wait on instead of sleeping: a waiter reads the generation,
// checks its condition and, when it does not hold yet, waits until someone notifies (or the
// backstop passes), then checks again. A notification between the read and the wait is not lost.

#include <condition_variable>
#include <cstdint>
#include <mutex>

class WakeSignal
{
public:
    uint64_t Generation();
    // Wakes every waiter.
    void Notify();
    // Returns once the generation differs from the one given, or after at most backstopSeconds.
    void WaitPast(uint64_t generation, double backstopSeconds);

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    uint64_t m_Generation = 0;
};

// The signal of background loading: the loading thread and the main thread notify it whenever
// the other may have something to do (work queued, objects ready to integrate, integration done,
// an operation finished) and wait on it when idle.
WakeSignal& GetLoadingWakeSignal();
