/*
 * Emits particles directly and through death sub-emitters, and checks their number, age, place and
 * velocity. After a frame run by the scheduler the sparks of dying parents are in the child's own
 * storage, up to a limit of commands; an update called outside a frame leaves them in the child's
 * staging storage until MergeStaging is called. The last test runs the same 200 systems without
 * and with workers and compares the results byte for byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/Utilities/JobScheduler.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// A system whose particles are all burst particles of one size, living `lifetime` seconds.
void BurstOnly(ParticleSystem& system, float lifetime)
{
    system.m_EmissionModule.rate.scalar = 0.0f;
    system.m_EmissionModule.rate.Refresh();
    system.m_InitialModule.startLifetime.scalar = lifetime;
    system.m_InitialModule.startLifetime.Refresh();
}

// A death sub-emitter: a burst of `count` at time 0, started at speed 1.
void MakeDeathSubEmitter(ParticleSystem& parent, ParticleSystem& child, int count)
{
    // Ten seconds keep the child's particles alive through the short frames below, so the counts
    // equal what was emitted.
    BurstOnly(child, 10.0f);
    child.m_EmissionModule.m_BurstCount = 1;
    child.m_EmissionModule.burstCount[0] = static_cast<uint16_t>(count);
    child.m_EmissionModule.burstTime[0] = 0.0f;
    child.m_InitialModule.maxNumParticles = 100000;
    parent.m_SubModule->SetEnabled(true);
    parent.m_SubModule->subEmitters[kSubEmitterDeath][0] = &child;
}

// Every array of the storage as bytes, in one record.
std::vector<uint8_t> Snapshot(ParticleStorage& storage)
{
    // Raw bytes make the later comparison exact, without a tolerance. The copy needs arrays that
    // are contiguous and hold plain values.
    std::vector<uint8_t> bytes;
    auto add = [&bytes](const auto& array) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(array.data());
        bytes.insert(bytes.end(), p, p + array.size() * sizeof(array[0]));
    };
    add(storage.position);
    add(storage.velocity);
    add(storage.rotation);
    add(storage.size);
    add(storage.color);
    add(storage.randomSeed);
    add(storage.lifetime);
    add(storage.startLifetime);
    return bytes;
}
} // namespace

class ParticleEmission : public ParticleSystemTest
{
protected:
    // Zero workers, so frames run serially here; the worker test makes its own schedulers.
    JobScheduler m_Scheduler{ 0, 4 };
};

TEST_F(ParticleEmission, ContinuousParticlesAreSpreadOverTheirStep)
{
    ParticleSystem& system = NewSystem();
    system.m_InitialModule.startLifetime.scalar = 1.0f;
    system.m_InitialModule.startLifetime.Refresh();
    system.GetState().emission.spacing = 0.25f;
    system.GetState().emission.carry = 0.5f;
    // Four particles are spread over the step and the fifth has age 0. With carry 0.5 and spacing
    // 0.25 the ages are (i + 0.5) x 0.25 x 0.02: 0.0025, 0.0075, 0.0125 and 0.0175.
    system.Emit(system.GetParticles(), 0.02f, 0.02f, 4, 5, 0);
    ParticleStorage& particles = system.GetParticles();
    ASSERT_EQ(5u, particles.Size());
    const float ages[] = { 0.0025f, 0.0075f, 0.0125f, 0.0175f, 0.0f };
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(ages[i], particles.startLifetime[i] - particles.lifetime[i], 1e-6f) << i;
        // Speed 1 along the forward axis for that long.
        EXPECT_NEAR(ages[i], particles.position[i].z, 1e-6f) << i;
    }
}

TEST_F(ParticleEmission, TheParticleLimitAndEmptyEmissions)
{
    ParticleSystem& system = NewSystem();
    system.m_InitialModule.maxNumParticles = 3;
    system.Emit(system.GetParticles(), 0.0f, 0.02f, 0, 0, 0);
    EXPECT_EQ(0u, system.GetParticles().Size());
    // Five are asked for and three fit; the rest is dropped, and a full system takes no more.
    EmitNow(system, 5);
    EXPECT_EQ(3u, system.GetParticles().Size());
    EmitNow(system, 1);
    EXPECT_EQ(3u, system.GetParticles().Size());
}

TEST_F(ParticleEmission, DeathBurstsEmitAtEachDyingParticleAlongItsVelocity)
{
    ParticleSystem& parent = NewSystem();
    ParticleSystem& child = NewSystem();
    BurstOnly(parent, 0.05f);
    MakeDeathSubEmitter(parent, child, 10);
    parent.m_InitialModule.startSpeed.scalar = 4.0f;
    parent.m_InitialModule.startSpeed.Refresh();
    EmitNow(parent, 3);
    RunFrame(m_Scheduler, 0.1f);

    EXPECT_EQ(0u, parent.GetParticles().Size());
    ParticleStorage& sparks = child.GetParticles();
    ASSERT_EQ(30u, sparks.Size());
    for (size_t i = 0; i < sparks.Size(); ++i)
    {
        // The parents flew along +z at 4 for two steps of 0.025 s and died at the start of the
        // third: the sparks are born where they died, heading along the parent's motion.
        EXPECT_NEAR(0.2f, sparks.position[i].z, 1e-4f) << i;
        EXPECT_NEAR(1.0f, sparks.velocity[i].z, 1e-5f) << i;
    }
    // The child stays in the update list with its sparks, while stopEmitting marks that it emits
    // nothing of its own.
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_TRUE(child.GetState().stopEmitting);
    EXPECT_GE(child.GetUpdateListIndex(), 0);
}

TEST_F(ParticleEmission, OutsideFrameJobsTriggersEmitIntoTheStaging)
{
    ParticleSystem& parent = NewSystem();
    ParticleSystem& child = NewSystem();
    BurstOnly(parent, 0.01f);
    MakeDeathSubEmitter(parent, child, 4);
    EmitNow(parent, 2);
    // Both parents live 0.01 s and die within this one update of 0.02 s, giving 2 x 4 = 8
    // particles.
    parent.UpdateImmediate(0.02f, false, 0);
    EXPECT_EQ(0u, parent.GetParticles().Size());
    EXPECT_EQ(8u, child.GetStagingParticles().Size());
    EXPECT_EQ(0u, child.GetParticles().Size());
    child.MergeStaging();
    EXPECT_EQ(8u, child.GetParticles().Size());
}

TEST_F(ParticleEmission, CommandsBeyondTheFrameBufferAreCountedAndLoggedOnce)
{
    ParticleSystem& parent = NewSystem();
    ParticleSystem& child = NewSystem();
    BurstOnly(parent, 0.01f);
    MakeDeathSubEmitter(parent, child, 1);
    parent.m_InitialModule.maxNumParticles = 5000;
    // 1100 deaths in one frame make one command each; 1024 fit and 76 are lost. A single message
    // carries the count instead of one line per lost command.
    EmitNow(parent, 1100);
    LogCapture log;
    RunFrame(m_Scheduler, 0.02f);
    EXPECT_EQ(1024u, child.GetParticles().Size());
    EXPECT_EQ(1u, log.CountContaining("76 sub-emitter commands did not fit"));
    EXPECT_EQ(1u, log.Count());
}

TEST_F(ParticleEmission, WorkersGiveTheParticlesOfTheSerialRun)
{
    auto run = [this](int workers) {
        JobScheduler scheduler(workers, 4);
        std::vector<ParticleSystem*> systems;
        for (int i = 0; i < 200; ++i)
        {
            // The seed depends on i alone, so both runs build the same 200 systems.
            ParticleSystem& system = NewSystem(1000 + i);
            system.m_EmissionModule.rate.scalar = 50.0f + static_cast<float>(i % 7) * 20.0f;
            system.m_EmissionModule.rate.Refresh();
            system.m_InitialModule.startLifetime.scalar = 0.3f + 0.01f * static_cast<float>(i % 13);
            system.m_InitialModule.startLifetime.Refresh();
            system.m_InitialModule.gravityModifier = static_cast<float>(i % 3);
            system.m_InitialModule.startSpeed.minMaxState = kMinMaxRandomBetweenScalars;
            system.m_InitialModule.startSpeed.Refresh();
            systems.push_back(&system);
        }
        for (int frame = 0; frame < 30; ++frame)
            RunFrame(scheduler, 0.033f);
        std::vector<std::vector<uint8_t>> snapshots;
        for (ParticleSystem* system : systems)
            snapshots.push_back(Snapshot(system->GetParticles()));
        // Ends this run's systems, so the snapshots are taken before it and the stored pointers
        // are not used after it. The test framework calls TearDown again at the end, so it must
        // stand being repeated. The gravity source is set anew before the second run.
        TearDown();
        return snapshots;
    };
    SetParticleGravitySource(TestGravity);
    const std::vector<std::vector<uint8_t>> serial = run(0);
    SetParticleGravitySource(TestGravity);
    const std::vector<std::vector<uint8_t>> parallel = run(4);
    ASSERT_EQ(serial.size(), parallel.size());
    size_t particles = 0;
    for (size_t i = 0; i < serial.size(); ++i)
    {
        EXPECT_EQ(serial[i], parallel[i]) << "system " << i;
        particles += serial[i].size();
    }
    // The sum counts snapshot bytes. It keeps two runs with next to no particles from passing as
    // equal.
    EXPECT_GT(particles, 200u * 10u);
}
