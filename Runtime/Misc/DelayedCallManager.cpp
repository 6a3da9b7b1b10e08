#include "Runtime/Misc/DelayedCallManager.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Utilities/MemoryPool.h"
#include "Runtime/Utilities/dynamic_array.h"

namespace
{
const size_t kNodeChunkSize = 0x8000;
}

void* AllocateDelayedCallNode(MemoryPool** pool, size_t size, size_t count)
{
    if (count != 1)
        return LabeledAlloc(size * count, kMemPoolAlloc, false, __FILE__, __LINE__);
    if (*pool == nullptr)
        *pool = new MemoryPool(true, "mempoolalloc", size, kNodeChunkSize, kMemPoolAlloc);
    return (*pool)->Allocate(size);
}

void FreeDelayedCallNode(MemoryPool** pool, void* node, size_t count)
{
    if (count != 1)
        LabeledFree(node, kMemPoolAlloc);
    else
        (*pool)->Deallocate(node);
}

DelayedCallManager::PoolHolder::~PoolHolder()
{
    delete pool;
}

DelayedCallManager::DelayedCallManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_Calls(std::less<DelayedCall>(), DelayedCallNodeAllocator<DelayedCall>(&m_NodePool.pool)),
      m_VisitCursor(m_Calls.end()), m_UpdateCounter(0)
{
}

DelayedCallManager::~DelayedCallManager()
{
    DropAll();
}

void DelayedCallManager::Schedule(DelayedCallback* callback, Object* object, float delay, void* userData, float repeatRate,
                                  DelayedCallCleanup* cleanup, int modes)
{
    const TimeManager& time = GetTimeManager();
    DelayedCall call;
    call.time = (delay == 0.0f ? -1.0 : static_cast<double>(delay)) + time.GetCurTime();
    call.frame = (modes & kWaitForNextFrame) ? time.GetFrameCount() + 1 : -1;
    call.repeatRate = repeatRate;
    call.repeat = repeatRate != 0.0f;
    call.userData = userData;
    call.callback = callback;
    call.cleanup = cleanup;
    call.objectId = object != nullptr ? object->GetInstanceID() : 0;
    call.modes = modes;
    call.scheduledInUpdate = m_UpdateCounter;
    // Most calls fall due after every queued one (next-frame waits): placed at the end without a
    // walk down the tree; an earlier one goes where a plain insert would put it.
    m_Calls.insert(m_Calls.end(), call);
}

DelayedCallManager::PendingCleanup DelayedCallManager::Remove(Container::iterator entry)
{
    if (entry == m_VisitCursor)
        ++m_VisitCursor;
    PendingCleanup pending = { entry->cleanup, entry->userData };
    m_Calls.erase(entry);
    return pending;
}

void DelayedCallManager::Update(int modeMask)
{
    const TimeManager& time = GetTimeManager();
    const double now = time.GetCurTime();
    const int frame = time.GetFrameCount();
    ++m_UpdateCounter;

    Container::iterator entry = m_Calls.begin();
    while (entry != m_Calls.end() && entry->time <= now)
    {
        m_VisitCursor = std::next(entry);
        const DelayedCall& call = *entry;
        if ((call.modes & modeMask) == 0 || call.scheduledInUpdate == m_UpdateCounter || call.frame > frame)
        {
            entry = m_VisitCursor;
            continue;
        }
        Object* object = FindObjectWithInstanceID(call.objectId);
        if (object == nullptr)
        {
            PendingCleanup pending = Remove(entry);
            if (pending.cleanup != nullptr && pending.userData != nullptr)
                pending.cleanup(pending.userData);
            entry = m_VisitCursor;
            continue;
        }
        DelayedCall copy = call;
        if (copy.repeat)
        {
            copy.time += copy.repeatRate;
            if (copy.modes & kWaitForNextFrame)
                copy.frame = time.GetFrameCount() + 1;
            // A rate too small to move the due time would be visited again and again.
            if (!(copy.time > call.time))
                copy.scheduledInUpdate = m_UpdateCounter;
            m_Calls.insert(copy);
            Remove(entry);
            copy.callback(object, copy.userData);
        }
        else
        {
            Remove(entry);
            copy.callback(object, copy.userData);
            if (copy.cleanup != nullptr && copy.userData != nullptr)
                copy.cleanup(copy.userData);
        }
        entry = m_VisitCursor;
    }
    m_VisitCursor = m_Calls.end();
}

template<class Matches>
void DelayedCallManager::CancelWhere(Matches matches)
{
    // The cleanups run after the removals, so a cleanup that schedules or cancels cannot disturb them.
    dynamic_array<PendingCleanup> cleanups(kMemDynamicArray);
    for (Container::iterator entry = m_Calls.begin(); entry != m_Calls.end();)
    {
        Container::iterator next = std::next(entry);
        if (matches(*entry))
        {
            PendingCleanup pending = Remove(entry);
            if (pending.cleanup != nullptr && pending.userData != nullptr)
                cleanups.push_back(pending);
        }
        entry = next;
    }
    for (const PendingCleanup& pending : cleanups)
        pending.cleanup(pending.userData);
}

void DelayedCallManager::CancelMatching(Object* object, DelayedCallback* callback, DelayedCallPredicate* predicate, void* argument)
{
    const int objectId = object != nullptr ? object->GetInstanceID() : 0;
    CancelWhere([&](const DelayedCall& call) {
        return call.objectId == objectId && call.callback == callback && (predicate == nullptr || predicate(call.userData, argument));
    });
}

void DelayedCallManager::CancelByCallbacks(Object* object, DelayedCallback* callbackA, DelayedCallback* callbackB)
{
    const int objectId = object != nullptr ? object->GetInstanceID() : 0;
    CancelWhere([&](const DelayedCall& call) {
        return call.objectId == objectId && (call.callback == callbackA || call.callback == callbackB);
    });
}

void DelayedCallManager::DropAll()
{
    CancelWhere([](const DelayedCall&) { return true; });
}

void DelayedCallManager::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "DelayedCallManager"); }

DelayedCallManager* DelayedCallManagerInstance()
{
    return static_cast<DelayedCallManager*>(GetGameManager(ManagerContext_DelayedCallManager));
}

DelayedCallManager& GetDelayedCallManager()
{
    return *DelayedCallManagerInstance();
}
