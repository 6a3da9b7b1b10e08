/*
 * Steps managed enumerators as coroutines. CreateCoroutine makes the record and runs the first
 * step; Run calls MoveNext, and the value from get_Current decides in HandleYieldValue what brings
 * about the next Run: a delayed call, another coroutine, a download or an asynchronous operation.
 * Each pending wait holds one reference on the record, given back through CleanupCoroutine, and
 * the last one to go finishes the coroutine. A finished record that a managed handle still points
 * to stays until CleanupCoroutineGC is called for it. Records are deleted on the main thread;
 * other threads only queue them.
 */
#include "Runtime/Mono/Coroutine.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Mono/CoroutineBatch.h"
#include "Runtime/Mono/MonoBehaviourCalls.h"
#include "Runtime/Mono/ScriptBehaviourHooks.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
constexpr int kNextFrameModes = kCoroutineNextFrameModes;
static_assert(kNextFrameModes == (kRunDynamicFrameRate | kWaitForNextFrame), "a coroutine waits for the next frame's passes");

int OwnerInstanceID(const Coroutine* coroutine) { return coroutine->owner != nullptr ? coroutine->owner->GetInstanceID() : 0; }

const CommonScriptingClasses& Common() { return GetScriptingManager().GetCommonClasses(); }

// A null common class matches nothing, so its branch in HandleYieldValue is passed over.
bool Is(ScriptingClass* klass, ScriptingClass* common) { return common != nullptr && ScriptingClassIsSubclassOf(klass, common); }


float WaitForSecondsValue(ScriptingObject* value)
{
    MonoClassField* field = mono_class_get_field_from_name(mono_object_get_class(value), "m_Seconds");
    float seconds = 0.0f;
    if (field != nullptr)
        mono_field_get_value(value, field, &seconds);
    return seconds;
}

// Operations a coroutine waits for: each can be yielded by one coroutine at a time.
std::set<AsyncOperation*>& OperationsAwaited()
{
    static std::set<AsyncOperation*> operations;
    return operations;
}

// An operation may be waited for from inside its own completion: the retain taken for the wait
// is given back from the next delayed-call pass, never from inside that completion.
void ReleaseOperationCleanup(void* operation) { static_cast<AsyncOperation*>(operation)->Release(); }
void NoDelayedCall(Object*, void*) {}

void ForgetAwaitedOperation(Coroutine* coroutine)
{
    // The record's pointer and the set entry go first, so the operation can be yielded again at
    // once. The reference from Retain travels as the user data of a delayed call that does nothing
    // itself and exists for its cleanup; several modes are given so that it need not wait for one
    // particular pass.
    AsyncOperation* operation = coroutine->awaitedOperation;
    coroutine->awaitedOperation = nullptr;
    OperationsAwaited().erase(operation);
    GetDelayedCallManager().Schedule(NoDelayedCall, nullptr, 0.0f, operation, 0.0f, ReleaseOperationCleanup,
                                     kRunAfterFixedStep | kRunDynamicFrameRate | kRunStartOfFrame | kEndOfFrame);
}

// Stops waiting: the operation no longer calls back.
void ReleaseAwaitedOperation(Coroutine* coroutine)
{
    if (coroutine->awaitedOperation == nullptr)
        return;
    coroutine->awaitedOperation->SetCompletionCallback(nullptr, nullptr, nullptr, 0);
    ForgetAwaitedOperation(coroutine);
}

// The operation's completion: it drops the wait's reference itself afterwards.
void ContinueAfterOperation(Object* owner, void* userData)
{
    Coroutine* coroutine = static_cast<Coroutine*>(userData);
    // Forgotten before the step, because the step may yield another operation, which needs the
    // awaitedOperation field, or may finish the coroutine, whose cleanup would otherwise clear the
    // callback of an operation that is still completing.
    if (coroutine->awaitedOperation != nullptr)
        ForgetAwaitedOperation(coroutine);
    Coroutine::ContinueCoroutine(owner, userData);
}

