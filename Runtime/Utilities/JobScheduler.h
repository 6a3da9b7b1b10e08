#pragma once
// Runs small jobs on a fixed set of worker threads, organised in job groups: reserve a group for n
// jobs, submit them, then wait for the group; the waiting thread runs untaken jobs of its group
// itself, so a group always completes. Jobs must not wait for other groups. The scheduler times
// each job function's runs: a function whose recent jobs all took less than handing one to a
// worker costs runs inside SubmitJob, as without workers. A worker out of jobs watches for new
// ones a short while before it sleeps; the first sleeping worker woken for a group wakes the others.

#include <atomic>
#include <cstdint>

#include "Runtime/Utilities/LightweightLock.h"
#include "Runtime/Utilities/Semaphore.h"
#include "Runtime/Utilities/Thread.h"
#include "Runtime/Utilities/dynamic_array.h"

typedef int (*JobFunction)(void* userData);

struct Job
{
    JobFunction function;
    void* userData;
    int* result; // receives the function's return value, or null
};

struct JobGroup
{
    JobGroup() : pendingCount(-1), attachedWorkers(0), takenCount(0), submittedCount(0), inlineCount(0), jobs(kMemDynamicArray) {}

    // Each counter that different threads write has a cache line of its own: the submitter's
    // count, the takers' and the finishers' do not make one another's lines move between cores.
    // -1 free, 1 reserved, plus one per submitted and unfinished job.
    alignas(64) std::atomic<int32_t> pendingCount;
    int32_t attachedWorkers; // under the scheduler lock
    alignas(64) std::atomic<int32_t> takenCount;
    alignas(64) std::atomic<int32_t> submittedCount;
    int32_t inlineCount; // jobs run inside SubmitJob: they take room in the group all the same
    dynamic_array<Job> jobs;
    Semaphore doneSemaphore; // posted when the pending count reaches 0
};

class JobScheduler
{
public:
    // Starts workerCount threads named "TarnuWorker"; worker i gets the processor hint
    // firstProcessor + i (or -1 when firstProcessor is -1). Workers that cannot start are reported
    // and left out: the scheduler runs on those that did, or without workers.
    JobScheduler(int workerCount, int groupCount, int firstProcessor = -1);
    ~JobScheduler();
    JobScheduler(const JobScheduler&) = delete;
    JobScheduler& operator=(const JobScheduler&) = delete;

    // Reserves a group for at most jobCount jobs; -1 (logged) when every group is in use.
    int BeginGroup(int jobCount);
    // Without workers, or when the function's jobs are measured tiny, the job runs at once. False
    // (logged) for a bad group or a full group.
    bool SubmitJob(int group, JobFunction function, void* userData, int* result);
    // Runs the group's untaken jobs, waits for the rest and frees the group; returns the group's
    // pending count afterwards (-1), or 0 (logged) for a bad group.
    int WaitForGroup(int group);

    // count jobs are about to be submitted: wakes up to count sleeping workers, which watch for them
    // a short while, so that the wake-up's latency passes while the caller prepares the jobs. Without
    // such an announcement a worker out of jobs sleeps at once (watching after every group cost the
    // process's other work more than the wake-ups it spared).
    void ExpectJobs(int count);

    int GetWorkerCount() const { return m_WorkerCount; }
    // The calling thread's place among the threads that take a scheduler's jobs: 1 to the worker
    // count on a worker (its start order), 0 on any other thread. Stable for the thread's life, so
    // that work can be given the same thread frame after frame.
    static int CurrentThreadIndex();
    int GetGroupCount() const { return m_GroupCount; }

private:
    // A job function's longest recent run time (0: not timed yet); runCount paces the timing of
    // inline runs.
    struct JobCost
    {
        std::atomic<JobFunction> function{nullptr};
        std::atomic<uint32_t> longestNanoseconds{0};
        std::atomic<uint32_t> runCount{0};
    };
    static constexpr int kJobCostSlots = 32;

    static int WorkerLoop(void* scheduler);
    // Whether any group holds a submitted job no thread has taken yet (a racy look).
    bool HasUntakenJob() const;
    // While jobs are expected, watches for an untaken job (or the end of the scheduler) a short
    // while: true when one came.
    bool SpinForJob() const;
    // The function's slot (claimed on first use); null when every slot is taken.
    JobCost* CostOf(JobFunction function);
    // Runs the job, timing it when asked, and stores its result.
    static void RunJob(const Job& job, JobCost* cost, bool timed);
    int TryBeginGroup(int jobCount, bool requireUnattached);
    const Job* TakeJob(int group);
    void ExecuteJob(const Job& job, int group);
    const Job* FindJob(int& currentGroup);
    void WakeIdleWorkers(int count);
    // Wakes the sleeping workers another one claimed for waking.
    void PassWakes();
    bool IsValidGroup(int group) const { return group >= 0 && group < m_GroupCount; }

    JobGroup* m_Groups;
    int m_GroupCount;
    int m_WorkerCount;
    Thread* m_Workers;
    std::atomic<bool> m_Quit;
    LightweightLock m_Lock;
    Semaphore m_IdleSemaphore;
    Semaphore m_StartedSemaphore;
    std::atomic<int32_t> m_IdleWorkers;
    std::atomic<int32_t> m_WakesToPass;
    // Jobs announced by ExpectJobs and not submitted yet: only while some are, an idle worker
    // watches for them instead of sleeping at once.
    std::atomic<int32_t> m_ExpectedJobs;
    std::atomic<int32_t> m_FocusGroup;
    std::atomic<int32_t> m_StartedWorkers;
    JobCost m_Costs[kJobCostSlots];
};

// The global scheduler: min(processor count - 1, 128) workers and 4 groups.
void CreateJobScheduler();
JobScheduler& GetJobScheduler();
bool HasJobScheduler();
void DestroyJobScheduler();
