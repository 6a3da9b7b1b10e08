/*
 * Starts the script runtime and the fixture assembly once per process and gives every
 * ScriptBridgeTest a clean start. The environment is registered during static initialisation, so
 * that it runs before the first test. SetUp delivers leftover messages before it empties the
 * trace, because delivering them may write to it, and TearDown destroys the receivers that
 * NewReceiver recorded.
 */
#include "Tests/Native/ScriptBridge/ScriptBridgeTestSupport.h"

#include "Classes/ScriptMessages/ScriptMessageQueue.h"
#include "Runtime/Misc/ObjectDestruction.h"

namespace
{
class ScriptBridgeEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_NE(StartScriptFixtures(TARNU_SCRIPTBRIDGE_TEST_DATA, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "ScriptBridgeFixtures"),
                  nullptr);
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new ScriptBridgeEnvironment);
}

std::string TakeTrace() { return ManagedText(CallStatic("Trace", "Take")); }

void ScriptBridgeTest::SetUp()
{
    DeliverScriptMessages(ScriptMessageQueueInstance());
    TakeTrace();
}

void ScriptBridgeTest::TearDown()
{
    for (Tarnu::GameObject* gameObject : m_Objects)
        DestroyObjectWithChecks(gameObject, false);
}

Tarnu::GameObject& ScriptBridgeTest::NewReceiver(const char* name, bool active)
{
    Tarnu::GameObject* gameObject = NewGameObject(name, active);
    AddScript(*gameObject, "MessageReceiver");
    m_Objects.push_back(gameObject);
    return *gameObject;
}
