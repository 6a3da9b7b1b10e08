// Invoke and InvokeRepeating through the delayed-call manager.
#include "Tests/Native/MonoBehaviour/MonoBehaviourTestSupport.h"

#include "Runtime/Misc/ObjectDestruction.h"

using Tarnu::GameObject;

namespace
{
class InvokeTest : public MonoBehaviourTest {};

// The rate is passed by address, as managed calls expect for a value. The returned text is either
// "queued" or the message of the refusal, so a caller can compare both outcomes in the same way.
std::string Repeat(MonoBehaviour& behaviour, float rate)
{
    return ManagedText(CallMethod(behaviour.GetInstance(), "Repeat", { &rate }));
}

TEST_F(InvokeTest, RepeatRateBoundaries)
{
    struct RateCase
    {
        float rate;
        const char* result;
        const char* trace;
    };
    const char* refused = "Invoke repeat rate has to be larger than 0.00001F)";
    // A rate of exactly 0 is accepted and means a single call. The limit itself, 0.00001, is
    // refused like a negative rate, and 0.0001 lies above it and repeats.
    const RateCase cases[] = {
        { 0.0f, "queued", "Tick1" },
        { 0.00001f, refused, "" },
        { -1.0f, refused, "" },
        { 0.0001f, "queued", "Tick1,Tick2,Tick3" },
    };
    for (const RateCase& entry : cases)
    {
        SCOPED_TRACE(entry.rate);
        GameObject* gameObject = NewGameObject("invoker");
        MonoBehaviour* behaviour = AddScript(*gameObject, "Invoker");
        EXPECT_EQ(Repeat(*behaviour, entry.rate), entry.result);
        // Three frames, each at least one repeat interval long.
        StepFrame(0.001);
        StepFrame(0.001);
        StepFrame(0.001);
        const std::string trace = TakeTrace();
        // A frame of 0.001 covers ten intervals of 0.0001, so the number of ticks is not fixed
        // here. Only the beginning of the trace is compared.
        if (entry.rate == 0.0001f)
            EXPECT_EQ(trace.rfind(entry.trace, 0), 0u) << trace;
        else
            EXPECT_EQ(trace, entry.trace);
        // Ends the repeating calls of this case, which would otherwise put ticks into the trace of
        // the next one.
        DestroyObjectWithChecks(gameObject, false);
    }
}

TEST_F(InvokeTest, CancelRemovesEveryCallOfTheNameAndParametersAreNeverCalled)
{
    GameObject* gameObject = NewGameObject("invoker");
    MonoBehaviour* behaviour = AddScript(*gameObject, "Invoker");
    CallMethod(behaviour->GetInstance(), "QueueOnceTwiceAndCancel");
    // Two frames give any call that escaped the cancelling a chance to show up in the trace.
    StepFrame();
    StepFrame();
    EXPECT_EQ(TakeTrace(), "");
    DestroyObjectWithChecks(gameObject, false);
}

TEST_F(InvokeTest, ADestroyedBehaviourReceivesNothing)
{
    GameObject* gameObject = NewGameObject("invoker");
    MonoBehaviour* behaviour = AddScript(*gameObject, "Invoker");
    EXPECT_EQ(Repeat(*behaviour, 0.5f), "queued");
    DestroyObjectWithChecks(gameObject, false);
    // One second covers two intervals of 0.5, so a call that outlived its behaviour would be due
    // in this frame.
    StepFrame(1.0);
    EXPECT_EQ(TakeTrace(), "");
}
}
