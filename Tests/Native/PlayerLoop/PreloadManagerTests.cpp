// Background loading with the real loading thread: the order of queued operations, clean-ups of
// dropped operations and completions.

#include <unistd.h>

#include <mutex>

#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/Player/PreloadLevelOperation.h"
#include "Runtime/Misc/Player/PreloadManager.h"
#include "Runtime/Utilities/Thread.h"
#include "Tests/Native/PlayerLoop/PlayerLoopTestSupport.h"
#include "Tests/Native/Support/AddressSpaceBound.h"

namespace
{
// Guards gRuns, which the loading thread appends to. Tests read the list only after
// FinishAllOperations, FrameStep or Stop has returned.
std::mutex gRunMutex;
std::vector<std::string> gRuns;
std::vector<std::string> gCompletions;

// Records that it ran on the loading thread; completes there.
class RecordingOperation : public PreloadManagerOperation
{
public:
    RecordingOperation(const char* name, int priority, bool mustFinish = false) : m_Name(name), m_MustFinish(mustFinish)
    {
        SetPriority(priority);
    }
    void RunOnLoadingThread() override
    {
        std::lock_guard<std::mutex> lock(gRunMutex);
        // The suffix appears only if the operation ran on the main thread. The expected lists hold
        // bare names, so running there fails the test.
        gRuns.push_back(m_Name + (IsMainThread() ? "@main" : ""));
        // Set last, so that whoever sees the operation as done also finds its entry in gRuns.
        m_Done.store(true);
    }
    void FinishOnMainThread() override {}
    // With no main-thread part, the operation counts as complete as soon as its run has set the
    // flag.
    bool NeedsMainThreadFinish() override { return false; }
    bool MustFinishNextFrame() override { return m_MustFinish; }

    std::string m_Name;
    bool m_MustFinish;
};

void OnCompleted(Object* waiting, void* userData)
{
    gCompletions.push_back(std::string("completed:") + static_cast<const char*>(userData) + "@" + waiting->GetName());
}

void OnCleanup(void* userData)
{
    gCompletions.push_back(std::string("cleanup:") + static_cast<const char*>(userData));
}

// Holds its own reference to each queued operation, so tests can still inspect one after the queue
// has let go of it.
class PreloadManagerTest : public PlayerLoopTest
{
protected:
    void SetUp() override
    {
        PlayerLoopTest::SetUp();
        gRuns.clear();
        gCompletions.clear();
    }
    RecordingOperation* Queue(const char* name, int priority, bool mustFinish = false)
    {
        RecordingOperation* operation = new RecordingOperation(name, priority, mustFinish);
        GetPreloadManager().Enqueue(*operation);
        m_Operations.push_back(operation);
        return operation;
    }
    void TearDown() override
    {
        // The manager goes first: it stops using the operations and drops its references before
        // the fixture releases the last ones.
        DestroyPreloadManager();
        for (RecordingOperation* operation : m_Operations)
            operation->Release();
        PlayerLoopTest::TearDown();
    }
    std::vector<RecordingOperation*> m_Operations;
};
}

// The operations are all queued before the loading thread starts, so the order does not depend on
// timing. Priority 2 gives b and c, priority 1 gives e, priority 0 gives a and d.
TEST_F(PreloadManagerTest, HigherPriorityRunsFirstAndEqualPrioritiesInQueueOrder)
{
    for (auto [name, priority] : { std::pair<const char*, int>{ "a", 0 }, { "b", 2 }, { "c", 2 }, { "d", 0 }, { "e", 1 } })
        Queue(name, priority);
    GetPreloadManager().FinishAllOperations();
    EXPECT_EQ((std::vector<std::string>{ "b", "c", "e", "a", "d" }), gRuns);
    for (RecordingOperation* operation : m_Operations)
    {
        EXPECT_TRUE(operation->IsDone());
        EXPECT_EQ(1, operation->GetRefCount()) << "the queue released its reference";
    }
}

TEST_F(PreloadManagerTest, AnOperationThatMustFinishMakesTheFrameStepFinishEverythingQueued)
{
    // This one does not ask to be finished, but it stands ahead of "urgent" with equal priority,
    // so a single frame step has to finish both.
    Queue("first", 0);
    Queue("urgent", 0, true);
    GetPreloadManager().FrameStep();
    EXPECT_EQ((std::vector<std::string>{ "first", "urgent" }), gRuns);
    EXPECT_FALSE(GetPreloadManager().HasPendingWork());
}

