#pragma once
// Coroutines: managed enumerators the engine steps. Each step calls MoveNext, reads Current and
// decides from the yielded value when the next step runs: the next frame, after some seconds, in
// the fixed-step pass, at the end of the frame, when another coroutine or an asynchronous
// operation finishes, or when a download completes. A record belongs to one MonoBehaviour, which
// keeps it in its list. The record lives while its reference count (creation, running step, one
// per pending wait) is above zero or a managed TarnuEngine.Coroutine refers to it.
// Main thread only.

#include <cstdint>

#include "Runtime/Mono/MonoBehaviour.h"

class AsyncOperation;

// Run by the passes with bit 2, and never before the next frame.
constexpr int kCoroutineNextFrameModes = 2 | 8;

struct Coroutine : CoroutineListNode
{
    ScriptingObject* enumerator = nullptr;
    uint32_t enumeratorHandle = 0;
    ScriptMethodHandle* startMethod = nullptr;
    ScriptMethodHandle* moveNext = nullptr;
    ScriptMethodHandle* current = nullptr;
    MonoBehaviour* owner = nullptr;
    int refCount = 0;
    int referencedByManaged = 0;
    bool finished = false;
    Coroutine* waitingCoroutine = nullptr;
    Coroutine* awaitedCoroutine = nullptr;
    AsyncOperation* awaitedOperation = nullptr;
    // Finished while a managed TarnuEngine.Coroutine still refers to it: its place among the
    // records that wait for their handle's finalizer.
    Coroutine* previousAwaitingFinalizer = nullptr;
    Coroutine* nextAwaitingFinalizer = nullptr;

    // One step: MoveNext, then the yielded value decides the next.
    static void Run(Coroutine* coroutine);
    static bool InvokeMoveNext(Coroutine* coroutine, bool& moved);
    static void ProcessCoroutineCurrent(Coroutine* coroutine);
    static void HandleYieldValue(Coroutine* coroutine, ScriptingObject* value);
    // Adds the wait's reference and queues the continuation with the delayed calls.
    static void ScheduleContinuation(Coroutine* coroutine, float delay, int modes);
    // MoveNext returned false: the coroutine waiting for this one runs.
    static void ResumeWaitingCoroutine(Coroutine* coroutine);
    // Frees the records whose managed handles the finalizer thread released.
    static void ReleaseCollectedRecords();
    // The continuation of every wait (a DelayedCallback).
    static void ContinueCoroutine(Object* owner, void* userData);
    // The clean-up of every wait: drops one reference.
    static void CleanupCoroutine(void* userData);
    // The managed handle was collected.
    static void CleanupCoroutineGC(Coroutine* coroutine);
    // At the runtime's shutdown, after which no finalizer runs: frees the finished records still
    // waiting for their handle's finalizer; later records are freed as they finish and later
    // finalizer calls are ignored.
    static void ReleaseRecordsAwaitingFinalizers();
};

// Starts a coroutine over the enumerator, running its first step at once; null when it could not
// start or ended in that step.
Coroutine* CreateCoroutine(MonoBehaviour& behaviour, ScriptingObject* enumerator, ScriptMethodHandle* startMethod);
// A coroutine when the method returns IEnumerator (the result is its enumerator), else null.
Coroutine* StartCoroutineIfEnumerator(MonoBehaviour& behaviour, ScriptMethodHandle* method, ScriptingObject* result);
// The internal calls' forms: a managed TarnuEngine.Coroutine, or null.
ScriptingObject* StartCoroutineManaged(MonoBehaviour& behaviour, ScriptingObject* enumerator);
ScriptingObject* StartCoroutineByName(MonoBehaviour& behaviour, const char* name, ScriptingObject* argument);
ScriptingObject* CreateManagedCoroutine(Coroutine* coroutine);
