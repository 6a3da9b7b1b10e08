#pragma once
// Shared fixtures of the script behaviour tests: the engine with the real runtime, the engine
// assembly and the fixture scripts (FixtureScripts.cs) started once per process, the time and
// delayed-call managers installed over a stepped clock, frames stepped in the frame loop's order,
// and a capture of log entries.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"

// A class of the fixture scripts (namespace MonoBehaviourFixtures).
ScriptingClass* FixtureClass(const char* name);
// The registered script asset of a fixture class (made on first use).
MonoScript* FixtureScript(const char* className);
// A static method of a fixture class; asserts that it did not throw.
MonoObject* CallStatic(const char* className, const char* method, std::vector<void*> arguments = {});
// A method of a script instance; asserts that it did not throw.
MonoObject* CallMethod(MonoObject* target, const char* method, std::vector<void*> arguments = {});
std::string ManagedText(MonoObject* string);
// The script trace so far, emptied.
std::string TakeTrace();

// An active game object with a transform; deactivated when asked.
Tarnu::GameObject* NewGameObject(const char* name, bool active = true);
void SetParent(Tarnu::GameObject& child, Tarnu::GameObject& parent);
// The script component added the way scripts and the editor add it.
MonoBehaviour* AddScript(Tarnu::GameObject& gameObject, const char* className);
// A script component as loading makes one whose data has it disabled.
MonoBehaviour* AddScriptDisabledInData(Tarnu::GameObject& gameObject, const char* className);
bool IsAlive(int instanceID);

// One frame of the frame loop's passes, time advanced first.
void StepFrame(double seconds = 0.02);

// Captures the log entries made while alive (kept off the console).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& Messages() const;
    int Count(const std::string& message) const;
};

class MonoBehaviourTest : public ::testing::Test
{
protected:
    void SetUp() override;
};
