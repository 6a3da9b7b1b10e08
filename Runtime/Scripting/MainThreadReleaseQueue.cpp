/*
 * Runs a release at once on the main thread and queues it under a lock on any other, until Drain
 * runs the queue.
 */
#include "Runtime/Scripting/MainThreadReleaseQueue.h"

#include "Runtime/Utilities/Thread.h"

void MainThreadReleaseQueue::Release(ReleaseFunction release, void* record)
{
    if (release == nullptr || record == nullptr)
        return;
    if (IsMainThread())
    {
        release(record);
        return;
    }
    RecursiveMutex::AutoLock lock(m_Mutex);
    m_Pending.push_back(Entry{ release, record });
}

void MainThreadReleaseQueue::Drain()
{
    // The entries are swapped out so that the releases run without the lock, and other threads can
    // queue meanwhile without changing the list being walked.
    std::vector<Entry> due;
    {
        RecursiveMutex::AutoLock lock(m_Mutex);
        due.swap(m_Pending);
    }
    for (const Entry& entry : due)
        entry.release(entry.record);
}

size_t MainThreadReleaseQueue::GetPendingCount() const
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    return m_Pending.size();
}

MainThreadReleaseQueue& GetMainThreadReleaseQueue()
{
    // Never destroyed: finalizers may still queue while the process exits.
    static MainThreadReleaseQueue* queue = new MainThreadReleaseQueue();
    return *queue;
}
