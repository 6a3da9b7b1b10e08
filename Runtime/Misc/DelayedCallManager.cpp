/*
 * Runs callbacks once their time and frame have come, optionally repeating them, and drops those
 * whose object is gone. Calls wait either in the ordered queue m_Calls or in m_NextFrameCalls, a
 * list for plain one-frame waits, and Update merges the two in due order. Neighbouring calls that
 * use the registered callback go to the batch runner as a group, which may requeue its entries for
 * later. Scheduling or cancelling during a batch settles it first, so that the waits it has kept
 * are in the list by then.
 */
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
    // A null runner clears the callback as well. The callback comparison is what leads to a batch,
    // and run is then called without a further test.
    gBatchRunner = runner != nullptr ? BatchRunner{ callback, runner, settle } : BatchRunner{};
}

namespace
{
// A coroutine's wait for the next frame, "yield null": the calls the next-frame list holds.
constexpr int kNextFrameWaitModes = kRunDynamicFrameRate | kWaitForNextFrame;

// Runs a call taken off the queue for its object, or drops it when the object is gone; then its
// cleanup.
void RunOnce(const DelayedCall& call, Object* object)
{
    if (object != nullptr)
        call.callback(object, call.userData);
    // The cleanup runs even when the object is gone, because this is the last use of userData.
    // Repeating calls do not come through here while their object lives, so their userData
    // survives each run.
    if (call.cleanup != nullptr && call.userData != nullptr)
        call.cleanup(call.userData);
}
}

DelayedCallManager::DelayedCallManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_NextOrder(0), m_VisitCursor(0), m_UpdateDepth(0), m_UpdateCounter(0), m_Batch(nullptr),
      m_Settling(false), m_BatchKept(0), m_BatchFlushed(0)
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
    // A zero delay is stored as one second in the past, so the call is already due and sorts ahead
    // of small positive delays. At time 10, a delay of 0 gives 9 and a delay of 0.5 gives 10.5.
    call.time = (delay == 0.0f ? -1.0 : static_cast<double>(delay)) + time.GetCurTime();
    // -1 means no frame limit, since RunsNow asks for call.frame <= frame.
    call.frame = (modes & kWaitForNextFrame) ? time.GetFrameCount() + 1 : -1;
    call.repeatRate = repeatRate;
    call.repeat = repeatRate != 0.0f;
    call.userData = userData;
    call.callback = callback;
    call.cleanup = cleanup;
    call.objectId = object != nullptr ? object->GetInstanceID() : 0;
    call.modes = modes;
    call.scheduledInUpdate = m_UpdateCounter;
    Insert(call, delay == 0.0f && modes == kNextFrameWaitModes);
}

void DelayedCallManager::Insert(DelayedCall& call, bool nextFrameWait)
{
    // Settling comes before the call takes its order number, so waits kept by a running batch
    // reach the list ahead of it.
    SettleBatch();
    Enqueue(call, nextFrameWait);
}

void DelayedCallManager::Enqueue(DelayedCall& call, bool nextFrameWait)
{
    call.order = m_NextOrder++;
    // Only one-shot waits that the list accepts go there; anything else falls through to the
    // queue.
    if (nextFrameWait && !call.repeat && m_NextFrameCalls.Accepts(call))
        return m_NextFrameCalls.Append(call);
    // An entry placed before the cursor's pushes it along, so the cursor keeps naming its entry.
    if (m_Calls.Insert(call) <= m_VisitCursor && m_UpdateDepth != 0)
        ++m_VisitCursor;
}

DelayedCallManager::PendingCleanup DelayedCallManager::Remove(size_t position)
{
    const DelayedCall& call = m_Calls.At(position);
    // The cleanup is handed back, not run, because its timing differs by caller: CancelWhere runs
    // it after all removals, while Update ignores it and leaves it to RunOnce or to the requeued
    // repeat.
    PendingCleanup pending = { call.cleanup, call.userData };
    m_Calls.Remove(position);
    return pending;
}

bool DelayedCallManager::RunsNow(const DelayedCall& call, int modeMask, int frame) const
{
    // The modes must overlap, the frame must have come, and the call must not be stamped with the
    // current update. Update raises the counter first, so a call stamped 7 between updates can run
    // in update 8, while one scheduled by a callback during update 8 waits for a later one.
    return (call.modes & modeMask) != 0 && call.scheduledInUpdate != m_UpdateCounter && call.frame <= frame;
}

