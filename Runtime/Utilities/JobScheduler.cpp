#include "Runtime/Utilities/JobScheduler.h"

#include <sched.h>

#include <algorithm>
#include <chrono>

#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/ProcessorCount.h"

namespace
{
const int kJobArrayGranularity = 256;
const int kGlobalGroupCount = 4;
const int kMaximumGlobalWorkers = 128;
const int kWaitSpinMicroseconds = 50;
// A worker out of jobs, while jobs are announced, watches for them this long before it sleeps: they
// usually come within it, and a sleeping worker costs the submitter a wake-up call and the job a
// wake-up latency (tens of microseconds on a loaded machine), more than such a group's jobs take.
const int kIdleSpinMicroseconds = 50;
// Below this run time a job runs inside SubmitJob: handing a job to a worker and waiting for it
// costs about a microsecond (JobSchedulerBenchmark's group of tiny jobs against the same jobs in a
// loop), more than running it.
const uint32_t kInlineJobNanoseconds = 1000;
// An inline function is still timed on one run in this many, so a grown job goes back to workers.
const uint32_t kInlineTimingInterval = 16;

inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    sched_yield();
#endif
}

JobScheduler* s_JobScheduler = nullptr;
thread_local int t_ThreadIndex = 0;
}

JobScheduler::JobScheduler(int workerCount, int groupCount, int firstProcessor)
    : m_Groups(new JobGroup[groupCount])
    , m_GroupCount(groupCount)
    , m_WorkerCount(std::max(workerCount, 0))
    , m_Workers(nullptr)
    , m_Quit(false)
    , m_IdleWorkers(0)
    , m_WakesToPass(0)
    , m_ExpectedJobs(0)
    , m_FocusGroup(0)
    , m_StartedWorkers(0)
{
    if (m_WorkerCount == 0)
        return;
    m_Workers = new Thread[m_WorkerCount];
    int started = 0;
    for (; started < m_WorkerCount; ++started)
    {
        m_Workers[started].SetName("TarnuWorker");
        if (!m_Workers[started].Run(WorkerLoop, this, 0, firstProcessor == -1 ? -1 : firstProcessor + started))
            break;
    }
    // The scheduler keeps the workers that started; with none, every job runs inside SubmitJob.
    if (started < m_WorkerCount)
    {
        LogErrorString(FormatString("%d of %d worker threads could not start: jobs run on %d", m_WorkerCount - started,
                                    m_WorkerCount, started));
        m_WorkerCount = started;
    }
    // Every worker has set up its thread's memory before the scheduler is used, so a process that
    // ends without destroying it never releases the allocators under a worker still starting.
    for (int i = 0; i < started; ++i)
        m_StartedSemaphore.Wait();
}

JobScheduler::~JobScheduler()
{
    if (m_WorkerCount > 0)
    {
        m_Quit.store(true, std::memory_order_seq_cst);
        for (int i = 0; i < m_WorkerCount; ++i)
            m_IdleSemaphore.Post();
        for (int i = 0; i < m_WorkerCount; ++i)
            m_Workers[i].WaitForExit(true);
    }
    delete[] m_Workers;
    delete[] m_Groups;
}

int JobScheduler::BeginGroup(int jobCount)
{
    int group = TryBeginGroup(jobCount, true);
    if (group == -1)
        group = TryBeginGroup(jobCount, false);
    if (group == -1)
        LogErrorString("JobScheduler: too many job groups", 235);
    return group;
}

int JobScheduler::TryBeginGroup(int jobCount, bool requireUnattached)
{
    m_Lock.Lock();
    for (int i = 0; i < m_GroupCount; ++i)
    {
        JobGroup& group = m_Groups[i];
        if (group.pendingCount.load() != -1 || (requireUnattached && group.attachedWorkers != 0))
            continue;
        group.pendingCount.store(1);
        // A worker still attached may be reading the counts and the job array: let it move on.
        while (group.attachedWorkers != 0)
        {
            m_Lock.Unlock();
            sched_yield();
            m_Lock.Lock();
        }
        group.takenCount.store(0);
        group.submittedCount.store(0);
        group.inlineCount = 0;
        size_t count = static_cast<size_t>(std::max(jobCount, 0));
        if (group.jobs.capacity() < count)
            group.jobs.reserve((count + kJobArrayGranularity - 1) / kJobArrayGranularity * kJobArrayGranularity);
        group.jobs.resize_uninitialized(count);
        m_Lock.Unlock();
        return i;
    }
    m_Lock.Unlock();
    return -1;
}

