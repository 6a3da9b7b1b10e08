#include "Tests/Native/EngineApi/EngineApiTestSupport.h"


#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/BehaviourManager.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/TestHost/EngineTestEnvironment.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::GameObject;

namespace
{
class SteppedClock : public RealtimeClock
{
public:
    double Seconds() override { return now; }
    double now = 50.0;
};

SteppedClock gClock;
MonoImage* gFixtureImage = nullptr;
std::vector<CapturedLogEntry> gCaptured;

bool CaptureLogEntry(const char* message, const char* file, int line, int mode)
{
    gCaptured.push_back(CapturedLogEntry{ message, file != nullptr ? file : "", line, mode });
    return true;
}

class EngineApiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        SetRealtimeClock(&gClock);
        gFixtureImage = StartEngineWithScriptFixtures(TARNU_ENGINEAPI_TEST_DATA, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY);
        ASSERT_NE(gFixtureImage, nullptr);
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new EngineApiEnvironment);

MonoClass* FixtureClass(const char* name) { return mono_class_from_name(gFixtureImage, "EngineApiFixtures", name); }

MonoScript* FixtureScript(const char* className)
{
    MonoClass* klass = FixtureClass(className);
    EXPECT_NE(klass, nullptr) << className;
    if (Object* existing = GetScriptingManager().FindScriptForClass(klass))
        return static_cast<MonoScript*>(existing);
    return CreateMonoScriptForClass(klass);
}

template<class T>
T StaticField(const char* className, const char* field)
{
    MonoClass* klass = FixtureClass(className);
    T value = T();
    mono_field_static_get_value(mono_class_vtable(mono_domain_get(), klass), mono_class_get_field_from_name(klass, field), &value);
    return value;
}
}

MonoObject* CallStatic(const char* className, const char* method, std::vector<void*> arguments)
{
    MonoMethod* found = mono_class_get_method_from_name(FixtureClass(className), method, static_cast<int>(arguments.size()));
    EXPECT_NE(found, nullptr) << className << "::" << method;
    if (found == nullptr)
        return nullptr;
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(found, nullptr, arguments.empty() ? nullptr : arguments.data(), &exception);
    EXPECT_EQ(exception, nullptr) << (exception != nullptr ? mono_class_get_name(mono_object_get_class(exception)) : "");
    return result;
}

float StaticFloat(const char* className, const char* field) { return StaticField<float>(className, field); }
int StaticInt(const char* className, const char* field) { return StaticField<int>(className, field); }

GameObject* NewGameObject(const char* name) { return CreateGameObject(name, "Transform", nullptr); }

MonoBehaviour* AddScript(GameObject& gameObject, const char* className)
{
    EngineString error;
    Tarnu::Component* component = AddComponentInternal(gameObject, ClassID_MonoBehaviour, FixtureScript(className), &error);
    EXPECT_TRUE(error.empty()) << error.c_str();
    return static_cast<MonoBehaviour*>(component);
}

MonoObject* ManagedOf(Object* object) { return GetOrCreateManagedObject(object); }

void StepFrame(double seconds)
{
    gClock.now += seconds;
    TimeManager& time = GetTimeManager();
    DelayedCallManager& delayedCalls = GetDelayedCallManager();
    time.Update();
    delayedCalls.Update(kRunStartOfFrame);
    GetBehaviourManager().Update();
    delayedCalls.Update(kRunDynamicFrameRate);
}

double ClockSeconds() { return gClock.now; }

LogCapture::LogCapture()
{
    gCaptured.clear();
    SetLogEntryHook(CaptureLogEntry);
}

LogCapture::~LogCapture() { SetLogEntryHook(nullptr); }

const std::vector<CapturedLogEntry>& LogCapture::Entries() const { return gCaptured; }