void DelayedCallManager::Update(int modeMask)
{
    const TimeManager& time = GetTimeManager();
    const double now = time.GetCurTime();
    const int frame = time.GetFrameCount();
    const int update = ++m_UpdateCounter;
    ++m_UpdateDepth;

    // The queue and the next-frame list are walked together in due order. A removed entry keeps
    // its slot until the walk ends; the walk passes over it. An update run from a callback ends
    // the one that ran it.
    m_VisitCursor = 0;
    while (m_UpdateCounter == update)
    {
        while (m_VisitCursor < m_Calls.SlotCount() && m_Calls.IsRemoved(m_VisitCursor))
            ++m_VisitCursor;
        const size_t entry = m_VisitCursor;
        // The queue is sorted by due time, so if the first live entry is not due, nothing behind
        // it is.
        const DelayedCall* queued = entry < m_Calls.SlotCount() && m_Calls.At(entry).time <= now ? &m_Calls.At(entry) : nullptr;
        size_t waitingPosition = 0;
        const DelayedCall* waiting = DueNextFrameCall(modeMask, frame, now, waitingPosition);
        if (waiting != nullptr && (queued == nullptr || DueBefore(*waiting, *queued)))
        {
            RunNextFrameCalls(waitingPosition, modeMask, frame, now, queued);
            continue;
        }
        if (queued == nullptr)
            break;
        const DelayedCall& call = *queued;
        if (!RunsNow(call, modeMask, frame))
        {
            // Due, but not for this mask, frame or update: the entry stays queued and the walk
            // steps over it.
            ++m_VisitCursor;
            continue;
        }
        // A nested update never starts a second batch, because the batch buffers are shared
        // members still in use by the first.
        if (m_Batch == nullptr && IsBatchable(entry, modeMask, frame))
        {
            RunBatchFrom(entry, modeMask, frame, now, waiting);
            continue;
        }
        // The cursor moves on before anything is inserted or called, so Enqueue can correct it for
        // entries that land in front of it.
        ++m_VisitCursor;
        // A copy is needed because the slot is removed, and the queue may be rearranged, before
        // the callback is finished.
        DelayedCall copy = call;
        Object* object = FindObjectWithInstanceID(copy.objectId);
        if (copy.repeat && object != nullptr)
        {
            // The next time counts from the due time, not from now, so lateness does not add up:
            // due at 9.0 with a rate of 0.5 and run at 9.2, the call is next due at 9.5.
            copy.time += copy.repeatRate;
            if (copy.modes & kWaitForNextFrame)
                copy.frame = time.GetFrameCount() + 1;
            // A rate too small to move the due time would be visited again and again.
            if (!(copy.time > call.time))
                copy.scheduledInUpdate = m_UpdateCounter;
            // Removed first: a copy due earlier (a negative rate) lands before it and shifts it.
            Remove(entry);
            Insert(copy, false);
            // The next run is already queued at this point, so the callback can cancel its own
            // repetition.
            copy.callback(object, copy.userData);
        }
        else
        {
            // One-shot calls end here, and so do repeating ones whose object is gone; for those
            // only the cleanup is left to run.
            Remove(entry);
            RunOnce(copy, object);
        }
    }
    m_VisitCursor = m_Calls.SlotCount();
    // Only the outermost update compacts the queue, since slot numbers must hold until no walk is
    // in progress.
    if (--m_UpdateDepth == 0)
        m_Calls.Compact();
    m_NextFrameCalls.Compact();
}

const DelayedCall* DelayedCallManager::DueNextFrameCall(int modeMask, int frame, double now, size_t& position) const
{
    position = 0;
    while (position < m_NextFrameCalls.SlotCount() && m_NextFrameCalls.IsRemoved(position))
        ++position;
    if (position == m_NextFrameCalls.SlotCount())
        return nullptr;
    // Only the first live wait is tested. While it cannot run, those behind it are held back too,
    // which keeps the list in order.
    const DelayedCall& call = m_NextFrameCalls.At(position);
    return call.time <= now && RunsNow(call, modeMask, frame) ? &call : nullptr;
}

