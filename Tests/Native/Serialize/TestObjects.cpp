/*
 * Registers the test classes with the class registry through a global test environment, whose
 * SetUp runs before the first test.
 */
#include "Tests/Native/Serialize/TestObjects.h"

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ClassRegistry.h"

namespace
{
void RegisterTestClasses()
{
    // Base classes come before the classes that name them as parent. Object itself gets no factory
    // function.
    ClassRegistry::Add(ClassID_Object, -1, "Object", sizeof(Object), nullptr, true);
    ClassRegistry::Add(ClassID_EditorExtension, ClassID_Object, "EditorExtension", sizeof(EditorExtension),
                       &ProduceObjectHelper<EditorExtension>, false);
    ClassRegistry::Add(ReferenceHolder::kClassID, ClassID_EditorExtension, "ReferenceHolder", sizeof(ReferenceHolder),
                       &ProduceObjectHelper<ReferenceHolder>, false);
    ClassRegistry::Add(ScriptHolder::kClassID, ClassID_EditorExtension, "ScriptHolder", sizeof(ScriptHolder),
                       &ProduceObjectHelper<ScriptHolder>, false);
}

class TestClassEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        RegisterClassCallbacks(ReferenceHolder::kClassID, &RegisterTestClasses, nullptr, nullptr, nullptr);
        InitializeClassRegistry();
    }
};

// Added during static initialization, before the tests run; GoogleTest takes ownership of the
// environment.
const ::testing::Environment* const gTestClassEnvironment = ::testing::AddGlobalTestEnvironment(new TestClassEnvironment);
}
