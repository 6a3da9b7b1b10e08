#include "Runtime/Misc/DelayedCallManager.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Utilities/dynamic_array.h"

DelayedCallManager::DelayedCallManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_VisitCursor(0), m_UpdateDepth(0), m_UpdateCounter(0)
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
    Insert(call);
}

void DelayedCallManager::Insert(const DelayedCall& call)
{
    // An entry placed before the cursor's pushes it along, so the cursor keeps naming its entry.
    if (m_Calls.Insert(call) <= m_VisitCursor && m_UpdateDepth != 0)
        ++m_VisitCursor;
}

DelayedCallManager::PendingCleanup DelayedCallManager::Remove(size_t position)
{
    const DelayedCall& call = m_Calls.At(position);
    PendingCleanup pending = { call.cleanup, call.userData };
    m_Calls.Remove(position);
    return pending;
}

void DelayedCallManager::Update(int modeMask)
{
    const TimeManager& time = GetTimeManager();
    const double now = time.GetCurTime();
    const int frame = time.GetFrameCount();
    ++m_UpdateCounter;
    ++m_UpdateDepth;

    // A removed entry keeps its slot until the walk ends; the walk passes over it.
    m_VisitCursor = 0;
    while (m_VisitCursor < m_Calls.SlotCount() && m_Calls.At(m_VisitCursor).time <= now)
    {
        const size_t entry = m_VisitCursor++;
        if (m_Calls.IsRemoved(entry))
            continue;
        const DelayedCall& call = m_Calls.At(entry);
        if ((call.modes & modeMask) == 0 || call.scheduledInUpdate == m_UpdateCounter || call.frame > frame)
            continue;
        Object* object = FindObjectWithInstanceID(call.objectId);
        if (object == nullptr)
        {
            PendingCleanup pending = Remove(entry);
            if (pending.cleanup != nullptr && pending.userData != nullptr)
                pending.cleanup(pending.userData);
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
            // Removed first: a copy due earlier (a negative rate) lands before it and shifts it.
            Remove(entry);
            Insert(copy);
            copy.callback(object, copy.userData);
        }
        else
        {
            Remove(entry);
            copy.callback(object, copy.userData);
            if (copy.cleanup != nullptr && copy.userData != nullptr)
                copy.cleanup(copy.userData);
        }
    }
    // An update run from a callback ends the one that ran it, as its cursor has passed the end.
    m_VisitCursor = m_Calls.SlotCount();
    if (--m_UpdateDepth == 0)
        m_Calls.Compact();
}

template<class Matches>
void DelayedCallManager::CancelWhere(Matches matches)
{
    // The cleanups run after the removals, so a cleanup that schedules or cancels cannot disturb them.
    dynamic_array<PendingCleanup> cleanups(kMemDynamicArray);
    for (size_t entry = 0; entry < m_Calls.SlotCount(); ++entry)
    {
        if (!m_Calls.IsRemoved(entry) && matches(m_Calls.At(entry)))
        {
            PendingCleanup pending = Remove(entry);
            if (pending.cleanup != nullptr && pending.userData != nullptr)
                cleanups.push_back(pending);
        }
    }
    if (m_UpdateDepth == 0)
        m_Calls.Compact();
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
