#include "Tests/Native/MonoBehaviour/MonoBehaviourTestSupport.h"

#include <algorithm>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Mono/TestHost/EngineTestEnvironment.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::GameObject;

namespace
{
class SteppedClock : public RealtimeClock
{
public:
    double Seconds() override { return now; }
    double now = 100.0;
};

SteppedClock gClock;
MonoImage* gFixtureImage = nullptr;
std::vector<std::string> gCaptured;
int gCaptureDepth = 0;

bool CaptureLogEntry(const char* message, const char*, int, int)
{
    gCaptured.push_back(message);
    return true;
}

class MonoBehaviourEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        SetRealtimeClock(&gClock);
        gFixtureImage = StartEngineWithScriptFixtures(TARNU_MONOBEHAVIOUR_TEST_DATA, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY);
        ASSERT_NE(gFixtureImage, nullptr);
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new MonoBehaviourEnvironment);

MonoObject* Invoke(MonoMethod* method, MonoObject* target, std::vector<void*>& arguments)
{
    EXPECT_NE(method, nullptr);
    if (method == nullptr)
        return nullptr;
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(method, target, arguments.empty() ? nullptr : arguments.data(), &exception);
    EXPECT_EQ(exception, nullptr) << mono_class_get_name(mono_object_get_class(exception));
    return result;
}
}

ScriptingClass* FixtureClass(const char* name) { return mono_class_from_name(gFixtureImage, "MonoBehaviourFixtures", name); }

MonoScript* FixtureScript(const char* className)
{
    ScriptingClass* klass = FixtureClass(className);
    EXPECT_NE(klass, nullptr) << className;
    if (Object* existing = GetScriptingManager().FindScriptForClass(klass))
        return static_cast<MonoScript*>(existing);
    return CreateMonoScriptForClass(klass);
}

MonoObject* CallStatic(const char* className, const char* method, std::vector<void*> arguments)
{
    ScriptingClass* klass = FixtureClass(className);
    return Invoke(mono_class_get_method_from_name(klass, method, static_cast<int>(arguments.size())), nullptr, arguments);
}

MonoObject* CallMethod(MonoObject* target, const char* method, std::vector<void*> arguments)
{
    MonoMethod* found = nullptr;
    for (MonoClass* klass = mono_object_get_class(target); klass != nullptr && found == nullptr; klass = mono_class_get_parent(klass))
        found = mono_class_get_method_from_name(klass, method, static_cast<int>(arguments.size()));
    return Invoke(found, target, arguments);
}

std::string ManagedText(MonoObject* string) { return ScriptingStringToEngineString(reinterpret_cast<MonoString*>(string)).c_str(); }

std::string TakeTrace() { return ManagedText(CallStatic("Trace", "Take")); }

GameObject* NewGameObject(const char* name, bool active)
{
    GameObject* gameObject = CreateGameObject(name, "Transform", nullptr);
    if (!active)
        gameObject->DeactivateSelf(0);
    return gameObject;
}

void SetParent(GameObject& child, GameObject& parent)
{
    Tarnu::GetTransformOf(child)->SetParentKeepingWorldPose(Tarnu::GetTransformOf(parent), Tarnu::kWorldPositionStays);
}

MonoBehaviour* AddScript(GameObject& gameObject, const char* className)
{
    EngineString error;
    Tarnu::Component* component = AddComponentInternal(gameObject, ClassID_MonoBehaviour, FixtureScript(className), &error);
    EXPECT_TRUE(error.empty()) << error.c_str();
    return static_cast<MonoBehaviour*>(component);
}

MonoBehaviour* AddScriptDisabledInData(GameObject& gameObject, const char* className)
{
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(ProduceObjectOfClass(ClassID_MonoBehaviour, 0, kMemBaseObject, CreationModeDefault));
    behaviour->SetEnabled(false);
    gameObject.AttachComponent(*behaviour);
    behaviour->AssignScript(PPtr<MonoScript>(FixtureScript(className)));
    behaviour->PostLoadAwake(kDidLoadFromDisk);
    return behaviour;
}

bool IsAlive(int instanceID) { return FindObjectWithInstanceID(instanceID) != nullptr; }

void StepFrame(double seconds)
{
    gClock.now += seconds;
    TimeManager& time = GetTimeManager();
    DelayedCallManager& delayedCalls = GetDelayedCallManager();
    time.Update();
    delayedCalls.Update(kRunStartOfFrame);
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

LogCapture::LogCapture()
{
    if (gCaptureDepth++ == 0)
    {
        gCaptured.clear();
        SetLogEntryHook(CaptureLogEntry);
    }
}

LogCapture::~LogCapture()
{
    if (--gCaptureDepth == 0)
        SetLogEntryHook(nullptr);
}

const std::vector<std::string>& LogCapture::Messages() const { return gCaptured; }

int LogCapture::Count(const std::string& message) const
{
    return static_cast<int>(std::count(gCaptured.begin(), gCaptured.end(), message));
}

void MonoBehaviourTest::SetUp() { TakeTrace(); }
