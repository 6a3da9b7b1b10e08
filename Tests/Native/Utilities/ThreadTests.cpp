/*
 * Runs real threads to check the thread wrapper, the recursive mutex, the semaphore, the
 * lightweight lock and the tick conversion. Thread entries are plain functions with one void
 * pointer, so each test passes the address of a local variable and joins the thread before reading
 * the result or leaving the scope. Results start at a value that would fail the check, so an entry
 * that never ran is noticed. Where an error message matters, the console is captured first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Runtime/Utilities/LightweightLock.h"
#include "Runtime/Utilities/Mutex.h"
#include "Runtime/Utilities/Semaphore.h"
#include "Runtime/Utilities/Thread.h"
#include "Tests/Native/Support/ConsoleCapture.h"

namespace
{
// data is the Thread running this entry, so it polls its own quit flag. It returns only after
// someone asks it to quit.
int LoopUntilQuit(void* data)
{
    Thread* self = static_cast<Thread*>(data);
    while (!self->IsQuitSignaled())
        SleepSeconds(0.001);
    return 0;
}

int StoreCurrentThread(void* data)
{
    *static_cast<ThreadHandle*>(data) = GetCurrentThreadHandle();
    return 7;
}
}

TEST(ThreadTest, RunsEntryOnItsOwnThreadAndJoins)
{
    // Starts as the caller's own handle, so the check below fails unless the entry overwrites it.
    ThreadHandle seen = GetCurrentThreadHandle();
    Thread thread;
    thread.Run(StoreCurrentThread, &seen);
    thread.WaitForExit();
    EXPECT_FALSE(IsCurrentThread(seen));
    EXPECT_FALSE(thread.IsRunning());
}

// A sized stack holds the asked room beside the thread-local storage, however large that is (a
// thread-sanitized build's is larger than this stack).
TEST(ThreadTest, QuitRequestEndsAPollingEntry)
{
    Thread thread;
    ASSERT_TRUE(thread.Run(LoopUntilQuit, &thread, 256 * 1024));
    EXPECT_TRUE(thread.IsRunning());
    // True asks the entry to quit before waiting; a plain wait would never return here.
    thread.WaitForExit(true);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_TRUE(thread.IsQuitSignaled());
}

TEST(ThreadTest, PriorityBeforeRunIsOnlyStored)
{
    Thread thread;
    EXPECT_EQ(kNormalPriority, thread.GetPriority());
    thread.SetPriority(kBelowNormalPriority);
    EXPECT_EQ(kBelowNormalPriority, thread.GetPriority());
    // Back to normal before the start, so that the change to the lowest priority below is made on
    // a running thread.
    thread.SetPriority(kNormalPriority);
    ConsoleCapture console;
    thread.Run(LoopUntilQuit, &thread);
    thread.SetPriority(kLowestPriority);
    EXPECT_EQ(kLowestPriority, thread.GetPriority());
    thread.WaitForExit(true);
    EXPECT_TRUE(console.Lines().empty());
}

TEST(ThreadTest, DestroyingAnUnjoinedThreadIsReported)
{
    // Outside the inner block, so it is still capturing when the Thread is destroyed and reports.
    ConsoleCapture console;
    {
        Thread thread;
        thread.SetName("Forgotten");
        // The entry detaches itself so that the never-joined thread does not leak.
        thread.Run([](void*) { return pthread_detach(pthread_self()); }, nullptr);
        // The entry has to be over before the destructor runs, so that the missing join is all
        // there is to report.
        while (thread.IsRunning())
            SleepSeconds(0.001);
    }
    EXPECT_TRUE(console.Contains("***Thread 'Forgotten' was not cleaned up!***"));
    // The text contains the source position of the report, so moving that statement changes what
    // is expected here.
    EXPECT_TRUE(console.Contains("Line: 474)"));
}

TEST(ThreadTest, MainThreadRecord)
{
    // Makes the thread running the tests the main one, which the next check relies on.
    RecordMainThread();
    EXPECT_TRUE(IsMainThread());
    bool onMain = true;
    Thread thread;
    thread.Run([](void* data) { *static_cast<bool*>(data) = IsMainThread(); return 0; }, &onMain);
    thread.WaitForExit();
    EXPECT_FALSE(onMain);
}

TEST(RecursiveMutexTest, OwnerRelocksAndOthersSeeItLocked)
{
    RecursiveMutex mutex;
    mutex.Lock();
    // The mutex is now held twice, so it takes the two unlocks further down to free it.
    EXPECT_TRUE(mutex.TryLock());
    EXPECT_FALSE(mutex.IsLockedByOtherThread());

    bool lockedForOther = false;
    Thread thread;
    // Packs both pointers into the one argument an entry gets.
    std::pair<RecursiveMutex*, bool*> args(&mutex, &lockedForOther);
    thread.Run([](void* data) {
        auto* a = static_cast<std::pair<RecursiveMutex*, bool*>*>(data);
        *a->second = a->first->IsLockedByOtherThread();
        return 0;
    }, &args);
    thread.WaitForExit();
    EXPECT_TRUE(lockedForOther);

    mutex.Unlock();
    mutex.Unlock();
    // The same Thread object can run another entry once the first has been joined.
    thread.Run([](void* data) {
        auto* a = static_cast<std::pair<RecursiveMutex*, bool*>*>(data);
        *a->second = a->first->IsLockedByOtherThread();
        return 0;
    }, &args);
    thread.WaitForExit();
    EXPECT_FALSE(lockedForOther);
}

TEST(SemaphoreTest, PostsAreCountedAcrossThreads)
{
    Semaphore semaphore;
    // Atomic, because the waiter raises it while this thread polls it.
    std::atomic<int> taken{0};
    // The waits run on a thread of their own, so that a lost post fails the test instead of hanging it.
    std::thread waiter([&] {
        for (int i = 0; i < 3; ++i)
        {
            semaphore.Wait();
            ++taken;
        }
    });
    Thread poster;
    poster.Run([](void* data) {
        for (int i = 0; i < 3; ++i)
            static_cast<Semaphore*>(data)->Post();
        return 0;
    }, &semaphore);
    poster.WaitForExit();
    // The posts may all come before the first wait, so they must be counted, not merged. Ten
    // seconds is the limit for the waiter to take all three.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (taken.load() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(3, taken.load());
    // Releases a waiter left behind by a fault.
    for (int i = taken.load(); i < 3; ++i)
        semaphore.Post();
    // A std::thread destroyed while still joinable ends the program, so the join has to be reached
    // even after a failed check.
    waiter.join();
}

TEST(LightweightLockTest, SerialisesContendingThreads)
{
    struct Shared
    {
        LightweightLock lock;
        int counter = 0;
    } shared;
    auto work = [](void* data) {
        Shared* s = static_cast<Shared*>(data);
        for (int i = 0; i < 20000; ++i)
        {
            s->lock.Lock();
            // Reading and writing in separate steps makes a lost update likely if two threads get
            // in together. Any loss leaves the total below 4 * 20000 = 80000.
            int value = s->counter;
            s->counter = value + 1;
            s->lock.Unlock();
        }
        return 0;
    };
    Thread threads[4];
    for (Thread& t : threads)
        t.Run(work, &shared);
    for (Thread& t : threads)
        t.WaitForExit();
    EXPECT_EQ(80000, shared.counter);
}

namespace
{
int s_TimebaseReads = 0;
MachTimebase TestTimebase()
{
    ++s_TimebaseReads;
    // Ticks are multiplied by 125 and divided by 3: 24 ticks give 1000 ns, and 1 tick gives 41
    // because the fraction is dropped.
    return MachTimebase{125, 3};
}
MachTimebase LargeNumeratorTimebase()
{
    return MachTimebase{4, 1};
}
}

TEST(MachTicksTest, IntegerArithmeticWithTheTimebaseReadOnce)
{
    s_TimebaseReads = 0;
    SetMachTimebaseReader(TestTimebase);
    EXPECT_EQ(1000u, MachTicksToNanoseconds(24));
    EXPECT_EQ(41u, MachTicksToNanoseconds(1));
    EXPECT_EQ(0u, MachTicksToNanoseconds(0));
    // Three conversions but one read: the timebase is kept after the first.
    EXPECT_EQ(1, s_TimebaseReads);

    // The product keeps its low 64 bits.
    SetMachTimebaseReader(LargeNumeratorTimebase);
    // 2^62 * 4 is 2^64, whose low 64 bits are 0. The result also shows that setting a reader
    // discards the kept timebase, as the earlier one would not give 0.
    EXPECT_EQ(0u, MachTicksToNanoseconds(uint64_t(1) << 62));

    // Null removes the test reader, so the real clock is measured: a sleep of 2 ms must come to at
    // least 2000000 ns.
    SetMachTimebaseReader(nullptr);
    uint64_t start = GetMachAbsoluteTime();
    SleepSeconds(0.002);
    EXPECT_GE(MachTicksToNanoseconds(GetMachAbsoluteTime() - start), 2000000u);
}

TEST(ThreadTest, AThreadThatCannotStartIsReportedAndNotRunning)
{
    Thread thread;
    thread.SetName("Unstartable");
    ConsoleCapture console;
    // A stack of 2^50 bytes is far more than can be mapped, so creating the thread fails.
    EXPECT_FALSE(thread.Run(LoopUntilQuit, &thread, size_t(1) << 50));
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_TRUE(console.Contains("Failed to create thread 'Unstartable'"));
    // Must return at once, since there is no thread to wait for.
    thread.WaitForExit();
}