// Managed handles are collected on the runtime's finalizer thread; their records are released on
// the main thread, which owns every coroutine.
std::mutex gPendingReleasesMutex;
std::vector<Coroutine*> gPendingReleases;
// Set under the mutex when the list gains an entry: every coroutine step looks, few find any.
std::atomic<bool> gHasPendingReleases{false};
// Set under the mutex at the runtime's shutdown: no record waits for a finalizer any more.
std::atomic<bool> gRecordsReleased{false};

// The finished records that only their managed handle holds, until its finalizer (main thread).
Coroutine* gAwaitingFinalizer = nullptr;

void AwaitFinalizer(Coroutine* coroutine)
{
    coroutine->previousAwaitingFinalizer = nullptr;
    coroutine->nextAwaitingFinalizer = gAwaitingFinalizer;
    if (gAwaitingFinalizer != nullptr)
        gAwaitingFinalizer->previousAwaitingFinalizer = coroutine;
    gAwaitingFinalizer = coroutine;
}

void StopAwaitingFinalizer(Coroutine* coroutine)
{
    if (coroutine->previousAwaitingFinalizer != nullptr)
        coroutine->previousAwaitingFinalizer->nextAwaitingFinalizer = coroutine->nextAwaitingFinalizer;
    else if (gAwaitingFinalizer == coroutine)
        gAwaitingFinalizer = coroutine->nextAwaitingFinalizer;
    if (coroutine->nextAwaitingFinalizer != nullptr)
        coroutine->nextAwaitingFinalizer->previousAwaitingFinalizer = coroutine->previousAwaitingFinalizer;
    coroutine->previousAwaitingFinalizer = coroutine->nextAwaitingFinalizer = nullptr;
}
}

void Coroutine::ReleaseCollectedRecords()
{
    if (!gHasPendingReleases.load(std::memory_order_acquire))
        return;
    // Cleared before the list is taken: an entry added in between sets the flag again and costs at
    // most one look at an empty list. Cleared after the swap, the flag could hide a new entry
    // until the next one arrived.
    gHasPendingReleases.store(false, std::memory_order_relaxed);
    std::vector<Coroutine*> pending;
    {
        std::lock_guard<std::mutex> lock(gPendingReleasesMutex);
        pending.swap(gPendingReleases);
    }
    for (Coroutine* coroutine : pending)
        Coroutine::CleanupCoroutineGC(coroutine);
}

void Coroutine::ReleaseRecordsAwaitingFinalizers()
{
    ReleaseCollectedRecords();
    {
        // Flag and list change under one lock, so a finalizer on another thread either queued its
        // record before this, and the entry is dropped, or sees the flag and queues nothing. A
        // finished record among the dropped entries is still in the awaiting list, so the loop
        // below deletes it, and only once.
        std::lock_guard<std::mutex> lock(gPendingReleasesMutex);
        gRecordsReleased.store(true);
        gPendingReleases.clear();
    }
    while (Coroutine* coroutine = gAwaitingFinalizer)
    {
        StopAwaitingFinalizer(coroutine);
        delete coroutine;
    }
}

namespace
{

ScriptingObject* InvokeOnEnumerator(Coroutine* coroutine, ScriptMethodHandle* method, ScriptingException** exception)
{
    ScriptingInvocationNoArgs invocation(method);
    invocation.target = coroutine->enumerator;
    invocation.logException = false;
    return invocation.Invoke(exception);
}
}

bool Coroutine::InvokeMoveNext(Coroutine* coroutine, bool& moved)
{
    // Taken before the call: the managed code can stop the coroutine, which clears owner, and the
    // report still needs an ID.
    const int ownerID = OwnerInstanceID(coroutine);
    ScriptingInvocationNoArgs invocation(coroutine->moveNext);
    invocation.target = coroutine->enumerator;
    invocation.logException = false;
    ScriptingException* exception = nullptr;
    moved = invocation.RunReturningBool(&exception);
    if (exception != nullptr)
    {
        ReportManagedException(reinterpret_cast<ScriptingObject*>(exception), ownerID, "");
        return false;
    }
    return true;
}

