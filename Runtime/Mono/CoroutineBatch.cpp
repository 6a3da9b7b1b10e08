#include "Runtime/Mono/CoroutineBatch.h"

#include <cstdint>
#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ScriptingObjectBridge.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingManager.h"

namespace
{
// The driver's step record (CoroutineDriver.cs); the states are its constants.
enum StepState : int32_t
{
    kNotStepped = 0,
    kStopped = 1,
    kNextFrame = 2,
    kAfterSeconds = 3,
    kFixedStep = 4,
    kEndOfFrame = 5,
    kFinished = 6,
    kYielded = 7,
};

struct StepRecord
{
    int32_t state;
    float seconds;
    MonoBehaviour* const* owner;
};
static_assert(sizeof(StepRecord) == 16, "the driver reads the record with its own layout");

// The enumerators handed to the driver, kept in one managed array that grows; it belongs to the
// runtime domain of the driver method it was made for.
struct EnumeratorArray
{
    MonoArray* array = nullptr;
    uint32_t handle = 0;
    size_t capacity = 0;
    ScriptMethodHandle* driver = nullptr;
};

EnumeratorArray gEnumerators;
std::vector<StepRecord> gSteps;
DelayedCallBatch* gBatch = nullptr;
// The enumerator array's slots while the driver steps the batch (else null).
MonoObject** gSlots = nullptr;
size_t gSettled = 0;
bool gSettling = false;

Coroutine* RecordAt(const DelayedCallBatch& batch, size_t index) { return static_cast<Coroutine*>(batch.calls[index].userData); }

MonoArray* EnumeratorsFor(ScriptMethodHandle* driver, ScriptingClass* enumeratorClass, size_t count)
{
    // A reloaded domain took the old array with it: its handle is not freed into the new one.
    if (gEnumerators.driver != driver)
        gEnumerators = EnumeratorArray{};
    if (gEnumerators.capacity < count)
    {
        if (gEnumerators.handle != 0)
            ScriptingGCHandleFree(gEnumerators.handle);
        const size_t capacity = count < 64 ? 64 : count * 2;
        gEnumerators.array = mono_array_new(mono_domain_get(), enumeratorClass, capacity);
        gEnumerators.handle = ScriptingGCHandleNew(reinterpret_cast<MonoObject*>(gEnumerators.array));
        gEnumerators.capacity = capacity;
        gEnumerators.driver = driver;
    }
    return gEnumerators.array;
}

// One entry the way the delayed calls run it alone: the continuation for its object, then the
// wait's cleanup.
void RunAlone(DelayedCallBatch& batch, size_t index)
{
    batch.cancelled[index] = 1;
    Coroutine* coroutine = RecordAt(batch, index);
    if (Object* object = FindObjectWithInstanceID(batch.calls[index].objectId))
        Coroutine::ContinueCoroutine(object, coroutine);
    Coroutine::CleanupCoroutine(coroutine);
}

// The entries not begun yet, each the way the delayed calls run it alone.
void RunRemainingAlone(DelayedCallBatch& batch)
{
    while (static_cast<size_t>(batch.started) < batch.count)
    {
        const size_t index = static_cast<size_t>(batch.started++);
        if (batch.cancelled[index] == 0)
            RunAlone(batch, index);
    }
}

// Queues the continuations of the entries stepped before end, in step order; each keeps the
// wait it came with. A coroutine that does not continue drops its wait's reference. The settled
// entries' slots are cleared, so the array keeps no finished enumerator alive.
void SettleUpTo(size_t end)
{
    if (gBatch == nullptr || gSettling)
        return;
    gSettling = true;
    DelayedCallManager& delayedCalls = GetDelayedCallManager();
    const uint8_t* cancelled = gBatch->cancelled;
    const StepRecord* steps = gSteps.data();
    MonoObject** slots = gSlots;
    // Counted locally: nothing reads the count while the guard is up.
    size_t settled = gSettled;
    while (settled < end)
    {
        const size_t index = settled++;
        if (slots != nullptr)
            slots[index] = nullptr;
        if (cancelled[index] != 0)
            continue;
        const StepRecord& step = steps[index];
        if (step.state == kNextFrame)
        {
            // Most steps wait for the next frame: a run of them is requeued at once (only the
            // driver's steps come here, so the slots are there).
            while (settled < end && cancelled[settled] == 0 && steps[settled].state == kNextFrame)
                slots[settled++] = nullptr;
            delayedCalls.RequeueBatchEntriesForNextFrame(index, settled);
        }
        else if (step.state == kAfterSeconds)
            delayedCalls.RequeueBatchEntry(index, step.seconds, kCoroutineNextFrameModes);
        else if (step.state == kFixedStep)
            delayedCalls.RequeueBatchEntry(index, 0.0f, kRunAfterFixedStep);
        else if (step.state == kEndOfFrame)
            delayedCalls.RequeueBatchEntry(index, 0.0f, kEndOfFrame);
        else
            Coroutine::CleanupCoroutine(RecordAt(*gBatch, index));
    }
    gSettled = settled;
    gSettling = false;
}

// The queue is about to change: the steps finished so far land first. The entry begun last is
// the one running (or being finished here).
void SettleFinishedSteps()
{
    if (gBatch != nullptr && gBatch->started > 0)
        SettleUpTo(static_cast<size_t>(gBatch->started) - 1);
}

// The step the driver handed back: an exception, an ended coroutine or a yield it does not know.
void FinishHandedBackStep(size_t index, ScriptingObject* value, MonoObject* exception)
{
    SettleUpTo(index);
    Coroutine* coroutine = RecordAt(*gBatch, index);
    StepRecord& step = gSteps[index];
    if (exception != nullptr)
        ReportManagedException(exception, gBatch->calls[index].objectId, "");
    else if (step.state == kFinished)
        Coroutine::ResumeWaitingCoroutine(coroutine);
    else if (step.state == kYielded && coroutine->owner != nullptr)
        Coroutine::HandleYieldValue(coroutine, value);
    step.state = kStopped;
}

void StepWithDriver(DelayedCallBatch& batch, ScriptMethodHandle* driver)
{
    const size_t count = batch.count;
    MonoArray* enumerators = EnumeratorsFor(driver, GetScriptingManager().GetCommonClasses().iEnumerator, count);
    // Every record is written below.
    gSteps.resize(count);
    // The collector does not move objects nor track stores: the slots are written directly.
    MonoObject** slots = reinterpret_cast<MonoObject**>(mono_array_addr_with_size(enumerators, sizeof(MonoObject*), 0));
    gSlots = slots;
    StepRecord* records = gSteps.data();
    const DelayedCall* calls = batch.calls;
    for (size_t i = 0; i < count; ++i)
    {
        Coroutine* coroutine = static_cast<Coroutine*>(calls[i].userData);
        if (coroutine->owner == nullptr || coroutine->owner->GetInstanceID() != calls[i].objectId)
        {
            records[i] = StepRecord{ kNotStepped, 0.0f, nullptr };
            RunAlone(batch, i);
            continue;
        }
        records[i] = StepRecord{ kNotStepped, 0.0f, &coroutine->owner };
        slots[i] = coroutine->enumerator;
    }

    void* started = &batch.started;
    void* cancelled = batch.cancelled;
    void* steps = gSteps.data();
    int countArgument = static_cast<int>(count);
    void* arguments[] = { &started, &cancelled, &steps, enumerators, &countArgument };
    while (static_cast<size_t>(batch.started) < count)
    {
        const int32_t before = batch.started;
        MonoObject* exception = nullptr;
        ScriptingObject* value = mono_runtime_invoke(driver->method, nullptr, arguments, &exception);
        if (batch.started == before)
        {
            // The driver could not be entered (a mismatched engine assembly): the rest run alone.
            ScriptingLog(kLogModeError, 0, "The coroutine driver stepped nothing; coroutines continue one by one");
            if (exception != nullptr)
                ReportManagedException(exception, 0, "");
            SettleUpTo(static_cast<size_t>(batch.started));
            RunRemainingAlone(batch);
            break;
        }
        const size_t last = static_cast<size_t>(batch.started) - 1;
        const int32_t state = gSteps[last].state;
        if (exception != nullptr || state == kFinished || state == kYielded)
            FinishHandedBackStep(last, value, exception);
    }
    SettleUpTo(count);
    gSlots = nullptr;
}

void RunCoroutineBatch(DelayedCallBatch& batch)
{
    Coroutine::ReleaseCollectedRecords();
    ScriptMethodHandle* driver = GetScriptingManager().GetCommonClasses().coroutineStepBatch;
    gBatch = &batch;
    gSettled = 0;
    if (driver != nullptr)
        StepWithDriver(batch, driver);
    else
        RunRemainingAlone(batch);
    gBatch = nullptr;
}
}

void UseCoroutineBatches()
{
    SetDelayedCallBatchRunner(Coroutine::ContinueCoroutine, RunCoroutineBatch, SettleFinishedSteps);
}
