#include "Runtime/Misc/DelayedCallManager.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Utilities/dynamic_array.h"

namespace
{
struct BatchRunner
{
    DelayedCallback* callback = nullptr;
    DelayedCallBatchRunner* run = nullptr;
    DelayedCallBatchSettle* settle = nullptr;
};
BatchRunner gBatchRunner;
}

void SetDelayedCallBatchRunner(DelayedCallback* callback, DelayedCallBatchRunner* runner, DelayedCallBatchSettle* settle)
{
    gBatchRunner = runner != nullptr ? BatchRunner{ callback, runner, settle } : BatchRunner{};
}

DelayedCallManager::DelayedCallManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_VisitCursor(0), m_UpdateDepth(0), m_UpdateCounter(0), m_Batch(nullptr), m_Settling(false)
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
    SettleBatch();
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
        if (call.callback == gBatchRunner.callback && m_Batch == nullptr)
        {
            RunBatchFrom(entry, modeMask, frame, now);
            continue;
        }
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

bool DelayedCallManager::IsBatchable(size_t entry, int modeMask, int frame) const
{
    const DelayedCall& call = m_Calls.At(entry);
    return call.callback == gBatchRunner.callback && (call.modes & modeMask) != 0 && call.scheduledInUpdate != m_UpdateCounter && call.frame <= frame;
}

void DelayedCallManager::RunBatchFrom(size_t first, int modeMask, int frame, double now)
{
    m_BatchCalls.clear();
    size_t position = first;
    for (; position < m_Calls.SlotCount() && m_Calls.At(position).time <= now; ++position)
    {
        if (m_Calls.IsRemoved(position))
            continue;
        if (!IsBatchable(position, modeMask, frame))
            break;
        m_BatchCalls.push_back(m_Calls.At(position));
        m_Calls.Remove(position);
    }
    m_VisitCursor = position;
    m_BatchNow = now;
    m_BatchFrame = frame;
    m_BatchCancelled.assign(m_BatchCalls.size(), 0);
    DelayedCallBatch batch = { m_BatchCalls.data(), m_BatchCalls.size(), 0, m_BatchCancelled.data() };
    m_Batch = &batch;
    gBatchRunner.run(batch);
    SettleBatch();
    m_Batch = nullptr;
}

void DelayedCallManager::RequeueBatchEntry(size_t index, float delay, int modes)
{
    DelayedCall call = m_Batch->calls[index];
    call.time = (delay == 0.0f ? -1.0 : static_cast<double>(delay)) + m_BatchNow;
    call.frame = (modes & kWaitForNextFrame) ? m_BatchFrame + 1 : -1;
    call.modes = modes;
    call.scheduledInUpdate = m_UpdateCounter;
    if (m_Calls.Insert(call) <= m_VisitCursor)
        ++m_VisitCursor;
}

void DelayedCallManager::SettleBatch()
{
    if (m_Batch == nullptr || m_Settling || gBatchRunner.settle == nullptr)
        return;
    m_Settling = true;
    gBatchRunner.settle();
    m_Settling = false;
}

template<class Matches>
void DelayedCallManager::CancelWhere(Matches matches)
{
    SettleBatch();
    // The cleanups run after the removals, so a cleanup that schedules or cancels cannot disturb them.
    dynamic_array<PendingCleanup> cleanups(kMemDynamicArray);
    if (m_Batch != nullptr)
    {
        for (size_t entry = static_cast<size_t>(m_Batch->started); entry < m_Batch->count; ++entry)
        {
            const DelayedCall& call = m_Batch->calls[entry];
            if (m_Batch->cancelled[entry] == 0 && matches(call))
            {
                m_Batch->cancelled[entry] = 1;
                if (call.cleanup != nullptr && call.userData != nullptr)
                    cleanups.push_back(PendingCleanup{ call.cleanup, call.userData });
            }
        }
    }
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