void Coroutine::Run(Coroutine* coroutine)
{
    // This reference keeps the record alive while MoveNext runs managed code that may stop this
    // very coroutine.
    ++coroutine->refCount;
    bool moved = false;
    const bool stepped = InvokeMoveNext(coroutine, moved);
    // Read before the cleanup, after which the record may be gone. A count of 1 means that only
    // Run's own reference was left, so the record must not be touched again. A managed exception
    // ends the step here too: nothing is scheduled and a waiting coroutine is not resumed.
    const int count = coroutine->refCount;
    CleanupCoroutine(coroutine);
    if (count == 1 || !stepped)
        return;
    if (moved)
    {
        if (coroutine->owner != nullptr)
            ProcessCoroutineCurrent(coroutine);
        return;
    }
    ResumeWaitingCoroutine(coroutine);
}

// Without a delayed-call manager nothing can wait: the coroutine ends.
void Coroutine::ScheduleContinuation(Coroutine* coroutine, float delay, int modes)
{
    if (DelayedCallManagerInstance() == nullptr)
        return;
    ++coroutine->refCount;
    GetDelayedCallManager().Schedule(ContinueCoroutine, coroutine->owner, delay, coroutine, 0.0f, CleanupCoroutine, modes);
}

void Coroutine::ResumeWaitingCoroutine(Coroutine* coroutine)
{
    if (Coroutine* waiting = coroutine->waitingCoroutine)
    {
        // Both links are cut first, so no cleanup can follow them again while the waiter runs. The
        // CleanupCoroutine at the end gives back the reference that the waiter took in
        // HandleYieldValue; a new wait has taken its own by then.
        coroutine->waitingCoroutine = nullptr;
        waiting->awaitedCoroutine = nullptr;
        if (waiting->owner != nullptr)
            Run(waiting);
        CleanupCoroutine(waiting);
    }
}

void Coroutine::ProcessCoroutineCurrent(Coroutine* coroutine)
{
    const int ownerID = OwnerInstanceID(coroutine);
    ScriptingException* exception = nullptr;
    ScriptingObject* value = InvokeOnEnumerator(coroutine, coroutine->current, &exception);
    if (exception != nullptr)
    {
        ReportManagedException(reinterpret_cast<ScriptingObject*>(exception), ownerID, "");
        return;
    }
    // get_Current may have destroyed the owner, which stops its coroutines.
    if (coroutine->owner == nullptr)
        return;
    if (value == nullptr)
        ScheduleContinuation(coroutine, 0.0f, kNextFrameModes);
    else
        HandleYieldValue(coroutine, value);
}

void Coroutine::HandleYieldValue(Coroutine* coroutine, ScriptingObject* value)
{
    const CommonScriptingClasses& common = Common();
    ScriptingClass* klass = mono_object_get_class(value);
    if (Is(klass, common.waitForSeconds))
        return ScheduleContinuation(coroutine, WaitForSecondsValue(value), kNextFrameModes);
    if (Is(klass, common.waitForFixedUpdate))
        return ScheduleContinuation(coroutine, 0.0f, kRunAfterFixedStep);
    if (Is(klass, common.waitForEndOfFrame))
        return ScheduleContinuation(coroutine, 0.0f, kEndOfFrame);
    if (Is(klass, common.coroutine))
    {
        Coroutine* awaited = static_cast<Coroutine*>(ScriptingObjectNativeRecord(value));
        if (awaited == nullptr)
            return ScheduleContinuation(coroutine, 0.0f, kNextFrameModes);
        if (awaited->finished)
            return ContinueCoroutine(coroutine->owner, coroutine);
        // There is room for one waiter. A second one takes no reference and schedules nothing, so
        // it ends when the references held for its current step are dropped.
        if (awaited->waitingCoroutine != nullptr)
        {
            ScriptingLog(kLogModeLog, OwnerInstanceID(coroutine),
                         "Another coroutine is already waiting for this coroutine!\nCurrently only one coroutine can wait for another coroutine!");
            return;
        }
        ++coroutine->refCount;
        awaited->waitingCoroutine = coroutine;
        coroutine->awaitedCoroutine = awaited;
        return;
    }
    if (Is(klass, common.www))
    {
        // Counted before the hook is asked, since the hook receives CleanupCoroutine to give the
        // reference back. If it declines, a plain decrement restores the count without finishing
        // the record in the middle of its step.
        ++coroutine->refCount;
        if (!GetScriptBehaviourHooks().WaitForDownload(value, ContinueCoroutine, coroutine->owner, coroutine, CleanupCoroutine))
            --coroutine->refCount;
        return;
    }
    if (Is(klass, common.asyncOperation))
    {
        if (AsyncOperation* operation = static_cast<AsyncOperation*>(ScriptingObjectNativeRecord(value)))
        {
            if (operation->IsDone())
                return ScheduleContinuation(coroutine, 0.0f, kNextFrameModes);
            if (OperationsAwaited().count(operation) != 0)
            {
                ScriptingLog(kLogModeError, OwnerInstanceID(coroutine),
                             "This asynchronous operation is already being yielded from another coroutine. An asynchronous operation can only be yielded once.");
                return ScheduleContinuation(coroutine, 0.0f, kNextFrameModes);
            }
            ++coroutine->refCount;
            operation->SetCompletionCallback(ContinueAfterOperation, CleanupCoroutine, coroutine, OwnerInstanceID(coroutine));
            operation->Retain();
            coroutine->awaitedOperation = operation;
            OperationsAwaited().insert(operation);
            return;
        }
    }
    // Any other value, and an operation object without a native record, waits for the next frame:
    // yielding a boxed 5 does the same as yielding null.
    ScheduleContinuation(coroutine, 0.0f, kNextFrameModes);
}

