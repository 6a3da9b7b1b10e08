#pragma once
// Shared fixtures of the engine interface tests: the engine with the real runtime, the engine
// assembly and the fixture scripts (FixtureScripts.cs, namespace EngineApiFixtures) started once
// per process (Tests/Native/Support/ScriptFixtures.h), the time and delayed-call managers over a
// stepped clock and frames stepped in the frame loop's order.

#include <gtest/gtest.h>

#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/ScriptFixtures.h"

template<class T>
T Unboxed(MonoObject* boxed)
{
    return *static_cast<T*>(mono_object_unbox(boxed));
}
// A static float field of a fixture class.
float StaticFloat(const char* className, const char* field);
int StaticInt(const char* className, const char* field);

MonoObject* ManagedOf(Object* object);

// One frame: time advanced by the clock step, then the behaviour passes.
void StepFrame(double seconds);
double ClockSeconds();
