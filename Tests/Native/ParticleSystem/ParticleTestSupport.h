#pragma once
// Shared pieces of the particle tests: the engine's class start-up once per process, values and
// systems written and read back through the real transfers, and particle systems on active game
// objects that each test gets fresh.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Misc/LevelRandomGenerators.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

// A value written with the write transfer and read back into a fresh value.
template<class T>
void TransferRoundTrip(T& source, T& target)
{
    dynamic_array<uint8_t> bytes;
    {
        MemoryCacheWriter writer(bytes);
        WriteStreamTransfer transfer(0);
        transfer.SetWriter(writer);
        source.Transfer(transfer);
        transfer.Finish();
    }
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, bytes.size());
    target.Transfer(transfer);
    transfer.Finish();
}

// The generator states of the process's first particle system reset (made before any test).
XorshiftState FirstResetInitialState();
XorshiftState FirstResetShapeState();

// Gravity (0, -10, 0) for the tests that let particles fall.
Vector3f TestGravity();

// A registered system on no game object, for reading stored data into; deleted at scope end.
struct LooseParticleSystem
{
    LooseParticleSystem();
    ~LooseParticleSystem();
    LooseParticleSystem(const LooseParticleSystem&) = delete;
    LooseParticleSystem& operator=(const LooseParticleSystem&) = delete;
    ParticleSystem* system;
};

class TimeManager;

// Every test starts with an empty update list and no time manager, and destroys the systems (and
// the time manager) it made.
class ParticleSystemTest : public ::testing::Test
{
protected:
    void TearDown() override;

    // A default time manager in its slot, its clocks reset, until the test ends.
    TimeManager& InstallTimeManager();

    // A playing system on a new active game object, with the shape module off (particles start at
    // the origin along the forward axis), a fixed seed and nothing emitted yet.
    ParticleSystem& NewSystem(uint32_t seed = 1);
    // n particles emitted at once at the end of a zero step (no movement).
    static void EmitNow(ParticleSystem& system, int n);
    // Runs the frame update's two steps.
    static void RunFrame(JobScheduler& scheduler, float delta, int raycastBudget = 0);

    std::vector<Tarnu::GameObject*> m_GameObjects;

private:
    TimeManager* m_TimeManager = nullptr;
};