void Coroutine::ContinueCoroutine(Object* owner, void* userData)
{
    Coroutine::ReleaseCollectedRecords();
    Coroutine* coroutine = static_cast<Coroutine*>(userData);
    // The owner given when the wait began must still be the record's owner. StopAllCoroutines sets
    // the record's to null, so a late call runs no managed code and only logs.
    if (owner != nullptr && owner == coroutine->owner)
        Run(coroutine);
    else
        ScriptingLog(kLogModeError, 0, "Coroutine continue failure");
}

void Coroutine::CleanupCoroutine(void* userData)
{
    Coroutine* coroutine = static_cast<Coroutine*>(userData);
    if (--coroutine->refCount > 0)
        return;
    coroutine->finished = true;
    // A waiter still linked here was not resumed by ResumeWaitingCoroutine, as when this coroutine
    // was stopped or threw. Its reference is dropped without a step, so unless something else
    // holds it, it ends too, and so on along a chain of waiters.
    if (Coroutine* waiting = coroutine->waitingCoroutine)
    {
        coroutine->waitingCoroutine = nullptr;
        waiting->awaitedCoroutine = nullptr;
        CleanupCoroutine(waiting);
    }
    if (Coroutine* awaited = coroutine->awaitedCoroutine)
    {
        awaited->waitingCoroutine = nullptr;
        coroutine->awaitedCoroutine = nullptr;
    }
    coroutine->Unlink();
    ReleaseAwaitedOperation(coroutine);
    if (coroutine->enumeratorHandle != 0)
        ScriptingGCHandleFree(coroutine->enumeratorHandle);
    coroutine->enumeratorHandle = 0;
    coroutine->enumerator = nullptr;
    // A managed object may still hold the record's address, so the record is kept, marked
    // finished, for a later yield of that object to read. Once gRecordsReleased is set no
    // finalizer is waited for.
    if (!coroutine->referencedByManaged || gRecordsReleased.load())
        delete coroutine;
    else
        AwaitFinalizer(coroutine);
}

void Coroutine::CleanupCoroutineGC(Coroutine* coroutine)
{
    // Off the main thread the record is not read at all: only its address is queued, and
    // ReleaseCollectedRecords calls this method again from the main thread. The flag is tested
    // under the lock that guards its setting, so nothing is queued after the shutdown's release.
    if (!IsMainThread())
    {
        std::lock_guard<std::mutex> lock(gPendingReleasesMutex);
        if (gRecordsReleased.load())
            return;
        gPendingReleases.push_back(coroutine);
        gHasPendingReleases.store(true, std::memory_order_release);
        return;
    }
    // After the shutdown's release the record may be gone: it is not looked at.
    if (gRecordsReleased.load() || !coroutine->referencedByManaged)
        return;
    // The coroutine is still running or waiting: only the managed claim is dropped, and
    // CleanupCoroutine deletes the record when the count reaches 0.
    if (coroutine->refCount != 0)
    {
        coroutine->referencedByManaged = 0;
        return;
    }
    if (coroutine->IsInList())
    {
        ScriptingLog(kLogModeError, 0, "coroutine->IsInList()");
        coroutine->Unlink();
    }
    StopAwaitingFinalizer(coroutine);
    delete coroutine;
}

