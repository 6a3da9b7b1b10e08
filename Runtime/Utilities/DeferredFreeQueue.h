#pragma once
// Frees that a thread other than the main thread may not perform, kept for the main thread.

#include <atomic>
#include <cstddef>

#include "Runtime/Utilities/MemoryLabels.h"
#include "Runtime/Utilities/Mutex.h"

class MemorySystem;

class DeferredFreeQueue
{
public:
    DeferredFreeQueue();
    DeferredFreeQueue(const DeferredFreeQueue&) = delete;
    DeferredFreeQueue& operator=(const DeferredFreeQueue&) = delete;

    // Any thread. The array (label "GfxThread") doubles when full, starting from one pair.
    void Push(void* ptr, MemoryLabel label);
    // Main thread only: frees every queued pointer in order; the array keeps its capacity.
    void Flush(MemorySystem& memory);
    // Frees the array itself (shutdown, after a flush).
    void Release();

    bool IsPending() const { return m_Pending.load(std::memory_order_acquire); }
    size_t GetCount() const;

private:
    struct Entry
    {
        void* ptr;
        MemoryLabel label;
    };

    Entry* m_Entries;
    size_t m_Count;
    size_t m_Capacity;
    std::atomic<bool> m_Pending;
    mutable RecursiveMutex m_Mutex;
};
