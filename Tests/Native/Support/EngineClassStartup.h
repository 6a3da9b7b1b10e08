#pragma once
// The engine's class start-up for tests that run without the player's start sequence: the main
// thread recorded, runtime-init callbacks, every native class registered and initialised, the
// message registry made and the manager slots resolved. Tests that give classes stand-in code do
// it between StartEngineClasses and FinishEngineClasses.

#include <gtest/gtest.h>

class RealtimeClock;

// registerTestClasses, when given, runs after the build's classes are listed and before the
// registry is built, so that classes a test registers (RegisterClassCallbacks) take part in it.
// The start runs once per process: a further start (another environment of the same program) is
// only counted, and so is a further finish.
void StartEngineClasses(void (*registerTestClasses)() = nullptr);
// The classes' post-initialize callbacks and the message handler tables.
void FinishEngineClasses();
// The one engine shutdown of every test process that started the engine: the objects still alive
// are deleted, the classes' and then the runtime's cleanup callbacks run and the registry's own
// records (the instance-id map among them) are freed, so that a leak check sees only what the
// tests themselves lost. It runs at the stop that matches the first start, or at once in a process
// whose engine started otherwise (the player's start-up steps).
void StopEngineClasses();

// Runs both once per test process, with the given real-time clock (when not null) installed first
// and the test's classes (when given) registered.
class EngineClassesEnvironment : public ::testing::Environment
{
public:
    explicit EngineClassesEnvironment(RealtimeClock* clock = nullptr, void (*registerTestClasses)() = nullptr)
        : m_Clock(clock), m_RegisterTestClasses(registerTestClasses) {}
    void SetUp() override;
    void TearDown() override;

private:
    RealtimeClock* m_Clock;
    void (*m_RegisterTestClasses)();
};
