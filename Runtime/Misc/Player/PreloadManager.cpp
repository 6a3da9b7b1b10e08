/*
 * Runs queued operations one at a time on a loading thread and finishes them on the main thread.
 * An operation moves from m_Queue to m_Current, is published in m_Integrating if it needs the main
 * thread, and ends in m_Completed, from where its callback runs and the queue's reference is
 * dropped. LoadingStep drives the main thread side, and the waiting functions call it repeatedly,
 * because the loading thread may itself be waiting for an integration. m_QueueMutex guards the two
 * lists and m_Current, while m_PerformMutex is held for the whole run of an operation.
 */
#include "Runtime/Misc/Player/PreloadManager.h"

#include <cerrno>

#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Mono/MonoThreadAttach.h"
#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/WakeSignal.h"

namespace
{
constexpr size_t kLoadingThreadStackSize = 0x80000;
// The longest waits on the loading signal: each is cut short by the event it waits for.
constexpr double kIdleWaitSeconds = 0.1;
constexpr double kFinishAllWaitSeconds = 0.02;
constexpr double kBlockLoadingWaitSeconds = 0.004;
constexpr double kStopWaitSeconds = 0.01;
constexpr double kAbandonedWaitSleepSeconds = 0.001;

PreloadManager* gPreloadManager = nullptr;

// Call this straight after the failing call, before anything else can change errno.
void ReportSemaphoreFailure(const char* verb)
{
    LogErrorString(FormatString("Failed to %s a semaphore (errno:%d)\n", verb, errno));
}

// Integration budget in seconds by the loading thread's priority class.
float IntegrationBudget(int priorityClass)
{
    // LoadingStep starts the thread at kBelowNormalPriority, which gives 4 ms a step; a class not
    // listed gets the same.
    switch (priorityClass)
    {
    case kLowestPriority: return 0.002f;
    case kBelowNormalPriority: return 0.004f;
    case kNormalPriority: return 0.010f;
    case kHighestPriority: return 0.050f;
    default: return 0.004f;
    }
}
}

PreloadManager::PreloadManager()
    : m_SemaphoreValid(true), m_Current(nullptr), m_Integrating(nullptr), m_IntegrationsFinished(0), m_StopRequested(false),
      m_Domain(nullptr)
{
    m_Thread.SetName("TarnuPreload");
    // The count starts at 0, so the loading thread's first wait blocks until LoadingStep posts. If
    // creation fails, WaitForIntegration falls back to polling.
    if (sem_init(&m_IntegrationSemaphore, 0, 0) != 0)
    {
        m_SemaphoreValid = false;
        ReportSemaphoreFailure("open");
    }
}

PreloadManager::~PreloadManager()
{
    // The thread uses the semaphore and the mutexes, so it must have ended before they are
    // destroyed.
    Stop();
    if (m_SemaphoreValid && sem_destroy(&m_IntegrationSemaphore) != 0)
        ReportSemaphoreFailure("close");
}

void PreloadManager::Enqueue(PreloadManagerOperation& operation)
{
    RecursiveMutex::AutoLock lock(m_QueueMutex);
    // This reference is dropped in FinishCompletedOperations after the callback, or in Stop if the
    // operation never ran.
    operation.Retain();
    m_Queue.push_back(&operation);
    GetLoadingWakeSignal().Notify();
}

PreloadManagerOperation* PreloadManager::TakeNextOperation()
{
    if (m_Queue.empty())
        return nullptr;
    size_t best = 0;
    for (size_t i = 1; i < m_Queue.size(); ++i)
    {
        // The strict comparison lets the earliest of equals win: priorities 1, 3, 3 give index 1.
        if (m_Queue[i]->GetPriority() > m_Queue[best]->GetPriority())
            best = i;
    }
    PreloadManagerOperation* operation = m_Queue[best];
    m_Queue.erase(m_Queue.begin() + static_cast<std::ptrdiff_t>(best));
    return operation;
}

int PreloadManager::LoadingThreadEntry(void* manager)
{
    static_cast<PreloadManager*>(manager)->RunLoadingThread();
    return 0;
}

