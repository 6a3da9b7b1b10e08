/*
 * Holds finished-request signals in a first-in, first-out list until the frame loop fetches them.
 * Completions append from their own threads, and each pump delivers at most one entry, so two
 * signals queued together arrive on successive pumps.
 */
#include "Classes/GameCenter/GameCenterCallbackQueue.h"

#include <deque>

#include "Classes/GameCenter/GameCenterManaged.h"
#include "Runtime/Utilities/Mutex.h"

namespace
{
struct CallbackEntry
{
    // Only the pointer is kept, so a name built in a temporary string would dangle by the time it
    // is delivered.
    const char* methodName;
    int value;
};

struct CallbackQueue
{
    RecursiveMutex mutex;
    std::deque<CallbackEntry> entries;
};

CallbackQueue& Queue()
{
    static CallbackQueue* queue = new CallbackQueue();
    return *queue;
}
}

void QueueGameCenterCallback(const char* methodName, int value)
{
    CallbackQueue& queue = Queue();
    RecursiveMutex::AutoLock lock(queue.mutex);
    queue.entries.push_back(CallbackEntry{ methodName, value });
}

void QueueGameCenterCallbackNoArgument(const char* methodName)
{
    QueueGameCenterCallback(methodName, kGameCenterNoArgument);
}

void PumpGameCenterCallback()
{
    CallbackEntry entry;
    {
        CallbackQueue& queue = Queue();
        RecursiveMutex::AutoLock lock(queue.mutex);
        if (queue.entries.empty())
            return;
        entry = queue.entries.front();
        queue.entries.pop_front();
    }
    if (entry.methodName == nullptr)
        return;
    void* arguments[] = { &entry.value };
    // The value -1000 is reserved: it turns into a null argument list, so a method that takes an
    // integer can't be sent that number. A 0 or 1 is passed by address, from the local copy.
    CallGameCenterPlatform(entry.methodName, entry.value == kGameCenterNoArgument ? nullptr : arguments);
}

size_t PendingGameCenterCallbackCount()
{
    CallbackQueue& queue = Queue();
    RecursiveMutex::AutoLock lock(queue.mutex);
    return queue.entries.size();
}