// bound is the due queue entry, or null. The batch stops before it, so that calls from the two
// sources still run in due order.
void DelayedCallManager::RunNextFrameCalls(size_t position, int modeMask, int frame, double now, const DelayedCall* bound)
{
    const DelayedCall& first = m_NextFrameCalls.At(position);
    // A call with another callback, or one met while a batch is already running, is run alone.
    if (first.callback != gBatchRunner.callback || m_Batch != nullptr)
    {
        const DelayedCall copy = first;
        m_NextFrameCalls.Remove(position);
        m_NextFrameCalls.Compact();
        return RunOnce(copy, FindObjectWithInstanceID(copy.objectId));
    }
    // The list is in due order, so the calls that may run now are a prefix; removed ones (which
    // keep their times) ride along marked as cancelled. When every call is the runner's, the
    // prefix's end is searched for.
    auto runsNow = [&](size_t at) {
        const DelayedCall& call = m_NextFrameCalls.At(at);
        return call.time <= now && RunsNow(call, modeMask, frame) && (bound == nullptr || DueBefore(call, *bound));
    };
    size_t count = position + 1;
    if (m_NextFrameCalls.SoleCallback() == gBatchRunner.callback)
    {
        size_t end = m_NextFrameCalls.SlotCount();
        // Finds the first slot where runsNow fails. With 8 slots, position 0 and slots 0 to 4
        // ready, it starts with count 1 and end 8, tries 4, 6 and 5, and stops with count 5.
        while (count < end)
        {
            const size_t middle = count + (end - count) / 2;
            if (runsNow(middle))
                count = middle + 1;
            else
                end = middle;
        }
    }
    else
    {
        // With mixed callbacks the slots that fit need not form a prefix, so they are checked one
        // by one up to the first live call that cannot join.
        for (; count < m_NextFrameCalls.SlotCount(); ++count)
            if (!m_NextFrameCalls.IsRemoved(count) && !(m_NextFrameCalls.At(count).callback == gBatchRunner.callback && runsNow(count)))
                break;
    }
    m_NextFrameCalls.TakeFront(count, m_BatchCalls, m_BatchCancelled);
    RunBatch(frame, now);
}

bool DelayedCallManager::IsBatchable(size_t entry, int modeMask, int frame) const
{
    const DelayedCall& call = m_Calls.At(entry);
    return call.callback == gBatchRunner.callback && !call.repeat && RunsNow(call, modeMask, frame);
}

void DelayedCallManager::RunBatchFrom(size_t first, int modeMask, int frame, double now, const DelayedCall* bound)
{
    m_BatchCalls.clear();
    size_t position = first;
    for (; position < m_Calls.SlotCount() && m_Calls.At(position).time <= now; ++position)
    {
        if (m_Calls.IsRemoved(position))
            continue;
        // Stops at the first live entry that cannot join instead of skipping it, so no later call
        // overtakes it.
        if (!IsBatchable(position, modeMask, frame) || (bound != nullptr && DueBefore(*bound, m_Calls.At(position))))
            break;
        m_BatchCalls.push_back(m_Calls.At(position));
        m_Calls.Remove(position);
    }
    m_VisitCursor = position;
    m_BatchCancelled.assign(m_BatchCalls.size(), 0);
    RunBatch(frame, now);
}

void DelayedCallManager::RunBatch(int frame, double now)
{
    m_BatchNow = now;
    m_BatchFrame = frame;
    m_BatchKept = m_BatchFlushed = 0;
    // The batch points straight into the member buffers, so m_BatchCalls must not grow or shrink
    // while the runner works.
    DelayedCallBatch batch = { m_BatchCalls.data(), m_BatchCalls.size(), 0, m_BatchCancelled.data() };
    m_Batch = &batch;
    gBatchRunner.run(batch);
    // Settled once more before the kept range is read, because the settle callback may still
    // requeue entries.
    SettleBatchRunner();
    // Nothing joined the list while the batch ran: the kept waits become the list as they lie.
    if (m_BatchFlushed == 0 && m_NextFrameCalls.SlotCount() == 0)
        m_NextFrameCalls.TakeOver(m_BatchCalls, m_BatchKept, gBatchRunner.callback);
    else
        FlushKeptWaits();
    m_BatchKept = m_BatchFlushed = 0;
    m_Batch = nullptr;
}

// Reuses the entry's callback, object, userData and cleanup, and changes only when it runs. Times
// count from the batch's own now and frame, not from a fresh clock reading.
void DelayedCallManager::RequeueBatchEntry(size_t index, float delay, int modes)
{
    // The entry is settled: the runner reads it no more, so it is rewritten in place.
    DelayedCall& call = m_BatchCalls[index];
    call.time = (delay == 0.0f ? -1.0 : static_cast<double>(delay)) + m_BatchNow;
    call.frame = (modes & kWaitForNextFrame) ? m_BatchFrame + 1 : -1;
    call.modes = modes;
    call.scheduledInUpdate = m_UpdateCounter;
    if (delay == 0.0f && modes == kNextFrameWaitModes)
        return Keep(index, call);
    // Enqueue is used because Insert would try to settle the batch for each requeued entry.
    Enqueue(call, false);
}

