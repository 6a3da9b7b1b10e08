/*
 * Starts the script runtime for the test process on a stepped clock and gives the tests their
 * helpers. A test builds objects, calls StepFrame to advance the clock and run the managers'
 * passes, then compares the text TakeTrace returns with the calls it expects. The clock and the
 * managed trace are shared between tests, so SetUp empties the trace before each one.
 */
#include "Tests/Native/MonoBehaviour/MonoBehaviourTestSupport.h"

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/TimeManager.h"
#include "Tests/Native/EngineHost/EngineTestEnvironment.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Support/SteppedClock.h"

using Tarnu::GameObject;

namespace
{
SteppedClock gClock(100.0);

class MonoBehaviourEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        SetRealtimeClock(&gClock);
        ASSERT_NE(StartScriptFixtures(TARNU_MONOBEHAVIOUR_TEST_DATA, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "MonoBehaviourFixtures"),
                  nullptr);
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new MonoBehaviourEnvironment);
}

std::string TakeTrace() { return ManagedText(CallStatic("Trace", "Take")); }

void SetParent(GameObject& child, GameObject& parent)
{
    Tarnu::GetTransformOf(child)->SetParentKeepingWorldPose(Tarnu::GetTransformOf(parent), Tarnu::kWorldPositionStays);
}

MonoBehaviour* AddScriptDisabledInData(GameObject& gameObject, const char* className)
{
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(ProduceObjectOfClass(ClassID_MonoBehaviour, 0, kMemBaseObject, CreationModeDefault));
    // Disabling comes before attaching and before PostLoadAwake, so the load step already meets a
    // disabled component. Setting it afterwards would let the script be enabled first.
    behaviour->SetEnabled(false);
    gameObject.AttachComponent(*behaviour);
    behaviour->AssignScript(PPtr<MonoScript>(FixtureScript(className)));
    behaviour->PostLoadAwake(kDidLoadFromDisk);
    return behaviour;
}

bool IsAlive(int instanceID) { return FindObjectWithInstanceID(instanceID) != nullptr; }

void StepFrame(double seconds)
{
    gClock.Advance(seconds);
    TimeManager& time = GetTimeManager();
    DelayedCallManager& delayedCalls = GetDelayedCallManager();
    time.Update();
    delayedCalls.Update(kRunStartOfFrame);
    // A frame runs as many fixed steps as the advanced time yields, possibly none, and the delayed
    // calls get their turn after each step, not once after the loop.
    while (time.NextFixedStep())
    {
        GetFixedBehaviourManager().Update();
        delayedCalls.Update(kRunAfterFixedStep);
    }
    GetBehaviourManager().Update();
    delayedCalls.Update(kRunDynamicFrameRate);
    GetLateBehaviourManager().Update();
    delayedCalls.Update(kRunDynamicFrameRate);
    delayedCalls.Update(kEndOfFrame);
}

// The returned text is dropped on purpose: the call is made for its emptying.
void MonoBehaviourTest::SetUp() { TakeTrace(); }
