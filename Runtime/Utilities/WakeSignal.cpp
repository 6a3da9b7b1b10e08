/*
 * Counts notifications under a mutex, so that a waiter compares generations and does not depend on
 * being asleep when one arrives.
 */
#include "Runtime/Utilities/WakeSignal.h"

#include <chrono>

uint64_t WakeSignal::Generation()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Generation;
}

void WakeSignal::Notify()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ++m_Generation;
    }
    m_Changed.notify_all();
}

void WakeSignal::WaitPast(uint64_t generation, double backstopSeconds)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    // The predicate is tested before sleeping and after each wake-up, so spurious ones do not end
    // the wait.
    m_Changed.wait_for(lock, std::chrono::duration<double>(backstopSeconds), [&] { return m_Generation != generation; });
}

WakeSignal& GetLoadingWakeSignal()
{
    static WakeSignal s_Signal;
    return s_Signal;
}
