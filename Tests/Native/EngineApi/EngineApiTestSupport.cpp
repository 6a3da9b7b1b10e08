/*
 * Starts the script runtime once for the whole test program and then drives it by hand. A global
 * test environment installs a stepped clock and loads the fixture scripts before the first test;
 * afterwards time moves only when StepFrame advances that clock. Tests therefore share one engine,
 * one clock and the scripts' static fields, which the Static helpers read back.
 */
#include "Tests/Native/EngineApi/EngineApiTestSupport.h"

#include "Runtime/Misc/BehaviourManager.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Tests/Native/Support/SteppedClock.h"

namespace
{
SteppedClock gClock(50.0);

class EngineApiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        SetRealtimeClock(&gClock);
        ASSERT_NE(StartScriptFixtures(TARNU_ENGINEAPI_TEST_DATA, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "EngineApiFixtures"), nullptr);
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new EngineApiEnvironment);

// The runtime copies the field's raw value into the local, so T must have the same size and layout
// as the managed field.
template<class T>
T StaticField(const char* className, const char* field)
{
    MonoClass* klass = FixtureClass(className);
    T value = T();
    mono_field_static_get_value(mono_class_vtable(mono_domain_get(), klass), mono_class_get_field_from_name(klass, field), &value);
    return value;
}
}

float StaticFloat(const char* className, const char* field) { return StaticField<float>(className, field); }
int StaticInt(const char* className, const char* field) { return StaticField<int>(className, field); }

MonoObject* ManagedOf(Object* object) { return GetOrCreateManagedObject(object); }

void StepFrame(double seconds)
{
    gClock.Advance(seconds);
    TimeManager& time = GetTimeManager();
    DelayedCallManager& delayedCalls = GetDelayedCallManager();
    // Time is updated first, so delayed calls and behaviours in this frame read the new time.
    time.Update();
    delayedCalls.Update(kRunStartOfFrame);
    GetBehaviourManager().Update();
    delayedCalls.Update(kRunDynamicFrameRate);
}

double ClockSeconds() { return gClock.now; }
