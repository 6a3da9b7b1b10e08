#pragma once
// Shared fixtures of the engine interface tests: the engine with the real runtime, the engine
// assembly and the fixture scripts (FixtureScripts.cs) started once per process, the time and
// delayed-call managers over a stepped clock, frames stepped in the frame loop's order, and a
// capture of log entries with their file, line and mode.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"

// A static method of a fixture class (namespace EngineApiFixtures) with this many parameters;
// arguments as mono_runtime_invoke takes them. Asserts that it did not throw.
MonoObject* CallStatic(const char* className, const char* method, std::vector<void*> arguments = {});
template<class T>
T Unboxed(MonoObject* boxed)
{
    return *static_cast<T*>(mono_object_unbox(boxed));
}
// A static float field of a fixture class.
float StaticFloat(const char* className, const char* field);
int StaticInt(const char* className, const char* field);

// An active game object with a transform.
Tarnu::GameObject* NewGameObject(const char* name);
MonoBehaviour* AddScript(Tarnu::GameObject& gameObject, const char* className);
MonoObject* ManagedOf(Object* object);

// One frame: time advanced by the clock step, then the behaviour passes.
void StepFrame(double seconds);
double ClockSeconds();

struct CapturedLogEntry
{
    std::string message;
    std::string file;
    int line;
    int mode;
};

// Captures the log entries made while alive (kept off the console).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    const std::vector<CapturedLogEntry>& Entries() const;
};