Coroutine* CreateCoroutine(MonoBehaviour& behaviour, ScriptingObject* enumerator, ScriptMethodHandle* startMethod)
{
    // The static's initialiser calls UseCoroutineBatches once, at the first coroutine; the comma
    // expression gives the variable a value to hold.
    static const bool batched = (UseCoroutineBatches(), true);
    (void)batched;
    Coroutine::ReleaseCollectedRecords();
    ScriptingManager& manager = GetScriptingManager();
    const CommonScriptingClasses& common = manager.GetCommonClasses();
    ScriptMethodHandle* moveNext = common.iEnumeratorMoveNext != nullptr
        ? ScriptingObjectGetVirtualMethod(enumerator, common.iEnumeratorMoveNext, manager.GetScriptingMethodCache()) : nullptr;
    ScriptMethodHandle* current = common.iEnumeratorCurrent != nullptr
        ? ScriptingObjectGetVirtualMethod(enumerator, common.iEnumeratorCurrent, manager.GetScriptingMethodCache()) : nullptr;
    if (moveNext == nullptr || current == nullptr)
    {
        if (startMethod != nullptr)
            ScriptingLog(kLogModeLog, behaviour.GetInstanceID(), "Coroutine '%s' couldn't be started!", ScriptMethodGetName(startMethod));
        else
            ScriptingLog(kLogModeLog, behaviour.GetInstanceID(), "Coroutine couldn't be started!");
        return nullptr;
    }
    Coroutine* coroutine = new Coroutine();
    coroutine->enumerator = enumerator;
    // The pointer in the native record does not keep the enumerator from being collected; the
    // handle does, until CleanupCoroutine frees it.
    coroutine->enumeratorHandle = ScriptingGCHandleNew(enumerator);
    coroutine->startMethod = startMethod;
    coroutine->moveNext = moveNext;
    coroutine->current = current;
    coroutine->owner = &behaviour;
    coroutine->refCount = 1;
    // The list is circular, so the place before its head is the end, and new coroutines go behind
    // the older ones.
    coroutine->InsertBefore(behaviour.GetCoroutineList());

    Coroutine::Run(coroutine);
    // Read before the creation reference is given up. If the first step yields null, the count
    // goes from 1 to 2 in Run, back to 1, then to 2 for the delayed call, and the record is
    // returned. If MoveNext returns false it is 1 here, the cleanup deletes the record, and the
    // caller gets null instead of a dead pointer.
    const int count = coroutine->refCount;
    Coroutine::CleanupCoroutine(coroutine);
    return count < 2 ? nullptr : coroutine;
}

Coroutine* StartCoroutineIfEnumerator(MonoBehaviour& behaviour, ScriptMethodHandle* method, ScriptingObject* result)
{
    // The declared return type has to be exactly the enumerator class: a method declared to return
    // another type, even one that implements it, starts no coroutine.
    ScriptingClass* enumeratorClass = Common().iEnumerator;
    if (enumeratorClass == nullptr || ScriptMethodReturnClass(method) != enumeratorClass)
        return nullptr;
    return CreateCoroutine(behaviour, result, method);
}

ScriptingObject* CreateManagedCoroutine(Coroutine* coroutine)
{
    ScriptingClass* klass = Common().coroutine;
    if (coroutine == nullptr || klass == nullptr)
        return nullptr;
    const int offset = ScriptingFirstFieldOffset(klass);
    ScriptingObject* managed = offset >= 0 ? ScriptingObjectNew(klass) : nullptr;
    if (managed == nullptr)
        return nullptr;
    // Set only once the object exists, so a failed creation leaves the record to its reference
    // count alone. From here on CleanupCoroutine no longer deletes it at the last reference but
    // leaves it for the finalizer.
    coroutine->referencedByManaged = 1;
    *reinterpret_cast<Coroutine**>(reinterpret_cast<char*>(managed) + offset) = coroutine;
    return managed;
}