void PreloadManager::RunLoadingThread()
{
    // LoadingStep stored the domain before it started the thread; it is needed for this attachment
    // and then cleared.
    bool attached = m_Domain != nullptr && AttachCurrentThreadToScripting(m_Domain) != nullptr;
    m_Domain = nullptr;
    WakeSignal& signal = GetLoadingWakeSignal();
    while (!m_StopRequested.load())
    {
        // The generation is read before the queue is checked. An Enqueue that falls between the
        // check and the wait has then moved it on, and the wait returns at once instead of missing
        // the signal.
        uint64_t generation = signal.Generation();
        PreloadManagerOperation* operation;
        {
            RecursiveMutex::AutoLock lock(m_QueueMutex);
            operation = TakeNextOperation();
            // Set under the same lock as the removal, so HasPendingWork cannot find the operation
            // in neither place.
            m_Current = operation;
        }
        if (operation == nullptr)
        {
            signal.WaitPast(generation, kIdleWaitSeconds);
            continue;
        }

        // Held through the integration wait as well, so BlockLoading succeeds only between
        // operations.
        m_PerformMutex.Lock();
        operation->RunOnLoadingThread();
        if (operation->NeedsMainThreadFinish())
            WaitForIntegration(*operation);
        {
            RecursiveMutex::AutoLock lock(m_QueueMutex);
            m_Completed.push_back(operation);
            m_Current = nullptr;
        }
        m_PerformMutex.Unlock();
        signal.Notify();
    }
    if (attached)
        DetachCurrentThreadFromScripting();
    m_LoopEnded.store(true);
    signal.Notify();
}

void PreloadManager::WaitForIntegration(PreloadManagerOperation& operation)
{
    // Read before the operation is published; read later, it could already include this
    // integration, and the polling loop below would not end.
    unsigned finishedBefore = m_IntegrationsFinished.load();
    m_Integrating.store(&operation);
    GetLoadingWakeSignal().Notify();

    int result = -1;
    if (m_SemaphoreValid)
    {
        // A signal interrupting the wait is not a failure: wait again.
        do
            result = sem_wait(&m_IntegrationSemaphore);
        while (result != 0 && errno == EINTR);
    }
    if (result == 0)
        return;

    // Any other failure must not let this thread run on while the main thread may still be
    // integrating: withdraw the operation if the main thread has not taken it (it is then never
    // integrated), else wait for the main thread to finish it.
    ReportSemaphoreFailure("wait on");
    PreloadManagerOperation* expected = &operation;
    // Both threads claim the operation by swapping this pointer to null, and just one swap can
    // succeed. If this one fails, the main thread is already integrating and must be waited for.
    if (m_Integrating.compare_exchange_strong(expected, nullptr))
    {
        LogErrorString("Background loading operation abandoned: its integration could not be awaited");
        return;
    }
    while (m_IntegrationsFinished.load() == finishedBefore)
        SleepSeconds(kAbandonedWaitSleepSeconds);
}

void PreloadManager::LoadingStep(bool stopping)
{
    bool startThread;
    {
        RecursiveMutex::AutoLock lock(m_QueueMutex);
        // The thread is started on demand, and not while Stop is running, so the steps made by
        // Stop cannot revive it.
        startThread = !m_Thread.IsRunning() && !m_Queue.empty() && !m_StopRequested.load();
    }
    if (startThread)
    {
        // Joins a previous run that has ended before the thread object is used again.
        m_Thread.WaitForExit();
        m_Domain = IsScriptingRuntimeInitialized() ? mono_domain_get() : nullptr;
        // Must be cleared before Run, or Stop would take the flag of an earlier run for the end of
        // this one.
        m_LoopEnded.store(false);
        m_Thread.SetPriority(kBelowNormalPriority);
        if (!m_Thread.Run(LoadingThreadEntry, this, kLoadingThreadStackSize))
            AbandonQueuedOperations();
    }

    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    hooks.IntegratePendingTextureUploads();
    if (hooks.HasProceduralMaterialSystem() && hooks.HasPendingProceduralMaterials())
        hooks.UpdateProceduralMaterials(stopping);

    if (PersistentManager* persistentManager = PersistentManagerInstance())
        persistentManager->IntegrateLoadedObjects(IntegrationBudget(m_Thread.GetPriority()));

    PreloadManagerOperation* integrating = m_Integrating.load();
    // While activation is not allowed the operation stays published and the loading thread stays
    // blocked, so the operations queued behind it wait too.
    if (integrating != nullptr && integrating->IsActivationAllowed()
        && m_Integrating.compare_exchange_strong(integrating, nullptr))
    {
        integrating->FinishOnMainThread();
        // Counted before the post, for a loading thread that polls the counter instead of the
        // semaphore.
        m_IntegrationsFinished.fetch_add(1);
        if (m_SemaphoreValid && sem_post(&m_IntegrationSemaphore) != 0)
            ReportSemaphoreFailure("post to");
    }
    FinishCompletedOperations();
}

void PreloadManager::AbandonQueuedOperations()
{
    size_t count;
    {
        RecursiveMutex::AutoLock lock(m_QueueMutex);
        count = m_Queue.size();
        for (PreloadManagerOperation* operation : m_Queue)
        {
            operation->Abandon();
            // The step that failed to start the thread goes on to FinishCompletedOperations, so
            // the callbacks still run in that step.
            m_Completed.push_back(operation);
        }
        m_Queue.clear();
    }
    LogErrorString(FormatString("The loading thread could not start: %zu background loads failed", count));
}

