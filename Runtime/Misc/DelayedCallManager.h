#pragma once
// DelayedCallManager: deferred native callbacks ("call this for this object at this time, in these
// phases of the frame, once or repeatedly"). The frame loop runs Update at fixed points, each with
// a mask of the phases it stands for. Callbacks may schedule and cancel calls while an update runs:
// new calls wait for the next update, cancelled ones are skipped. Due times are kept as double
// seconds so that repeating calls do not drift late in a long session. The waits for the next frame
// with no delay (a coroutine's "yield null", the most frequent call) sit in a list of their own and
// a pass walks both in one due order. Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Misc/DelayedCallQueue.h"
#include "Runtime/Misc/NextFrameCallList.h"

// Mode mask bits.
enum DelayedCallMode
{
    kRunAfterFixedStep = 1,
    kRunDynamicFrameRate = 2,     // after the Update pass and again after the LateUpdate pass
    kRunStartOfFrame = 4,         // before the fixed steps
    kWaitForNextFrame = 8,        // not a phase: never before the next frame
    kAfterLoadingCompleted = 16,
    kEndOfFrame = 32,             // after the frame is drawn
};

// Returns true for the entries to cancel.
typedef bool DelayedCallPredicate(void* userData, void* argument);

// Due entries of one callback that follow each other in a pass, handed to its batch runner
// together (see SetDelayedCallBatchRunner).
// The runner reads no entry after it was requeued or settled. A batch runs each entry once: a
// repeating call is not batched.
struct DelayedCallBatch
{
    const DelayedCall* calls;
    size_t count;
    int32_t started;       // entries the runner has begun, advanced by the runner
    uint8_t* cancelled;    // per entry: cancelled before it began, its cleanup already run
};
typedef void DelayedCallBatchRunner(DelayedCallBatch& batch);
// Lands what the runner has deferred for the entries it has finished.
typedef void DelayedCallBatchSettle();

// From now on the due entries of callback that follow each other in a pass go to runner in one
// call, without the object lookup (the runner checks its objects itself) and with the cleanups
// left to it. While it runs, a cancel reaches the entries not yet begun, and settle runs before
// any change to the queue, so that continuations the runner defers land in the order they would
// have had. Null runner: entries run one by one again.
void SetDelayedCallBatchRunner(DelayedCallback* callback, DelayedCallBatchRunner* runner, DelayedCallBatchSettle* settle);

class DelayedCallManager : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_DelayedCallManager;

    DelayedCallManager(MemoryLabel label, ObjectCreationMode mode);
    ~DelayedCallManager() override;

    // Queues callback(object, userData) to run delay seconds of game time from now (0: at once)
    // in the phases of modes; repeatRate != 0 makes it repeat. cleanup(userData), when both are
    // set, runs when the entry goes away. A call whose object is gone when it is due (or that has
    // no object) is dropped with its cleanup.
    void Schedule(DelayedCallback* callback, Object* object, float delay, void* userData, float repeatRate,
                  DelayedCallCleanup* cleanup, int modes);
    // Runs the due calls whose modes meet the mask.
    void Update(int modeMask);

    // Removes the object's entries with this callback (and, when a predicate is given, for which
    // it returns true), running their cleanups.
    void CancelMatching(Object* object, DelayedCallback* callback, DelayedCallPredicate* predicate, void* argument);
    void CancelByCallbacks(Object* object, DelayedCallback* callbackA, DelayedCallback* callbackB);
    // For a batch runner: queues entry index of the running batch again, due delay seconds from
    // now in modes, with its object, user data and cleanup (its wait carries over, no cleanup runs).
    void RequeueBatchEntry(size_t index, float delay, int modes);
    // The same for entries first..end - 1, each waiting for the next frame (modes 2 | 8, no
    // delay), the most frequent wait.
    void RequeueBatchEntriesForNextFrame(size_t first, size_t end);
    // Runs every entry's cleanup, then frees all entries.
    void DropAll();

    size_t GetCallCount() const { return m_Calls.LiveCount() + m_NextFrameCalls.LiveCount() + (m_BatchKept - m_BatchFlushed); }
    int QueryClassID() const override { return kClassID; }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;

private:
    struct PendingCleanup
    {
        DelayedCallCleanup* cleanup;
        void* userData;
    };

    // Queues the call (settling a running batch first).
    void Insert(DelayedCall& call, bool nextFrameWait);
    // Gives the call its place in the queue order; a wait for the next frame with no delay joins
    // the next-frame list when it keeps that list in order. Keeps the visit cursor on its entry.
    void Enqueue(DelayedCall& call, bool nextFrameWait);
    // Removes the entry; returns its cleanup.
    PendingCleanup Remove(size_t position);
    bool RunsNow(const DelayedCall& call, int modeMask, int frame) const;
    // The next-frame list's first live call when it may run in this update (null otherwise).
    const DelayedCall* DueNextFrameCall(int modeMask, int frame, double now, size_t& position) const;
    // Runs the next-frame list's first live call, with the ones after it that the batch runner
    // takes, all due before bound (the queue's next due entry, or null).
    void RunNextFrameCalls(size_t position, int modeMask, int frame, double now, const DelayedCall* bound);
    // Takes the batchable due entries from the visit cursor on, up to the next-frame call due
    // before them (bound, or null), and hands them to the runner.
    void RunBatchFrom(size_t entry, int modeMask, int frame, double now, const DelayedCall* bound);
    // Hands m_BatchCalls (m_BatchCancelled marking the ones already cancelled) to the runner.
    void RunBatch(int frame, double now);
    bool IsBatchable(size_t entry, int modeMask, int frame) const;
    // Keeps a requeued next-frame wait of the batch for the list, or queues it. A kept wait stays
    // in the batch's storage, packed in step order, until the list must have it; the ones kept
    // before it were accepted by the list as it still is.
    void Keep(size_t index, DelayedCall& call);
    // Settles the running batch and appends its kept next-frame waits to the list.
    void SettleBatch();
    void SettleBatchRunner();
    void FlushKeptWaits();
    template<class Matches> void CancelWhere(Matches matches);

    DelayedCallQueue m_Calls;
    NextFrameCallList m_NextFrameCalls;
    uint64_t m_NextOrder;   // the order the next queued call gets
    size_t m_VisitCursor;   // the position the running update visits next
    int m_UpdateDepth;      // updates running (a callback may run one); positions hold while any does
    int m_UpdateCounter;
    DelayedCallBatch* m_Batch;     // the batch running, if any
    double m_BatchNow;
    int m_BatchFrame;
    bool m_Settling;
    // The batch's entries; the first m_BatchKept are the next-frame waits it requeued (in step
    // order), of which the first m_BatchFlushed are in the next-frame list already.
    std::vector<DelayedCall> m_BatchCalls;
    size_t m_BatchKept;
    size_t m_BatchFlushed;
    std::vector<uint8_t> m_BatchCancelled;
};

// The manager in ManagerTable slot 9.
DelayedCallManager& GetDelayedCallManager();
DelayedCallManager* DelayedCallManagerInstance();
