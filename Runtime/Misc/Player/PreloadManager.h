#pragma once
// Background loading. The preload manager owns one thread, "TarnuPreload", which performs the
// file-reading half of each queued operation (highest priority first, ties in queue order) and
// hands the other half to the main thread, which integrates it from the frame loop within a time
// budget set by the thread's priority class. The loading thread waits on a semaphore while the
// main thread integrates; both otherwise wait on the loading wake signal, never on a fixed sleep. Operations are reference counted: the queue holds one reference from
// Enqueue until the completion callbacks have run.

#include <semaphore.h>

#include <atomic>
#include <vector>

#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Scripting/ScriptingTypes.h"
#include "Runtime/Utilities/Mutex.h"
#include "Runtime/Utilities/Thread.h"

class PreloadManagerOperation : public AsyncOperation
{
public:
    bool IsDone() override { return m_Done.load(); }
    float GetProgress() override { return m_Progress.load(); }
    int GetPriority() override { return m_Priority.load(); }
    void SetPriority(int priority) override { m_Priority.store(priority); }

    // The file-reading half, on the loading thread.
    virtual void RunOnLoadingThread() = 0;
    // The integrating half, on the main thread (only when NeedsMainThreadFinish).
    virtual void FinishOnMainThread() = 0;
    virtual bool NeedsMainThreadFinish() = 0;
    // The load must be over in the frame that sees it queued.
    virtual bool MustFinishNextFrame() = 0;
    // The loading thread could not start: the operation ends without running.
    virtual void Abandon()
    {
        m_Progress.store(1.0f);
        m_Done.store(true);
    }

protected:
    std::atomic<int> m_Priority{0};
    std::atomic<bool> m_Done{false};
    std::atomic<float> m_Progress{0.0f};
};

class PreloadManager
{
public:
    PreloadManager();
    ~PreloadManager();
    PreloadManager(const PreloadManager&) = delete;
    PreloadManager& operator=(const PreloadManager&) = delete;

    // Takes a reference and queues the operation.
    void Enqueue(PreloadManagerOperation& operation);
    // Once per frame: everything when a queued (or running) operation must finish this frame,
    // else one budgeted loading step.
    void FrameStep();
    // Main thread: starts the thread when work waits, integrates within the budget, finishes the
    // operation waiting for integration when its activation is allowed, runs completions.
    void LoadingStep(bool stopping);
    // Steps until no work is left.
    void FinishAllOperations();
    bool HasPendingWork();
    // Keeps the loading thread from starting its next operation until UnblockLoading.
    void BlockLoading();
    void UnblockLoading();
    int GetThreadPriority() const { return m_Thread.GetPriority(); }
    void SetThreadPriority(int priorityClass) { m_Thread.SetPriority(priorityClass); }
    // Ends the loading thread; operations still queued are dropped (only their clean-ups run).
    void Stop();

private:
    static int LoadingThreadEntry(void* manager);
    void RunLoadingThread();
    // The loading thread's wait for the integration of the current operation.
    void WaitForIntegration(PreloadManagerOperation& operation);
    void FinishCompletedOperations();
    // Every queued operation abandoned and handed to the completions, the failure logged.
    void AbandonQueuedOperations();
    // Under the queue mutex: the queued operation to run next, removed from the queue.
    PreloadManagerOperation* TakeNextOperation();

    Thread m_Thread;
    sem_t m_IntegrationSemaphore;
    bool m_SemaphoreValid;
    RecursiveMutex m_QueueMutex;
    RecursiveMutex m_PerformMutex;
    std::vector<PreloadManagerOperation*> m_Queue;
    std::vector<PreloadManagerOperation*> m_Completed;
    PreloadManagerOperation* m_Current;
    std::atomic<PreloadManagerOperation*> m_Integrating;
    // Counts the integrations the main thread has finished.
    std::atomic<unsigned> m_IntegrationsFinished;
    std::atomic<bool> m_StopRequested;
    // Set by the loading thread as it leaves its loop, so that Stop joins it at once.
    std::atomic<bool> m_LoopEnded{false};
    MonoDomain* m_Domain;
};

// Created on first use.
PreloadManager* PreloadManagerInstance();
PreloadManager& GetPreloadManager();
bool HasPreloadManager();
// Stops the manager when it exists (quit).
void StopPreloadManager();
// Stops and deletes the manager (shutdown).
void DestroyPreloadManager();
