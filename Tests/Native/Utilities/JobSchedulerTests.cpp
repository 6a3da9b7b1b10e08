/*
 * Runs small jobs through a scheduler and checks where they ran, what they returned and which
 * requests were refused. The usual path is BeginGroup with a capacity, SubmitJob with a function,
 * its data and an optional result slot, then WaitForGroup, after which counters and results are
 * compared. Jobs and results live in the submitting test, so they must stay in place until the
 * wait returns. Semaphores and atomics hold jobs on their threads where a test needs a known
 * arrangement of busy workers. Other tests cover failed thread starts, sleeping workers and jobs
 * run inside SubmitJob.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "Runtime/Utilities/JobScheduler.h"
#include "Runtime/Utilities/ProcessorCount.h"
#include "Tests/Native/Support/AddressSpaceBound.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// The counter is shared by all jobs of a test and shows how many ran; the value belongs to one job
// and shows whether its result reached the right slot.
struct CountingJob
{
    std::atomic<int>* counter;
    int value;
};

// Returns three times the value, so a result cannot be mistaken for the input passed through,
// except for zero.
int CountAndReturnValue(void* data)
{
    CountingJob* job = static_cast<CountingJob*>(data);
    job->counter->fetch_add(1);
    return job->value * 3;
}

// Submits n counting jobs to a fresh group, waits, and checks every result arrived.
void RunCountingGroup(JobScheduler& scheduler, int n)
{
    std::atomic<int> counter(0);
    // Both vectors get their full size before the first submission, because workers hold pointers
    // to the elements and a reallocation would leave those dangling.
    std::vector<CountingJob> jobs(n);
    // Starts at -1, which no job returns, so a result never written fails even for job 0, whose
    // expected value is 0.
    std::vector<int> results(n, -1);
    int group = scheduler.BeginGroup(n);
    ASSERT_NE(-1, group);
    for (int i = 0; i < n; ++i)
    {
        jobs[i] = CountingJob{&counter, i};
        ASSERT_TRUE(scheduler.SubmitJob(group, CountAndReturnValue, &jobs[i], &results[i]));
    }
    // WaitForGroup returns -1 once the group is finished. Only then may the counter and results be
    // checked and the local vectors go away.
    EXPECT_EQ(-1, scheduler.WaitForGroup(group));
    EXPECT_EQ(n, counter.load());
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(i * 3, results[i]) << i;
}
}

TEST(JobSchedulerTest, WithoutWorkersJobsRunInsideSubmit)
{
    JobScheduler scheduler(0, 4);
    std::atomic<int> counter(0);
    CountingJob job{&counter, 5};
    int result = 0;
    int group = scheduler.BeginGroup(1);
    ASSERT_TRUE(scheduler.SubmitJob(group, CountAndReturnValue, &job, &result));
    // Checked before WaitForGroup: with no workers the job has already run when SubmitJob returns,
    // and 5 has become 15.
    EXPECT_EQ(1, counter.load());
    EXPECT_EQ(15, result);
    EXPECT_EQ(-1, scheduler.WaitForGroup(group));
}

// Workers whose threads cannot start (no address space left for their stacks) are reported and
// left out; the jobs still run, inside SubmitJob, and the scheduler ends without waiting for them.
TEST(JobSchedulerTest, WorkersThatCannotStartAreReportedAndLeftOut)
{
    TARNU_SKIP_WITHOUT_ADDRESS_SPACE_BOUND();
    // The threadsafe style starts the test program afresh for the child instead of carrying on
    // from a bare fork, which matters when threads may already exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto scheduleWithoutAddressSpace = [] {
        // If the scheduler hangs, the alarm signal ends the child after 30 seconds and the test
        // fails instead of blocking the run.
        alarm(30);
        LogCapture log;
        // The limit is set inside the child, so the test process keeps its own address space. Exit
        // code 3 means the limit could not be set, 1 a wrong report or worker count, and 2 a
        // missing run or wrong result.
        if (!BoundAddressSpaceToCurrentUse())
            return 3;
        JobScheduler scheduler(3, 4);
        if (!log.Contains("3 of 3 worker threads could not start: jobs run on 0") || scheduler.GetWorkerCount() != 0)
            return 1;
        std::atomic<int> counter(0);
        CountingJob jobs[2] = {{&counter, 1}, {&counter, 2}};
        int results[2] = {0, 0};
        int group = scheduler.BeginGroup(2);
        for (int i = 0; i < 2; ++i)
            scheduler.SubmitJob(group, CountAndReturnValue, &jobs[i], &results[i]);
        scheduler.WaitForGroup(group);
        return counter.load() == 2 && results[0] == 3 && results[1] == 6 ? 0 : 2;
    };
    // The lambda returns before _exit is called, so the scheduler's destructor has run by then and
    // a hang in it would be caught as well. _exit skips exit handlers and static destructors in
    // the child.
    EXPECT_EXIT(_exit(scheduleWithoutAddressSpace()), ::testing::ExitedWithCode(0), "");
}

TEST(JobSchedulerTest, WorkersRunEveryJobAndGroupsAreReused)
{
    JobScheduler scheduler(3, 4);
    // Twenty rounds over four group slots force reuse, and each round asks for one job more than
    // the last, from 300 to 319.
    for (int round = 0; round < 20; ++round)
        RunCountingGroup(scheduler, 300 + round);
}

TEST(JobSchedulerTest, FifthGroupIsRefusedUntilOneIsFreed)
{
    JobScheduler scheduler(2, 4);
    ConsoleCapture console;
    // Takes all four slots without submitting anything, so the fifth request is refused whatever
    // the workers do.
    int groups[4];
    for (int& g : groups)
        g = scheduler.BeginGroup(8);
    EXPECT_EQ(-1, scheduler.BeginGroup(8));
    EXPECT_TRUE(console.Contains("JobScheduler: too many job groups"));
    EXPECT_TRUE(console.Contains("Line: 235)"));
    // A group whose jobs finished (here: none submitted) returns at once and is free afterwards.
    EXPECT_EQ(-1, scheduler.WaitForGroup(groups[2]));
    // The slot just freed is the only one available, so the same number must come back.
    EXPECT_EQ(groups[2], scheduler.BeginGroup(8));
    for (int g : groups)
        scheduler.WaitForGroup(g);
}

TEST(JobSchedulerTest, BadGroupsAndFullGroupsAreRefused)
{
    JobScheduler scheduler(1, 4);
    ConsoleCapture console;
    std::atomic<int> counter(0);
    CountingJob job{&counter, 1};
    EXPECT_FALSE(scheduler.SubmitJob(-1, CountAndReturnValue, &job, nullptr));
    // With four groups the valid numbers are 0 to 3, so 4 is the first one too high.
    EXPECT_FALSE(scheduler.SubmitJob(4, CountAndReturnValue, &job, nullptr));
    EXPECT_TRUE(console.Contains("Invalid job group ID\n \n(Filename:  Line: 206)"));
    // An invalid group gives 0 here, unlike the -1 for a finished group, so callers can tell the
    // two apart.
    EXPECT_EQ(0, scheduler.WaitForGroup(7));
    EXPECT_TRUE(console.Contains("Invalid job group ID\n \n(Filename:  Line: 285)"));

    int group = scheduler.BeginGroup(2);
    EXPECT_TRUE(scheduler.SubmitJob(group, CountAndReturnValue, &job, nullptr));
    EXPECT_TRUE(scheduler.SubmitJob(group, CountAndReturnValue, &job, nullptr));
    // The group was opened for two jobs, so the third is refused. The count of 2 below shows that
    // a refused job does not run either.
    EXPECT_FALSE(scheduler.SubmitJob(group, CountAndReturnValue, &job, nullptr));
    EXPECT_EQ(-1, scheduler.WaitForGroup(group));
    EXPECT_EQ(2, counter.load());
}

namespace
{
// A two-way handshake: started tells the test that a thread has taken the job, and release lets
// that thread go.
struct BlockingJob
{
    Semaphore started;
    Semaphore release;
};

int BlockUntilReleased(void* data)
{
    BlockingJob* job = static_cast<BlockingJob*>(data);
    job->started.Post();
    job->release.Wait();
    return 0;
}

// Stores the handle of the thread it runs on in the caller's slot. The slots must be separate,
// since they are written without a lock.
int RecordThread(void* data)
{
    *static_cast<ThreadHandle*>(data) = GetCurrentThreadHandle();
    return 1;
}
}

TEST(JobSchedulerTest, WaiterRunsItsOwnGroupWhenWorkersAreBusy)
{
    JobScheduler scheduler(1, 4);
    BlockingJob blocking;
    int busyGroup = scheduler.BeginGroup(1);
    scheduler.SubmitJob(busyGroup, BlockUntilReleased, &blocking, nullptr);
    blocking.started.Wait(); // the only worker is now stuck in the busy group

    // The stuck worker can take none of these jobs, so they can finish only on this thread, during
    // submission or while it waits. Without the wait on started above, the worker might still be
    // free to take some.
    const int n = 50;
    std::vector<ThreadHandle> ranOn(n);
    std::vector<int> results(n, 0);
    int group = scheduler.BeginGroup(n);
    for (int i = 0; i < n; ++i)
        scheduler.SubmitJob(group, RecordThread, &ranOn[i], &results[i]);
    EXPECT_EQ(-1, scheduler.WaitForGroup(group));
    for (int i = 0; i < n; ++i)
    {
        EXPECT_TRUE(IsCurrentThread(ranOn[i])) << i;
        EXPECT_EQ(1, results[i]);
    }

    // The release must come before the wait, or the worker would never finish the busy group and
    // the wait would not return.
    blocking.release.Post();
    EXPECT_EQ(-1, scheduler.WaitForGroup(busyGroup));
}

namespace
{
struct IndexedBlockingJob
{
    BlockingJob blocking;
    int index = -1;
};

int RecordIndexUntilReleased(void* data)
{
    IndexedBlockingJob* job = static_cast<IndexedBlockingJob*>(data);
    // Written before started is posted, so the test may read the index once it has waited on that
    // semaphore, while the job is still running.
    job->index = JobScheduler::CurrentThreadIndex();
    return BlockUntilReleased(&job->blocking);
}
}

// Three jobs that hold their workers until released run on the three workers: each worker answers
// its own place, 1 to 3, and the thread that is no worker answers 0.
TEST(JobSchedulerTest, WorkersKnowTheirPlaceAndOtherThreadsAreZero)
{
    JobScheduler scheduler(3, 4);
    EXPECT_EQ(0, JobScheduler::CurrentThreadIndex());
    IndexedBlockingJob jobs[3];
    const int group = scheduler.BeginGroup(3);
    for (IndexedBlockingJob& job : jobs)
        ASSERT_TRUE(scheduler.SubmitJob(group, RecordIndexUntilReleased, &job, nullptr));
    // Waiting for all three before releasing any keeps each worker on one job; a worker released
    // early could take a second job and report its place twice.
    for (IndexedBlockingJob& job : jobs)
        job.blocking.started.Wait();
    std::vector<int> indices;
    for (IndexedBlockingJob& job : jobs)
        indices.push_back(job.index);
    // Which worker takes which job is not fixed, so only the sorted set of places is compared.
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ((std::vector<int>{ 1, 2, 3 }), indices);
    for (IndexedBlockingJob& job : jobs)
        job.blocking.release.Post();
    EXPECT_EQ(-1, scheduler.WaitForGroup(group));
}

namespace
{
// Jobs that hold their threads until every one of them has started (or a deadline has passed).
struct Rendezvous
{
    std::atomic<int> started{0};
    std::atomic<bool> release{false};
};

int JoinRendezvous(void* data)
{
    Rendezvous* rendezvous = static_cast<Rendezvous*>(data);
    rendezvous->started.fetch_add(1);
    // The deadline lets a job end by itself if it is never released. At 10 seconds it outlasts the
    // 5 seconds the test polls, so jobs do not give up their threads while starts are still being
    // counted.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!rendezvous->release.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return 0;
}
}

// Workers that have gone to sleep all wake for a group that needs every one of them at once: the
// first woken wakes the others, whether the jobs were announced (ExpectJobs) or not.
TEST(JobSchedulerTest, SleepingWorkersWakeOneAnotherForAGroup)
{
    for (bool announced : {false, true})
    {
        JobScheduler scheduler(3, 4);
        // Gives the new workers time to run out of work and fall asleep, which is the state under
        // test.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (announced)
            scheduler.ExpectJobs(3);
        Rendezvous rendezvous;
        const int group = scheduler.BeginGroup(3);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(scheduler.SubmitJob(group, JoinRendezvous, &rendezvous, nullptr));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Polls instead of calling WaitForGroup, since a waiting thread may run jobs of its group
        // and would hide a worker that stayed asleep.
        while (rendezvous.started.load() < 3 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(3, rendezvous.started.load()) << (announced ? "announced" : "unannounced");
        rendezvous.release.store(true);
        EXPECT_EQ(-1, scheduler.WaitForGroup(group));
    }
}

TEST(JobSchedulerTest, GlobalSchedulerLeavesOneProcessorToTheMainThread)
{
    CreateJobScheduler();
    // With 8 processors this expects 7 workers, and with 200 it expects the cap of 128. A single
    // processor gives none, and the jobs then run inside SubmitJob.
    EXPECT_EQ(std::min(ProcessorCount() - 1, 128), GetJobScheduler().GetWorkerCount());
    EXPECT_EQ(4, GetJobScheduler().GetGroupCount());
    RunCountingGroup(GetJobScheduler(), 64);
    DestroyJobScheduler();
}

// Many small groups in flight at once from the main thread; meant for the thread-sanitizer build.
TEST(JobSchedulerTest, StressManyConcurrentGroups)
{
    JobScheduler scheduler(4, 4);
    for (int round = 0; round < 200; ++round)
    {
        const int groupsInFlight = 3;
        // Group sizes cycle from 1 to 40, so single-job groups alternate with larger ones and up
        // to 120 jobs are in flight.
        const int jobsPerGroup = 1 + round % 40;
        std::atomic<int> counter(0);
        std::vector<CountingJob> jobs(groupsInFlight * jobsPerGroup, CountingJob{&counter, 2});
        std::vector<int> results(jobs.size(), 0);
        int groups[groupsInFlight];
        for (int g = 0; g < groupsInFlight; ++g)
        {
            groups[g] = scheduler.BeginGroup(jobsPerGroup);
            ASSERT_NE(-1, groups[g]);
            for (int j = 0; j < jobsPerGroup; ++j)
            {
                // Gives each group its own stretch of the vectors: with 10 jobs per group, job 3
                // of group 2 uses index 23.
                size_t index = g * jobsPerGroup + j;
                scheduler.SubmitJob(groups[g], CountAndReturnValue, &jobs[index], &results[index]);
            }
        }
        // Waits in reverse order of submission, so groups need not be finished in the order they
        // were begun.
        for (int g = groupsInFlight - 1; g >= 0; --g)
            scheduler.WaitForGroup(groups[g]);
        ASSERT_EQ(groupsInFlight * jobsPerGroup, counter.load());
        for (int r : results)
            ASSERT_EQ(6, r);
    }
}

namespace
{
// The submitter must be set before the first job is submitted, because workers read it without a
// lock; only the count is atomic.
struct ThreadCheck
{
    ThreadHandle submitter;
    std::atomic<int> onSubmitter{0};
};

int NoteSubmitterThread(void* data)
{
    ThreadCheck* check = static_cast<ThreadCheck*>(data);
    if (IsCurrentThread(check->submitter))
        check->onSubmitter.fetch_add(1);
    return 1;
}
}

// A function whose runs are all far shorter than a hand-off comes to run inside SubmitJob (on the
// submitting thread before it waits); inline jobs still take room in their group.
TEST(JobSchedulerTest, TinyJobsComeToRunInsideSubmit)
{
    JobScheduler scheduler(2, 4);
    ThreadCheck check;
    check.submitter = GetCurrentThreadHandle();
    bool ranInside = false;
    // The number of runs needed is not fixed, so the loop stops at the first inline run and gives
    // up after 2000 rounds.
    for (int round = 0; round < 2000 && !ranInside; ++round)
    {
        int result = 0;
        int group = scheduler.BeginGroup(1);
        ASSERT_TRUE(scheduler.SubmitJob(group, NoteSubmitterThread, &check, &result));
        // Read before WaitForGroup, because this thread may also run the job while waiting, and
        // that would count as a run on the submitter without having happened inside SubmitJob.
        ranInside = check.onSubmitter.load() != 0;
        EXPECT_EQ(-1, scheduler.WaitForGroup(group));
        EXPECT_EQ(1, result);
        // Reset only after the wait, when no job can still add to the count, so a run during the
        // wait does not leak into the next round.
        check.onSubmitter.store(0);
    }
    EXPECT_TRUE(ranInside);

    ConsoleCapture console;
    int group = scheduler.BeginGroup(2);
    EXPECT_TRUE(scheduler.SubmitJob(group, NoteSubmitterThread, &check, nullptr));
    EXPECT_TRUE(scheduler.SubmitJob(group, NoteSubmitterThread, &check, nullptr));
    // Jobs that ran inline have finished already, yet they still fill the two places, so the limit
    // does not depend on where jobs run.
    EXPECT_FALSE(scheduler.SubmitJob(group, NoteSubmitterThread, &check, nullptr));
    EXPECT_TRUE(console.Contains("JobScheduler: job group is full"));
    EXPECT_EQ(-1, scheduler.WaitForGroup(group));
}
