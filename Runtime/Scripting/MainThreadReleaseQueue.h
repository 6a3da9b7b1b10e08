#pragma once
// Releases of native records that managed finalizers ask for. Mono runs finalizers on a thread of
// its own, where engine objects and their allocators must not be touched: the release is queued
// there and run by the main thread at the start of its next frame. On the main thread it runs at once.

#include <cstddef>
#include <vector>

#include "Runtime/Utilities/Mutex.h"

class MainThreadReleaseQueue
{
public:
    typedef void (*ReleaseFunction)(void* record);

    // Any thread: release(record) now on the main thread, else on the main thread's next Drain.
    void Release(ReleaseFunction release, void* record);
    // Main thread: runs the queued releases in the order they came; releases queued meanwhile wait.
    void Drain();
    size_t GetPendingCount() const;

private:
    struct Entry
    {
        ReleaseFunction release;
        void* record;
    };

    std::vector<Entry> m_Pending;
    mutable RecursiveMutex m_Mutex;
};

MainThreadReleaseQueue& GetMainThreadReleaseQueue();
