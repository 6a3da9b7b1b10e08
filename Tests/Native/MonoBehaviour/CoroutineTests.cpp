// Coroutines stepped by the delayed-call manager across frames.
#include "Tests/Native/MonoBehaviour/MonoBehaviourTestSupport.h"

#include "Runtime/Misc/ObjectDestruction.h"

using Tarnu::GameObject;

namespace
{
class CoroutineTest : public MonoBehaviourTest
{
protected:
    void SetUp() override
    {
        MonoBehaviourTest::SetUp();
        gameObject = NewGameObject("coroutines");
        behaviour = AddScript(*gameObject, "Coroutines");
        // Kept apart from the pointer, because a test may destroy the game object and TearDown
        // still has to find out whether it exists.
        gameObjectID = gameObject->GetInstanceID();
    }
    void TearDown() override
    {
        // One test has its coroutine destroy the owner. The pointer would then dangle, so the id
        // is checked before it is used.
        if (IsAlive(gameObjectID))
            DestroyObjectWithChecks(gameObject, false);
    }

    GameObject* gameObject = nullptr;
    MonoBehaviour* behaviour = nullptr;
    int gameObjectID = 0;
};

TEST_F(CoroutineTest, YieldNullAndZeroSecondsResumeNextFrame)
{
    for (const char* start : { "StartNull", "StartZeroSeconds" })
    {
        SCOPED_TRACE(start);
        CallMethod(behaviour->GetInstance(), start);
        const std::string first = TakeTrace();
        EXPECT_TRUE(first == "null0" || first == "wait0") << first;
        // No time passes in this frame. The coroutine has to resume because a new frame came, even
        // for a wait of zero seconds, and not because the clock moved on.
        StepFrame(0.0);
        const std::string second = TakeTrace();
        EXPECT_TRUE(second == "null1" || second == "wait1") << second;
    }
}

TEST_F(CoroutineTest, WaitingForAFinishedCoroutineContinuesInTheSameStep)
{
    CallMethod(behaviour->GetInstance(), "StartWaitingForFinished");
    // Starting a coroutine runs its first step at once, so both texts are there before any frame.
    EXPECT_EQ(TakeTrace(), "named0,handle");
    StepFrame();
    EXPECT_EQ(TakeTrace(), "named1");
    StepFrame();
    // FinishesLater ended in the frame before; waiting for it does not wait.
    EXPECT_EQ(TakeTrace(), "named2,before,after");
}

TEST_F(CoroutineTest, ASecondWaiterIsRefusedAndEnds)
{
    LogCapture log;
    CallMethod(behaviour->GetInstance(), "StartTwoWaiters");
    // The refusal is logged during the start itself, once.
    EXPECT_EQ(log.Count("Another coroutine is already waiting for this coroutine!\nCurrently only one coroutine can wait for another coroutine!"), 1);
    StepFrame();
    StepFrame();
    StepFrame();
    // Only the first waiter continues after the slow coroutine. The refused one leaves no text in
    // any of the three frames.
    EXPECT_EQ(TakeTrace(), "slow,first");
}

TEST_F(CoroutineTest, DestroyingTheOwnerInsideAStepEndsTheCoroutine)
{
    CallMethod(behaviour->GetInstance(), "StartDestroyingOwner");
    // The second step of the coroutine destroys its own game object. Two more frames follow to
    // show that nothing is resumed for the deleted behaviour: the trace ends with step1.
    StepFrame();
    EXPECT_FALSE(IsAlive(gameObjectID));
    StepFrame();
    StepFrame();
    EXPECT_EQ(TakeTrace(), "step0,step1");
}

TEST_F(CoroutineTest, StopByNameLeavesCoroutinesStartedFromAnEnumerator)
{
    CallMethod(behaviour->GetInstance(), "StartByNameAndEnumerator");
    // Both coroutines run the same method and take their first step at once. After the stop only
    // one of them goes on, so the next two frames give named1 and named2 once each.
    EXPECT_EQ(TakeTrace(), "named0,named0");
    StepFrame();
    StepFrame();
    EXPECT_EQ(TakeTrace(), "named1,named2");
}

TEST_F(CoroutineTest, CoroutinesDueTogetherSeeEachOthersStopsStartsAndExceptions)
{
    CallMethod(behaviour->GetInstance(), "StartFrameMates");
    EXPECT_EQ(TakeTrace(), "a0,victim,b0");
    StepFrame();
    // The victim, due after the coroutine that stops it, does not step; the exception ends only
    // the coroutine that threw.
    EXPECT_EQ(TakeTrace(), "a1,b1,c0");
    StepFrame();
    // Continuations keep the order in which they were queued: c's came during b's step.
    EXPECT_EQ(TakeTrace(), "a2,c1,b2");
    StepFrame();
    // Coroutine c took its first step a frame later than a and b, so it is the only one with a
    // step left.
    EXPECT_EQ(TakeTrace(), "c2");
}

TEST_F(CoroutineTest, DeactivationStopsCoroutinesAndInactiveObjectsStartNone)
{
    CallMethod(behaviour->GetInstance(), "StartNull");
    // Discards the first step, which ran during the start, so that the next check sees only what
    // follows the deactivation.
    TakeTrace();
    gameObject->DeactivateSelf(0);
    StepFrame();
    EXPECT_EQ(TakeTrace(), "");
    LogCapture log;
    CallMethod(behaviour->GetInstance(), "StartNull");
    // Not even the first step ran, which on an active object would happen within the call.
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(log.Count("Coroutine couldn't be started because the the game object 'coroutines' is inactive!"), 1);
}
}