bool JobScheduler::SubmitJob(int groupIndex, JobFunction function, void* userData, int* result)
{
    if (m_WorkerCount == 0)
    {
        int value = function(userData);
        if (result != nullptr)
            *result = value;
        return true;
    }
    ERROR_RETURN_IF_LINE(!IsValidGroup(groupIndex), "Invalid job group ID", false, 206);
    JobGroup& group = m_Groups[groupIndex];
    int32_t index = group.submittedCount.load();

    ERROR_RETURN_IF(static_cast<size_t>(index) + static_cast<size_t>(group.inlineCount) >= group.jobs.size(),
                    "JobScheduler: job group is full", false);
    JobCost* cost = CostOf(function);
    const uint32_t longest = cost != nullptr ? cost->longestNanoseconds.load(std::memory_order_relaxed) : 0;
    if (longest != 0 && longest < kInlineJobNanoseconds)
    {
        ++group.inlineCount;
        const bool timed = cost->runCount.fetch_add(1, std::memory_order_relaxed) % kInlineTimingInterval == 0;
        RunJob(Job{function, userData, result}, cost, timed);
        return true;
    }

    int32_t expected = m_ExpectedJobs.load(std::memory_order_relaxed);
    while (expected > 0 && !m_ExpectedJobs.compare_exchange_weak(expected, expected - 1, std::memory_order_relaxed))
    {
    }
    group.pendingCount.fetch_add(1);
    group.jobs[index] = Job{function, userData, result};
    group.submittedCount.fetch_add(1);
    WakeIdleWorkers(group.submittedCount.load() - group.takenCount.load());
    return true;
}

void JobScheduler::ExpectJobs(int count)
{
    if (m_WorkerCount > 0 && count > 0)
    {
        m_ExpectedJobs.store(count, std::memory_order_relaxed);
        WakeIdleWorkers(std::min(count, m_WorkerCount));
    }
}

// Claims up to count sleeping workers and wakes the first; that one wakes the others (each wake-up
// a system call of some microseconds), so the submitter goes on with its work at once.
void JobScheduler::WakeIdleWorkers(int count)
{
    int32_t idle = m_IdleWorkers.load();
    int32_t claimed = 0;
    while (count > 0 && idle > 0)
    {
        claimed = std::min<int32_t>(count, idle);
        if (m_IdleWorkers.compare_exchange_weak(idle, idle - claimed))
            break;
        claimed = 0;
    }
    if (claimed == 0)
        return;
    m_WakesToPass.fetch_add(claimed - 1);
    m_IdleSemaphore.Post();
}

void JobScheduler::PassWakes()
{
    for (int32_t n = m_WakesToPass.exchange(0); n > 0; --n)
        m_IdleSemaphore.Post();
}

const Job* JobScheduler::TakeJob(int groupIndex)
{
    JobGroup& group = m_Groups[groupIndex];
    int32_t taken = group.takenCount.load();
    while (taken < group.submittedCount.load())
    {
        if (group.takenCount.compare_exchange_weak(taken, taken + 1))
            return &group.jobs[taken];
    }
    return nullptr;
}

JobScheduler::JobCost* JobScheduler::CostOf(JobFunction function)
{
    for (JobCost& cost : m_Costs)
    {
        JobFunction known = cost.function.load(std::memory_order_acquire);
        if (known == nullptr && cost.function.compare_exchange_strong(known, function))
            return &cost;
        // A failed claim leaves the slot's function in known.
        if (known == function)
            return &cost;
    }
    return nullptr;
}

