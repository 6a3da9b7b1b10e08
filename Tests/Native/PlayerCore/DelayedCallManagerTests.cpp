// DelayedCallManager: masks, order, scheduling and cancelling from callbacks, destroyed objects,
// waits for the next frame and due-time precision late in a session.
#include <string>
#include <vector>

#include "PlayerCoreTestSupport.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/TimeManager.h"

namespace
{
// Callbacks are plain functions without access to the fixture, so what they did goes into globals
// that SetUp clears.
std::vector<std::string> gRuns;
std::vector<std::string> gCleanups;

// userData is a C string naming the call.
void RecordRun(Object*, void* userData) { gRuns.push_back(static_cast<const char*>(userData)); }
void RecordCleanup(void* userData) { gCleanups.push_back(static_cast<const char*>(userData)); }
// Compares the characters and not the pointers, so a cancel may pass its own copy of the name.
bool NameIs(void* userData, void* argument) { return std::string(static_cast<const char*>(userData)) == static_cast<const char*>(argument); }

// Frame moves the clock but runs no call; calls run when a test calls Update with a mask, so each
// test spells out its frames and phases.
class DelayedCallTest : public PlayerCoreTest
{
protected:
    void SetUp() override
    {
        PlayerCoreTest::SetUp();
        gRuns.clear();
        gCleanups.clear();
        time = InstallManager<TimeManager>(ManagerContext_TimeManager);
        calls = InstallManager<DelayedCallManager>(ManagerContext_DelayedCallManager);
        target = NewObject<EditorExtension>();
        // Past the first two frames: time follows real time.
        Frame(0.1);
        Frame(0.1);
    }
    void TearDown() override
    {
        DeleteObject(calls);
        DeleteObject(target);
        PlayerCoreTest::TearDown();
    }

    void Frame(double realSeconds)
    {
        TestClock().Advance(realSeconds);
        time->Update();
    }
    // The name pointer itself is the user data, so the characters must stay alive until the call
    // has run or been cancelled. Without an object the call belongs to `target`, and a repeat rate
    // of 0 makes it a single call.
    void Schedule(const char* name, float delay, int modes, float repeatRate = 0.0f, Object* object = nullptr)
    {
        calls->Schedule(RecordRun, object ? object : target, delay, const_cast<char*>(name), repeatRate, RecordCleanup, modes);
    }

