// DelayedCallManager: masks, order, scheduling and cancelling from callbacks, destroyed objects,
// waits for the next frame and due-time precision late in a session.
#include <string>
#include <vector>

#include "PlayerCoreTestSupport.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/TimeManager.h"

namespace
{
std::vector<std::string> gRuns;
std::vector<std::string> gCleanups;

// userData is a C string naming the call.
void RecordRun(Object*, void* userData) { gRuns.push_back(static_cast<const char*>(userData)); }
void RecordCleanup(void* userData) { gCleanups.push_back(static_cast<const char*>(userData)); }
bool NameIs(void* userData, void* argument) { return std::string(static_cast<const char*>(userData)) == static_cast<const char*>(argument); }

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
    void Schedule(const char* name, float delay, int modes, float repeatRate = 0.0f, Object* object = nullptr)
    {
        calls->Schedule(RecordRun, object ? object : target, delay, const_cast<char*>(name), repeatRate, RecordCleanup, modes);
    }

    TimeManager* time = nullptr;
    DelayedCallManager* calls = nullptr;
    Object* target = nullptr;
};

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

TEST_F(DelayedCallTest, CallsScheduledDuringAnUpdateWaitForTheNext)
{
    calls->Schedule(ScheduleInner, target, 0.0f, nullptr, 0.0f, nullptr, kRunDynamicFrameRate);
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ(std::vector<std::string>{ "outer" }, gRuns);
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ((std::vector<std::string>{ "outer", "inner" }), gRuns);
}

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
        Frame(0.11);
        calls->Update(kRunDynamicFrameRate);
    }
    EXPECT_EQ(3u, gRuns.size());
    EXPECT_TRUE(gCleanups.empty()) << "a repeating call keeps its user data";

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
    GetDelayedCallManager().CancelByCallbacks(object, RecordRun, nullptr);
}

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

    Schedule("tick", 0.1f, kRunDynamicFrameRate, 0.1f);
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
    calls.Schedule(RecordRun, object, -5.0f, const_cast<char*>("early"), 0.0f, nullptr, kRunDynamicFrameRate);
    for (const char* name : { "late-1", "late-3" })
        calls.CancelMatching(object, RecordRun, NameIs, const_cast<char*>(name));
}

TEST_F(DelayedCallTest, ManyCallsQueuedOutOfOrderRunByDueTimeAndCallbacksKeepTheWalk)
{
    // Two hundred calls with delays 0.02 s .. 0.2 s queued in a shuffled order, ten of each delay.
    std::vector<std::string> names;
    for (int i = 0; i < 200; ++i)
    {
        const int delay = (i * 7) % 10 + 1;
        names.push_back(std::to_string(delay) + "/" + std::to_string(i));
    }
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
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ((std::vector<std::string>{ "late-0", "scheduler", "late-2" }), gRuns);
    EXPECT_EQ(1u, calls->GetCallCount()) << "the early call waits for the next update";
    calls->Update(kRunDynamicFrameRate);
    EXPECT_EQ((std::vector<std::string>{ "late-0", "scheduler", "late-2", "early" }), gRuns);
}
}
