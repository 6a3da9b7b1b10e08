#pragma once
// Shared fixtures of the script behaviour tests: the engine with the real runtime, the engine
// assembly and the fixture scripts (FixtureScripts.cs, namespace MonoBehaviourFixtures) started
// once per process (Tests/Native/Support/ScriptFixtures.h), the time and delayed-call managers
// installed over a stepped clock and frames stepped in the frame loop's order.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/ScriptFixtures.h"

// A script component as loading makes one whose data has it disabled.
MonoBehaviour* AddScriptDisabledInData(Tarnu::GameObject& gameObject, const char* className);

// The script trace so far, emptied.
std::string TakeTrace();
void SetParent(Tarnu::GameObject& child, Tarnu::GameObject& parent);
bool IsAlive(int instanceID);

// One frame of the frame loop's passes, time advanced first.
void StepFrame(double seconds = 0.02);

class MonoBehaviourTest : public ::testing::Test
{
protected:
    void SetUp() override;
};