// Does for the range from first up to, but not including, end what RequeueBatchEntry does for a
// zero delay in the next-frame modes.
void DelayedCallManager::RequeueBatchEntriesForNextFrame(size_t first, size_t end)
{
    // The entries are settled: the runner reads them no more, so they are rewritten in place.
    const double time = m_BatchNow - 1.0;
    const int frame = m_BatchFrame + 1;
    const int update = m_UpdateCounter;
    auto waitForNextFrame = [&](DelayedCall& call) -> DelayedCall& {
        call.time = time;
        call.frame = frame;
        call.modes = kNextFrameWaitModes;
        call.scheduledInUpdate = update;
        return call;
    };
    DelayedCall* calls = m_BatchCalls.data();
    size_t index = first;
    while (index < end)
    {
        Keep(index, waitForNextFrame(calls[index]));
        ++index;
        // Once the kept waits are packed up to here, the ones after keep their places.
        if (m_BatchKept != index || m_BatchKept == m_BatchFlushed)
            continue;
        // The remaining entries already lie where Keep would put them, so only their fields and
        // order numbers change. With nothing kept and first at 0, Keep handles entry 0 and this
        // loop does the rest.
        uint64_t order = m_NextOrder;
        for (; index < end; ++index)
            waitForNextFrame(calls[index]).order = order++;
        m_BatchKept = index;
        m_NextOrder = order;
    }
}

// Packs waits at the front of m_BatchCalls; those from m_BatchFlushed up to m_BatchKept are not
// yet in the list. If entry 0 finished and 1 and 2 wait again, they move to slots 0 and 1. Entries
// must be settled in order, so that a write never lands on one still to be read.
void DelayedCallManager::Keep(size_t index, DelayedCall& call)
{
    // The list is asked only for the first wait of an unflushed run; the others carry the same
    // time, frame and modes.
    if (m_BatchKept != m_BatchFlushed || m_NextFrameCalls.Accepts(call))
    {
        call.order = m_NextOrder++;
        if (m_BatchKept != index)
            m_BatchCalls[m_BatchKept] = call;
        ++m_BatchKept;
        return;
    }
    Enqueue(call, true);
}

void DelayedCallManager::SettleBatch()
{
    // m_Settling stops the recursion when the settle callback itself schedules or cancels.
    if (m_Batch == nullptr || m_Settling)
        return;
    SettleBatchRunner();
    FlushKeptWaits();
}

void DelayedCallManager::SettleBatchRunner()
{
    if (gBatchRunner.settle == nullptr)
        return;
    m_Settling = true;
    gBatchRunner.settle();
    m_Settling = false;
}

void DelayedCallManager::FlushKeptWaits()
{
    // Flushed slots are not reused: m_BatchFlushed catches up with m_BatchKept, and later waits
    // are packed behind them. The order numbers were already given out by Keep.
    for (; m_BatchFlushed < m_BatchKept; ++m_BatchFlushed)
        m_NextFrameCalls.Append(m_BatchCalls[m_BatchFlushed]);
}

template<class Matches>
void DelayedCallManager::CancelWhere(Matches matches)
{
    // Moves the kept waits into the list, where the loop over m_NextFrameCalls can find them.
    SettleBatch();
    // The cleanups run after the removals, so a cleanup that schedules or cancels cannot disturb them.
    dynamic_array<PendingCleanup> cleanups(kMemDynamicArray);
    if (m_Batch != nullptr)
    {
        // Entries before started are left to the runner. Later ones are only marked, since the
        // array must keep its layout while the runner reads it.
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
    for (size_t position = 0; position < m_NextFrameCalls.SlotCount(); ++position)
    {
        const DelayedCall& call = m_NextFrameCalls.At(position);
        if (!m_NextFrameCalls.IsRemoved(position) && matches(call))
        {
            if (call.cleanup != nullptr && call.userData != nullptr)
                cleanups.push_back(PendingCleanup{ call.cleanup, call.userData });
            m_NextFrameCalls.Remove(position);
        }
    }
    // During an update the removed slots stay until the walk ends. The next-frame list can be
    // compacted at once, because Update looks for its first live entry afresh on each step.
    if (m_UpdateDepth == 0)
        m_Calls.Compact();
    m_NextFrameCalls.Compact();
    for (const PendingCleanup& pending : cleanups)
        pending.cleanup(pending.userData);
}

void DelayedCallManager::CancelMatching(Object* object, DelayedCallback* callback, DelayedCallPredicate* predicate, void* argument)
{
    // A null object gives id 0, which matches the calls scheduled without an object.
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
    // Also the destructor's path: no callback runs, but the cleanups still get their userData.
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