    TimeManager* time = nullptr;
    DelayedCallManager* calls = nullptr;
    Object* target = nullptr;
};

// The first row runs both invokes and leaves the rest queued: "future" is not due and the other
// masks do not match. The second row finds nothing, as single calls are gone once they have run,
// and for the same reason kRunAfterFixedStep in the third row no longer finds the invokes.
TEST_F(DelayedCallTest, MasksSelectThePhasesAndEqualTimesKeepTheirOrder)
{
    Schedule("end-of-frame", 0.0f, kEndOfFrame);
    Schedule("invoke-a", 0.0f, kRunAfterFixedStep | kRunDynamicFrameRate);
    Schedule("start", 0.0f, kRunStartOfFrame);
    Schedule("invoke-b", 0.0f, kRunAfterFixedStep | kRunDynamicFrameRate);
    Schedule("future", 0.5f, kRunDynamicFrameRate);

    struct Row { int mask; std::vector<std::string> runs; };
    const Row rows[] = {
        { kRunDynamicFrameRate, { "invoke-a", "invoke-b" } },
        { kRunDynamicFrameRate, {} },
        { kRunStartOfFrame | kRunAfterFixedStep, { "start" } },
        { kEndOfFrame, { "end-of-frame" } },
    };
    for (const Row& row : rows)
    {
        gRuns.clear();
        calls->Update(row.mask);
        EXPECT_EQ(row.runs, gRuns) << row.mask;
    }
    EXPECT_EQ(gCleanups, (std::vector<std::string>{ "invoke-a", "invoke-b", "start", "end-of-frame" })) << "cleanup after each single call";
    EXPECT_EQ(1u, calls->GetCallCount());

    Frame(0.3);
    Frame(0.3);
    gRuns.clear();
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(std::vector<std::string>{ "future" }, gRuns);
}

// Schedules "inner" from inside a callback with a mask that matches the running update.
void ScheduleInner(Object* object, void*)
{
    gRuns.push_back("outer");
    GetDelayedCallManager().Schedule(RecordRun, object, 0.0f, const_cast<char*>("inner"), 0.0f, nullptr, kRunDynamicFrameRate);
}

// "inner" is due at once and its mask fits the running update, so nothing but the rule that new
// calls wait keeps it out of the first one.
TEST_F(DelayedCallTest, CallsScheduledDuringAnUpdateWaitForTheNext)
{
    calls->Schedule(ScheduleInner, target, 0.0f, nullptr, 0.0f, nullptr, kRunDynamicFrameRate);
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(std::vector<std::string>{ "outer" }, gRuns);
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ((std::vector<std::string>{ "outer", "inner" }), gRuns);
}

// The zero delay makes the call due at once; kWaitForNextFrame holds it back through both updates
// of this frame. In the next frame the mask still counts, so the start-of-frame update passes it
// by.
TEST_F(DelayedCallTest, AWaitForTheNextFrameSkipsTheRestOfThisFrame)
{
    // Scheduled during the Update pass of a frame, as a coroutine's "wait a frame".
    Schedule("resume", 0.0f, kRunDynamicFrameRate | kWaitForNextFrame);
    calls->Update(kRunDynamicFrameRate);   // after the Update pass
    calls->Update(kRunDynamicFrameRate);   // after the LateUpdate pass
    EXPECT_TRUE(gRuns.empty());
    Frame(0.02);
    calls->Update(kRunStartOfFrame);
    EXPECT_TRUE(gRuns.empty()) << "not a phase of its mask";
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(std::vector<std::string>{ "resume" }, gRuns);
}

TEST_F(DelayedCallTest, ARepeatingCallOfADestroyedObjectIsCleanedUpOnce)
{
    Object* doomed = NewObject<EditorExtension>();
    Schedule("repeat", 0.1f, kRunDynamicFrameRate, 0.1f, doomed);
    for (int frame = 0; frame < 3; ++frame)
    {
        // Frames of 0.11 s against a rate of 0.1 s: counted from the scheduling, the clock reads
        // 0.11, 0.22, 0.33 when the call is due at 0.1, 0.2, 0.3, so each update runs it once.
        Frame(0.11);
        calls->Update(kRunDynamicFrameRate);
    }
    EXPECT_EQ(3u, gRuns.size());
    EXPECT_TRUE(gCleanups.empty()) << "a repeating call keeps its user data";

    // From here on the call must not run again: the run count stays at 3, and its user data is
    // cleaned up once, not once per update.
    DeleteObject(doomed);
    for (int frame = 0; frame < 3; ++frame)
    {
        Frame(0.11);
        calls->Update(kRunDynamicFrameRate);
    }
    EXPECT_EQ(3u, gRuns.size());
    EXPECT_EQ(std::vector<std::string>{ "repeat" }, gCleanups);
    EXPECT_EQ(0u, calls->GetCallCount());
}

TEST_F(DelayedCallTest, CancellingWithAndWithoutAPredicate)
{
    Object* other = NewObject<EditorExtension>();
    Schedule("a", 1.0f, kRunDynamicFrameRate);
    Schedule("b", 1.0f, kRunDynamicFrameRate);
    Schedule("a", 1.0f, kRunDynamicFrameRate, 0.0f, other);
    calls->Schedule(ScheduleInner, target, 1.0f, const_cast<char*>("inner-owner"), 0.0f, RecordCleanup, kRunDynamicFrameRate);

    char a[] = "a";
    calls->CancelMatching(target, RecordRun, NameIs, a);
    EXPECT_EQ(std::vector<std::string>{ "a" }, gCleanups) << "only the predicate's match of this object";
    EXPECT_EQ(3u, calls->GetCallCount());

    // Takes the calls of `target` whose callback is either of the two, here "b" and "inner-owner",
    // whatever their user data. The "a" of the other object stays.
    calls->CancelByCallbacks(target, ScheduleInner, RecordRun);
    EXPECT_EQ((std::vector<std::string>{ "a", "b", "inner-owner" }), gCleanups);
    EXPECT_EQ(1u, calls->GetCallCount());

    DeleteObject(other);
    calls->DropAll();
    EXPECT_EQ(4u, gCleanups.size());
    EXPECT_EQ(0u, calls->GetCallCount());
}

// Cancels every call of the object, the one the update visits next included.
void CancelAll(Object* object, void*)
{
    gRuns.push_back("canceller");
    // Matches RecordRun only. The running call has CancelAll as its callback, so it does not
    // cancel itself.
    GetDelayedCallManager().CancelByCallbacks(object, RecordRun, nullptr);
}

// All three calls are due at once and the canceller was queued first. The two behind it get their
// cleanup but no run; the canceller has no cleanup function and so does not show in gCleanups.
TEST_F(DelayedCallTest, ACallCancelledByAnEarlierCallbackDoesNotRun)
{
    calls->Schedule(CancelAll, target, 0.0f, nullptr, 0.0f, nullptr, kRunDynamicFrameRate);
    Schedule("next", 0.0f, kRunDynamicFrameRate);
    Schedule("after", 0.0f, kRunDynamicFrameRate);
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(std::vector<std::string>{ "canceller" }, gRuns);
    EXPECT_EQ((std::vector<std::string>{ "next", "after" }), gCleanups);
}

TEST_F(DelayedCallTest, RepeatingCallsKeepTheirRateLateInASession)
{
    // A day and a half of game time, where a float second has 1/64 s resolution.
    time->SetTimeScale(99.0f);
    while (time->GetCurTime() < 131072.0)
        Frame(1.0);
    time->SetTimeScale(1.0f);
    Frame(0.03);

    // Due times kept as floats would go wrong here: on a 1/64 s grid a step of 0.1 s rounds to
    // 6/64 = 0.09375 s, which gives about 106 calls in 10.02 s instead of 100.
    Schedule("tick", 0.1f, kRunDynamicFrameRate, 0.1f);
    // 334 frames of 0.03 s make 10.02 s, which holds the due times 0.1 to 10.0. A frame is shorter
    // than the rate, so no update owes two calls.
    for (int frame = 0; frame < 334; ++frame)
    {
        Frame(0.03);
        calls->Update(kRunDynamicFrameRate);
    }
    EXPECT_EQ(100u, gRuns.size()) << "one call per 0.1 s over 10.02 s";
}

TEST_F(DelayedCallTest, ARateTooSmallToMoveTheDueTimeRunsOncePerUpdate)
{
    time->SetTimeScale(99.0f);
    while (time->GetCurTime() < 1e6)
        Frame(1.0);
    // Near a million seconds neighbouring doubles lie about 1.2e-10 apart, so adding 1e-12 gives
    // the same due time again. A walk that repeated the call until it was no longer due would
    // never end.
    Schedule("tiny", 0.0f, kRunDynamicFrameRate, 1e-12f);
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(1u, gRuns.size());
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(2u, gRuns.size());
}

// Schedules "early", due before every queued call, then cancels "late-1" and "late-3".
void ScheduleEarlyAndCancel(Object* object, void*)
{
    gRuns.push_back("scheduler");
    DelayedCallManager& calls = GetDelayedCallManager();
    // The negative delay sorts the call ahead of the whole queue, before the point the update has
    // reached, and it still has to wait for the next update.
    calls.Schedule(RecordRun, object, -5.0f, const_cast<char*>("early"), 0.0f, nullptr, kRunDynamicFrameRate);
    for (const char* name : { "late-1", "late-3" })
        calls.CancelMatching(object, RecordRun, NameIs, const_cast<char*>(name));
}

TEST_F(DelayedCallTest, ManyCallsQueuedOutOfOrderRunByDueTimeAndCallbacksKeepTheWalk)
{
    // Two hundred calls with delays 0.02 s .. 0.2 s queued in a shuffled order, ten of each delay.
    std::vector<std::string> names;
    // 7 and 10 share no factor, so ten successive values of i give each delay from 1 to 10 once: 0
    // gives 1, 1 gives 8, 2 gives 5. Over 200 calls that is 20 per delay.
    for (int i = 0; i < 200; ++i)
    {
        const int delay = (i * 7) % 10 + 1;
        names.push_back(std::to_string(delay) + "/" + std::to_string(i));
    }
    // Runs only after `names` is complete, because the calls keep the c_str() pointers and a
    // growing vector could move the characters. std::stoi stops at the slash, so "8/1" gets 0.16
    // s.
    for (const std::string& name : names)
        Schedule(name.c_str(), 0.02f * float(std::stoi(name)), kRunDynamicFrameRate);
    Frame(0.5);
    Frame(0.5);
    calls->Update(kRunDynamicFrameRate);
    std::vector<std::string> expected;
    for (int delay = 1; delay <= 10; ++delay)
        for (const std::string& name : names)
            if (std::stoi(name) == delay)
                expected.push_back(name);
    EXPECT_EQ(expected, gRuns);
    EXPECT_EQ(0u, calls->GetCallCount());

    gRuns.clear();
    Schedule("late-0", 0.0f, kRunDynamicFrameRate);
    calls->Schedule(ScheduleEarlyAndCancel, target, 0.0f, nullptr, 0.0f, nullptr, kRunDynamicFrameRate);
    for (const char* name : { "late-1", "late-2", "late-3" })
        Schedule(name, 0.0f, kRunDynamicFrameRate);
    // The queue changes on both sides of the running scheduler: "early" goes in before it, and
    // "late-1", the next to be visited, and "late-3" drop out behind it. The walk must still reach
    // "late-2" and not run "late-0" twice.
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ((std::vector<std::string>{ "late-0", "scheduler", "late-2" }), gRuns);
    EXPECT_EQ(1u, calls->GetCallCount()) << "the early call waits for the next update";
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ((std::vector<std::string>{ "late-0", "scheduler", "late-2", "early" }), gRuns);
}
}

