#pragma once
// A non-recursive lock: an atomic holder count that only touches its semaphore when contended.

#include <atomic>
#include <cstdint>

#include "Runtime/Utilities/Semaphore.h"

class LightweightLock
{
public:
    LightweightLock() : m_Counter(0) {}
    LightweightLock(const LightweightLock&) = delete;
    LightweightLock& operator=(const LightweightLock&) = delete;

    void Lock();
    void Unlock();

private:
    std::atomic<int32_t> m_Counter; // 0 when free, else 1 + the number of waiters
    Semaphore m_Semaphore;
};