ScriptingObject* StartCoroutineManaged(MonoBehaviour& behaviour, ScriptingObject* enumerator)
{
    Tarnu::GameObject* gameObject = behaviour.GetGameObject();
    if (gameObject == nullptr || !gameObject->IsActiveInHierarchy())
    {
        ScriptingLog(kLogModeError, behaviour.GetInstanceID(), "Coroutine couldn't be started because the the game object '%s' is inactive!", behaviour.GetName());
        return nullptr;
    }
    // The result is also null when the coroutine finished within its first step, so null alone
    // does not mean that the start failed.
    return CreateManagedCoroutine(CreateCoroutine(behaviour, enumerator, nullptr));
}

ScriptingObject* StartCoroutineByName(MonoBehaviour& behaviour, const char* name, ScriptingObject* argument)
{
    Tarnu::GameObject* gameObject = behaviour.GetGameObject();
    if (gameObject == nullptr || !gameObject->IsActiveInHierarchy())
    {
        ScriptingLog(kLogModeError, behaviour.GetInstanceID(), "Coroutine '%s' couldn't be started because the the game object '%s' is inactive!", name,
                     behaviour.GetName());
        return nullptr;
    }
    ScriptMethodHandle* method = behaviour.FindMethod(name);
    if (method == nullptr)
    {
        ScriptingLog(kLogModeError, behaviour.GetInstanceID(), "Coroutine '%s' couldn't be started!", name);
        return nullptr;
    }
    return CreateManagedCoroutine(behaviour.InvokeMethodOrCoroutine(method, argument));
}

namespace
{
bool StartedByMethodNamed(void* userData, void* name)
{
    const Coroutine* coroutine = static_cast<const Coroutine*>(userData);
    // Coroutines started directly from an enumerator have no start method, so no name matches
    // them.
    return coroutine->startMethod != nullptr && std::strcmp(ScriptMethodGetName(coroutine->startMethod), static_cast<const char*>(name)) == 0;
}
}

void MonoBehaviour::StopCoroutineByName(const char* name)
{
    GetDelayedCallManager().CancelMatching(this, Coroutine::ContinueCoroutine, StartedByMethodNamed, const_cast<char*>(name));
}

void MonoBehaviour::StopAllCoroutines()
{
    if (m_Coroutines.next == &m_Coroutines || m_Coroutines.next == nullptr)
        return;
    DelayedCallManager& delayedCalls = GetDelayedCallManager();
    void* downloadPoll = GetScriptBehaviourHooks().DownloadWaitPollCallback();
    delayedCalls.CancelByCallbacks(this, Coroutine::ContinueCoroutine,
                                   downloadPoll != nullptr ? reinterpret_cast<DelayedCallback*>(downloadPoll) : Coroutine::ContinueCoroutine);
    // Still listed are coroutines that no cancelled call has ended, such as those waiting for a
    // coroutine or an operation, or one whose step is calling this method. The head is read again
    // each turn because a cleanup can unlink further records, for example a waiter on the
    // coroutine just stopped.
    while (m_Coroutines.next != &m_Coroutines)
    {
        Coroutine* coroutine = static_cast<Coroutine*>(m_Coroutines.next);
        coroutine->Unlink();
        // Tells a Run in progress that its coroutine was stopped. Such a coroutine is in neither
        // wait below, so no reference is dropped for it here; Run gives back its own.
        coroutine->owner = nullptr;
        if (Coroutine* awaited = coroutine->awaitedCoroutine)
        {
            // With the link cut, the awaited coroutine can no longer give back the waiter's
            // reference, so it is dropped here.
            awaited->waitingCoroutine = nullptr;
            coroutine->awaitedCoroutine = nullptr;
            Coroutine::CleanupCoroutine(coroutine);
        }
        else if (coroutine->awaitedOperation != nullptr)
        {
            // The operation must not call back into a stopped coroutine.
            ReleaseAwaitedOperation(coroutine);
            Coroutine::CleanupCoroutine(coroutine);
        }
    }
}