namespace
{
// The waits for the next frame with no delay (a coroutine's "yield null") against the other
// calls: each row queues calls over frames and checks what the updates run, in order.
struct OrderStep
{
    // The kind decides which fields count: Wait and Cancel use the name, Call also the delay and
    // modes, and Update takes `modes` as its mask and compares `runs`.
    enum Kind { Wait, Call, Cancel, Frame, ResetClocks, Update } kind;
    const char* name;
    float delay;
    int modes;
    std::vector<std::string> runs;   // Update: the calls it runs
};
OrderStep WaitStep(const char* name) { return { OrderStep::Wait, name, 0.0f, 0, {} }; }
OrderStep CallStep(const char* name, float delay, int modes) { return { OrderStep::Call, name, delay, modes, {} }; }
OrderStep CancelStep(const char* name) { return { OrderStep::Cancel, name, 0.0f, 0, {} }; }
OrderStep FrameStep() { return { OrderStep::Frame, "", 0.0f, 0, {} }; }
OrderStep ResetStep() { return { OrderStep::ResetClocks, "", 0.0f, 0, {} }; }
OrderStep UpdateStep(int mask, std::vector<std::string> runs) { return { OrderStep::Update, "", 0.0f, mask, std::move(runs) }; }

const int kNextFrame = kRunDynamicFrameRate | kWaitForNextFrame;

TEST_F(DelayedCallTest, NextFrameWaitsRunInDueOrderAmongTheOtherCalls)
{
    struct Row { const char* what; std::vector<OrderStep> steps; };
    // In the fifth row "seconds" is queued at T and due at T + 0.05, and "a" is queued at T + 0.1.
    // A plain wait counts as due a second before the clock, so "a" stands at T - 0.9 and goes
    // first. The start with delay -10 in the fourth row lies before even that.
    const Row rows[] = {
        // First, while "before" (due a second before the clock's time, on frame 3) is already due
        // once the clocks restart from 0.
        { "after the clocks go back, waits keep their frames and due order",
          { WaitStep("before"), ResetStep(), WaitStep("after"), FrameStep(), FrameStep(), UpdateStep(kRunDynamicFrameRate, { "after" }),
            FrameStep(), UpdateStep(kRunDynamicFrameRate, { "before" }) } },
        { "waits and invokes of one frame run in the order they were queued",
          { WaitStep("a"), CallStep("invoke", 0.0f, kRunAfterFixedStep | kRunDynamicFrameRate), WaitStep("b"),
            UpdateStep(kRunDynamicFrameRate, { "invoke" }), FrameStep(), UpdateStep(kRunDynamicFrameRate, { "a", "b" }) } },
        { "of equal due times, the call queued first runs first",
          { WaitStep("a"), CallStep("queued", 0.0f, kNextFrame | kRunStartOfFrame), WaitStep("b"), FrameStep(),
            UpdateStep(kRunDynamicFrameRate, { "a", "queued", "b" }) } },
        { "a delayed start queued after a wait is due before it",
          { WaitStep("a"), CallStep("start", -10.0f, kRunAfterFixedStep | kRunDynamicFrameRate | kRunStartOfFrame), FrameStep(),
            UpdateStep(kRunDynamicFrameRate, { "start", "a" }) } },
        { "a wait queued a frame after a wait of seconds is due first",
          { CallStep("seconds", 0.05f, kNextFrame), FrameStep(), WaitStep("a"), FrameStep(),
            UpdateStep(kRunDynamicFrameRate, { "a", "seconds" }) } },
        { "the passes without bit 2 leave the waits",
          { WaitStep("a"), CallStep("end", 0.0f, kEndOfFrame), FrameStep(), UpdateStep(kEndOfFrame, { "end" }),
            UpdateStep(kRunStartOfFrame | kRunAfterFixedStep, {}), UpdateStep(kRunDynamicFrameRate, { "a" }) } },
        { "a cancelled wait is skipped",
          { WaitStep("a"), WaitStep("b"), WaitStep("c"), CancelStep("b"), FrameStep(), UpdateStep(kRunDynamicFrameRate, { "a", "c" }) } },
    };
    // The rows share the fixture and its running clock; only the queue is emptied between them. A
    // row must therefore leave no call behind, which the count at its end checks.
    for (const Row& row : rows)
    {
        calls->DropAll();
        for (const OrderStep& step : row.steps)
        {
            switch (step.kind)
            {
            case OrderStep::Wait: Schedule(step.name, 0.0f, kNextFrame); break;
            case OrderStep::Call: Schedule(step.name, step.delay, step.modes); break;
            case OrderStep::Cancel: calls->CancelMatching(target, RecordRun, NameIs, const_cast<char*>(step.name)); break;
            case OrderStep::Frame: Frame(0.1); break;
            case OrderStep::ResetClocks: time->ResetClocks(); break;
            case OrderStep::Update:
                gRuns.clear();
                calls->Update(step.modes);
                EXPECT_EQ(step.runs, gRuns) << row.what << ", mask " << step.modes;
                break;
            }
        }
        EXPECT_EQ(0u, calls->GetCallCount()) << row.what;
    }
}

// A batch runner as the coroutines' is: each entry records its name and waits for the next frame
// again; "spawner" queues a plain wait from inside its step.
DelayedCallBatch* gTestBatch = nullptr;
// How many entries from the front of the batch are dealt with, either requeued or passed over as
// cancelled. Reset for each batch.
size_t gTestSettled = 0;
// Empty because RunTestBatch does the work; the function serves as the key that ties these calls
// to the runner.
void BatchedWait(Object*, void*) {}
// Requeues each run of entries not cancelled at once.
void SettleTestBatchUpTo(size_t end)
{
    // Works in half-open ranges. With entry 3 of five cancelled and `end` at 5, one range stops at
    // 3, entry 3 is stepped over, and the next range is 4 to 5.
    while (gTestSettled < end)
    {
        const size_t first = gTestSettled;
        while (gTestSettled < end && gTestBatch->cancelled[gTestSettled] == 0)
            ++gTestSettled;
        // An empty range means that the entry at `first` is cancelled; without the step past it
        // the loop would not end.
        if (first != gTestSettled)
            GetDelayedCallManager().RequeueBatchEntriesForNextFrame(first, gTestSettled);
        else
            ++gTestSettled;
    }
}
void SettleTestBatch()
{
    // The last started entry is still inside its step, so it is left out and requeued after
    // whatever that step queues. The test on `started` keeps the subtraction from wrapping at 0.
    if (gTestBatch != nullptr && gTestBatch->started > 0)
        SettleTestBatchUpTo(static_cast<size_t>(gTestBatch->started) - 1);
}
void RunTestBatch(DelayedCallBatch& batch)
{
    gTestBatch = &batch;
    gTestSettled = 0;
    while (static_cast<size_t>(batch.started) < batch.count)
    {
        // Counted before the step runs, as SettleTestBatch takes `started` - 1 for the entry in
        // progress.
        const size_t index = static_cast<size_t>(batch.started++);
        // Read at each visit and not up front, since an earlier entry of the same batch can cancel
        // this one.
        if (batch.cancelled[index] != 0)
            continue;
        const std::string name = static_cast<const char*>(batch.calls[index].userData);
        gRuns.push_back(name);
        // The plain call has RecordRun as its callback, so it does not join the batch. To land
        // behind "a" and ahead of "spawner", it needs "a" to be requeued before it is queued,
        // which is the work of SettleTestBatch.
        if (name == "spawner")
            GetDelayedCallManager().Schedule(RecordRun, FindObjectWithInstanceID(batch.calls[index].objectId), 0.0f,
                                             const_cast<char*>("plain"), 0.0f, nullptr, kNextFrame);
        if (name == "canceller")
            GetDelayedCallManager().CancelMatching(FindObjectWithInstanceID(batch.calls[index].objectId), BatchedWait, NameIs,
                                                   const_cast<char*>("cancelled"));
    }
    // Requeues what is left, including the last entry, which SettleTestBatch leaves out.
    SettleTestBatchUpTo(batch.count);
    gTestBatch = nullptr;
}

TEST_F(DelayedCallTest, BatchedWaitsKeepTheirOrderWithCallsQueuedDuringTheBatch)
{
    SetDelayedCallBatchRunner(BatchedWait, RunTestBatch, SettleTestBatch);
    for (const char* name : { "a", "spawner", "canceller", "cancelled", "b" })
        calls->Schedule(BatchedWait, target, 0.0f, const_cast<char*>(name), 0.0f, nullptr, kNextFrame);
    Frame(0.1);
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ((std::vector<std::string>{ "a", "spawner", "canceller", "b" }), gRuns);
    EXPECT_EQ(5u, calls->GetCallCount()) << "four waits again and the plain one";

    gRuns.clear();
    calls->Update(kRunDynamicFrameRate);
    EXPECT_TRUE(gRuns.empty()) << "requeued for the next frame";
    Frame(0.1);
    calls->Update(kRunDynamicFrameRate);
    // The plain wait was queued inside the spawner's step, so it comes before the spawner's own.
    EXPECT_EQ((std::vector<std::string>{ "a", "plain", "spawner", "canceller", "b" }), gRuns);
    // Takes the runner off again, so calls with BatchedWait no longer reach this test's globals.
    SetDelayedCallBatchRunner(BatchedWait, nullptr, nullptr);
}
}