void PreloadManager::FinishCompletedOperations()
{
    std::vector<PreloadManagerOperation*> completed;
    {
        RecursiveMutex::AutoLock lock(m_QueueMutex);
        // The list is swapped out so that callbacks run without the lock; they may queue new
        // operations without disturbing this loop.
        completed.swap(m_Completed);
    }
    for (PreloadManagerOperation* operation : completed)
    {
        operation->InvokeCompletionCallback();
        operation->Release();
    }
}

void PreloadManager::FrameStep()
{
    bool mustFinish = false;
    {
        RecursiveMutex::AutoLock lock(m_QueueMutex);
        for (PreloadManagerOperation* operation : m_Queue)
            mustFinish = mustFinish || operation->MustFinishNextFrame();
        if (m_Current != nullptr)
            mustFinish = mustFinish || m_Current->MustFinishNextFrame();
    }
    // One such operation makes the whole queue finish in this frame, including loads that could
    // have waited.
    if (mustFinish)
        FinishAllOperations();
    else
        LoadingStep(false);
}

void PreloadManager::FinishAllOperations()
{
    WakeSignal& signal = GetLoadingWakeSignal();
    while (HasPendingWork())
    {
        uint64_t generation = signal.Generation();
        LoadingStep(false);
        PersistentManager* persistentManager = PersistentManagerInstance();
        // With activations pending the work lies with this thread, so it steps again without
        // waiting.
        if (persistentManager == nullptr || !persistentManager->HasPendingActivations())
            signal.WaitPast(generation, kFinishAllWaitSeconds);
    }
    // The last operation's completion is handed over after its thread step ends.
    FinishCompletedOperations();
}

bool PreloadManager::HasPendingWork()
{
    // Covers the moment when m_Current is already cleared but the loading thread has not yet left
    // its step. A lock held by the caller itself does not count as work.
    if (m_PerformMutex.IsLockedByOtherThread())
        return true;
    RecursiveMutex::AutoLock lock(m_QueueMutex);
    return m_Current != nullptr || !m_Queue.empty();
}

void PreloadManager::BlockLoading()
{
    WakeSignal& signal = GetLoadingWakeSignal();
    for (uint64_t generation = signal.Generation(); !m_PerformMutex.TryLock(); generation = signal.Generation())
    {
        // A plain Lock could deadlock here: the holder may be waiting for an integration that this
        // thread has to perform.
        LoadingStep(false);
        signal.WaitPast(generation, kBlockLoadingWaitSeconds);
    }
}

void PreloadManager::UnblockLoading()
{
    // Call this on the thread that called BlockLoading, and before it calls FinishAllOperations or
    // Stop, since both wait for operations that cannot run while the mutex is held.
    m_PerformMutex.Unlock();
}

void PreloadManager::Stop()
{
    m_StopRequested.store(true);
    WakeSignal& signal = GetLoadingWakeSignal();
    signal.Notify();
    for (uint64_t generation = signal.Generation(); m_Thread.IsRunning() && !m_LoopEnded.load(); generation = signal.Generation())
    {
        // The operation already running is carried to its end, which may need the main thread;
        // those still queued are dropped below.
        LoadingStep(true);
        signal.WaitPast(generation, kStopWaitSeconds);
    }
    m_Thread.WaitForExit();
    FinishCompletedOperations();

    std::vector<PreloadManagerOperation*> dropped;
    {
        RecursiveMutex::AutoLock lock(m_QueueMutex);
        dropped.swap(m_Queue);
        m_Completed.clear();
    }
    for (PreloadManagerOperation* operation : dropped)
    {
        operation->CancelCompletionCallback();
        operation->Release();
    }
    m_Domain = nullptr;
    // Cleared so that the manager can be used again: the next queued operation starts a new
    // thread.
    m_StopRequested.store(false);
}

PreloadManager* PreloadManagerInstance()
{
    // The check takes no lock, so the first use must not come from two threads at once.
    if (gPreloadManager == nullptr)
        gPreloadManager = new PreloadManager();
    return gPreloadManager;
}

PreloadManager& GetPreloadManager()
{
    return *PreloadManagerInstance();
}

bool HasPreloadManager()
{
    return gPreloadManager != nullptr;
}

void StopPreloadManager()
{
    if (gPreloadManager != nullptr)
        gPreloadManager->Stop();
}

void DestroyPreloadManager()
{
    delete gPreloadManager;
    // Cleared so that a later GetPreloadManager creates a new manager instead of returning the
    // deleted one.
    gPreloadManager = nullptr;
}
