#pragma once
// DelayedCallManager: deferred native callbacks ("call this for this object at this time, in these
// phases of the frame, once or repeatedly"). The frame loop runs Update at fixed points, each with
// a mask of the phases it stands for. Callbacks may schedule and cancel calls while an update runs:
// new calls wait for the next update, cancelled ones are skipped. Due times are kept as double
// seconds so that repeating calls do not drift late in a long session. Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Misc/DelayedCallQueue.h"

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
    // Runs every entry's cleanup, then frees all entries.
    void DropAll();

    size_t GetCallCount() const { return m_Calls.LiveCount(); }
    int QueryClassID() const override { return kClassID; }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;

private:
    struct PendingCleanup
    {
        DelayedCallCleanup* cleanup;
        void* userData;
    };

    // Queues the call, keeping the visit cursor on the entry it names.
    void Insert(const DelayedCall& call);
    // Removes the entry; returns its cleanup.
    PendingCleanup Remove(size_t position);
    // Takes the batchable due entries from the visit cursor on and hands them to the runner.
    void RunBatchFrom(size_t entry, int modeMask, int frame, double now);
    bool IsBatchable(size_t entry, int modeMask, int frame) const;
    void SettleBatch();
    template<class Matches> void CancelWhere(Matches matches);

    DelayedCallQueue m_Calls;
    size_t m_VisitCursor;   // the position the running update visits next
    int m_UpdateDepth;      // updates running (a callback may run one); positions hold while any does
    int m_UpdateCounter;
    DelayedCallBatch* m_Batch;     // the batch running, if any
    double m_BatchNow;
    int m_BatchFrame;
    bool m_Settling;
    std::vector<DelayedCall> m_BatchCalls;
    std::vector<uint8_t> m_BatchCancelled;
};

// The manager in ManagerTable slot 9.
DelayedCallManager& GetDelayedCallManager();
DelayedCallManager* DelayedCallManagerInstance();