void JobScheduler::RunJob(const Job& job, JobCost* cost, bool timed)
{
    if (cost == nullptr || !timed)
    {
        int value = job.function(job.userData);
        if (job.result != nullptr)
            *job.result = value;
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    int value = job.function(job.userData);
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    if (job.result != nullptr)
        *job.result = value;
    // The longest recent run: a longer sample is taken at once, and the estimate falls by an
    // eighth a run towards shorter ones. A job that works through a shared list looks tiny when
    // others emptied the list first; it counts as tiny only once every recent run was. Racing
    // updates may lose one another's sample, which an estimate can afford.
    const uint32_t sample = static_cast<uint32_t>(std::min<int64_t>(std::max<int64_t>(nanoseconds, 1), UINT32_MAX / 2));
    const uint32_t estimate = cost->longestNanoseconds.load(std::memory_order_relaxed);
    cost->longestNanoseconds.store(std::max(sample, estimate - estimate / 8), std::memory_order_relaxed);
}

void JobScheduler::ExecuteJob(const Job& job, int groupIndex)
{
    RunJob(job, CostOf(job.function), true);
    // The full-barrier decrement publishes the result to the waiter.
    JobGroup& group = m_Groups[groupIndex];
    if (group.pendingCount.fetch_sub(1) - 1 == 0)
        group.doneSemaphore.Post();
}

const Job* JobScheduler::FindJob(int& currentGroup)
{
    if (currentGroup != -1 && currentGroup == m_FocusGroup.load())
    {
        if (const Job* job = TakeJob(currentGroup))
            return job;
    }

    m_Lock.Lock();
    if (currentGroup != -1)
        --m_Groups[currentGroup].attachedWorkers;
    currentGroup = -1;
    int focus = m_FocusGroup.load();
    for (int i = 0; i < m_GroupCount; ++i)
    {
        int candidate = (focus + i) % m_GroupCount;
        if (const Job* job = TakeJob(candidate))
        {
            currentGroup = candidate;
            m_FocusGroup.store(candidate);
            ++m_Groups[candidate].attachedWorkers;
            m_Lock.Unlock();
            return job;
        }
    }
    m_Lock.Unlock();
    return nullptr;
}

int JobScheduler::WorkerLoop(void* argument)
{
    JobScheduler& scheduler = *static_cast<JobScheduler*>(argument);
    int currentGroup = -1;
    t_ThreadIndex = scheduler.m_StartedWorkers.fetch_add(1) + 1;
    scheduler.m_StartedSemaphore.Post();
    while (!scheduler.m_Quit.load())
    {
        if (const Job* job = scheduler.FindJob(currentGroup))
        {
            scheduler.ExecuteJob(*job, currentGroup);
            continue;
        }
        if (scheduler.SpinForJob())
            continue;
        scheduler.m_IdleWorkers.fetch_add(1);
        scheduler.m_IdleSemaphore.Wait();
        scheduler.PassWakes();
    }
    return 0;
}

bool JobScheduler::HasUntakenJob() const
{
    for (int i = 0; i < m_GroupCount; ++i)
        if (m_Groups[i].takenCount.load(std::memory_order_relaxed) < m_Groups[i].submittedCount.load(std::memory_order_relaxed))
            return true;
    return false;
}

bool JobScheduler::SpinForJob() const
{
    const auto spinEnd = std::chrono::steady_clock::now() + std::chrono::microseconds(kIdleSpinMicroseconds);
    for (int i = 1; !m_Quit.load(std::memory_order_relaxed); ++i)
    {
        if (HasUntakenJob())
            return true;
        if (m_ExpectedJobs.load(std::memory_order_relaxed) <= 0)
            return false;
        if ((i & 63) == 0)
        {
            if (std::chrono::steady_clock::now() >= spinEnd)
                return false;
            // On a loaded machine another thread may want this core more than the watch does.
            sched_yield();
        }
        CpuRelax();
    }
    return true;
}

int JobScheduler::CurrentThreadIndex() { return t_ThreadIndex; }

int JobScheduler::WaitForGroup(int groupIndex)
{
    ERROR_RETURN_IF_LINE(!IsValidGroup(groupIndex), "Invalid job group ID", 0, 285);
    JobGroup& group = m_Groups[groupIndex];
    // Whatever was announced has been submitted (or run inline) by now.
    m_ExpectedJobs.store(0, std::memory_order_relaxed);
    if (group.pendingCount.fetch_sub(1) - 1 > 0)
    {
        m_FocusGroup.store(groupIndex);
        while (const Job* job = TakeJob(groupIndex))
            ExecuteJob(*job, groupIndex);
        // The workers' last jobs are usually about to end: a short spin spares the sleep and the
        // wake-up, which cost more than such a job; the semaphore is still taken either way.
        const auto spinEnd = std::chrono::steady_clock::now() + std::chrono::microseconds(kWaitSpinMicroseconds);
        for (int i = 1; group.pendingCount.load() > 0; ++i)
        {
            if ((i & 63) == 0 && std::chrono::steady_clock::now() >= spinEnd)
                break;
            CpuRelax();
        }
        group.doneSemaphore.Wait();
    }
    return group.pendingCount.fetch_sub(1) - 1;
}

void CreateJobScheduler()
{
    int workers = std::min(ProcessorCount() - 1, kMaximumGlobalWorkers);
    s_JobScheduler = new JobScheduler(workers, kGlobalGroupCount, -1);
}

JobScheduler& GetJobScheduler()
{
    return *s_JobScheduler;
}

bool HasJobScheduler() { return s_JobScheduler != nullptr; }

void DestroyJobScheduler()
{
    delete s_JobScheduler;
    s_JobScheduler = nullptr;
}
