#pragma once
// Shared fixtures of the native-to-script tests: the engine with the real runtime, the engine
// assembly and the fixture scripts (FixtureScripts.cs, namespace ScriptBridgeFixtures), started
// once per process, and a "Global"-like receiver object.

#include <string>

#include <gtest/gtest.h>

#include "Tests/Native/Support/ScriptFixtures.h"

// What the fixture scripts recorded so far, emptied.
std::string TakeTrace();

class ScriptBridgeTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // An active game object of that name with the MessageReceiver script, destroyed after the test.
    Tarnu::GameObject& NewReceiver(const char* name, bool active = true);

private:
    std::vector<Tarnu::GameObject*> m_Objects;
};