TEST_F(PreloadManagerTest, CompletionsRunForLiveWaitersAndCleanUpsAlways)
{
    Tarnu::GameObject* waiter = NewProbeObject("Waiter");
    Tarnu::GameObject* gone = NewProbeObject("Gone");
    // The waiter is passed by instance ID and not by pointer, so the manager can find out at
    // completion whether the object still exists.
    Queue("kept", 0)->SetCompletionCallback(OnCompleted, OnCleanup, const_cast<char*>("kept"), waiter->GetInstanceID());
    Queue("orphan", 0)->SetCompletionCallback(OnCompleted, OnCleanup, const_cast<char*>("orphan"), gone->GetInstanceID());
    // Destroyed while its operation is still queued. The completion for "orphan" is then skipped,
    // but its clean-up must run, as it is the one place where the user data can be freed.
    DestroyObjectWithChecks(gone, false);
    GetPreloadManager().FinishAllOperations();
    EXPECT_EQ((std::vector<std::string>{ "completed:kept@Waiter", "cleanup:kept", "cleanup:orphan" }), gCompletions);
}

TEST_F(PreloadManagerTest, StopDropsQueuedOperationsWithOnlyTheirCleanUps)
{
    Tarnu::GameObject* waiter = NewProbeObject("Waiter");
    // The loading thread starts only from a main-thread step, so nothing queued here runs.
    Queue("one", 0)->SetCompletionCallback(OnCompleted, OnCleanup, const_cast<char*>("one"), waiter->GetInstanceID());
    Queue("two", 0)->SetCompletionCallback(OnCompleted, OnCleanup, const_cast<char*>("two"), waiter->GetInstanceID());
    GetPreloadManager().Stop();
    EXPECT_TRUE(gRuns.empty());
    EXPECT_EQ((std::vector<std::string>{ "cleanup:one", "cleanup:two" }), gCompletions);
    // A count of one means that Stop gave back the queue's reference even for operations that
    // never ran.
    for (RecordingOperation* operation : m_Operations)
        EXPECT_EQ(1, operation->GetRefCount());
}

TEST_F(PreloadManagerTest, TheThreadStartsBelowNormalPriorityAndKeepsAScriptSetPriority)
{
    // Set before the thread exists, and replaced when the first loading step starts it at below
    // normal. Only a priority set after that point lasts.
    GetPreloadManager().SetThreadPriority(kHighestPriority);
    Queue("any", 0);
    GetPreloadManager().LoadingStep(false);
    EXPECT_EQ(kBelowNormalPriority, GetPreloadManager().GetThreadPriority());
    GetPreloadManager().SetThreadPriority(kNormalPriority);
    GetPreloadManager().FinishAllOperations();
    EXPECT_EQ(kNormalPriority, GetPreloadManager().GetThreadPriority());
}

TEST_F(PreloadManagerTest, TheUnusedAssetUnloadRunsOnTheMainThreadAndUnloadsUnreferencedAssets)
{
    WriteDataFile("sharedassets5.assets", "object 1 TextAsset\n  m_Name = \"Unused\"\nend\n");
    // Resolving the pointer loads the object from the file; nothing else refers to it afterwards,
    // which makes it a candidate for the unload.
    Object* asset = PPtr<Object>(Manager().ResolveInstanceIDInFile("sharedassets5.assets", 1)).Resolve();
    ASSERT_NE(nullptr, asset);
    // Read now, because the asset pointer must not be used once the unload has deleted the object.
    int assetID = asset->GetInstanceID();
    UnloadUnusedAssetsOperation* operation = StartUnusedAssetUnload();
    GetPreloadManager().FinishAllOperations();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(1.0f, operation->GetProgress());
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(assetID));
    // The caller owns a reference to the started operation, which keeps it readable after the
    // queue is done with it.
    operation->Release();
}

// A loading thread that cannot start (here: no address space left for its stack) fails the queued
// loads at once, reported, instead of trying again every step while the loads wait for ever.
TEST_F(PreloadManagerTest, ALoadingThreadThatCannotStartFailsTheQueuedLoads)
{
    TARNU_SKIP_WITHOUT_ADDRESS_SPACE_BOUND();
    // In this style the child process runs the test binary afresh instead of continuing from a
    // fork, which matters in a process that has had threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the child process, so the memory limit never reaches the other tests. The result
    // tells failures apart: 1 for a missing log message, 2 for a wrong operation state, 3 when the
    // limit could not be set.
    auto loadWithoutAddressSpace = [this] {
        // If the loads wait for ever, the alarm signal ends the child after 30 seconds; that is
        // not an exit with code 0, so the test fails instead of hanging.
        alarm(30);
        RecordingOperation* first = Queue("first", 0);
        PreloadLevelOperation* failed = StartLevelLoad("level7", "", 7, kLoadLevelSingle, false);
        LogCapture log;
        // Comes after the operations and the log capture are created, since those need memory of
        // their own. The two queued operations make up the "2 background loads" in the message.
        if (!BoundAddressSpaceToCurrentUse())
            return 3;
        GetPreloadManager().FinishAllOperations();
        if (!log.Contains("The loading thread could not start: 2 background loads failed"))
            return 1;
        return first->IsDone() && failed->IsDone() && failed->HasFailed() && gRuns.empty() ? 0 : 2;
    };
    // _exit leaves the child at once, without running exit handlers or static destructors under
    // the memory limit.
    EXPECT_EXIT(_exit(loadWithoutAddressSpace()), ::testing::ExitedWithCode(0), "");
}
