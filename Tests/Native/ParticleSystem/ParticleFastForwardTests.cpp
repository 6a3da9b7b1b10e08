// Simulate, prewarm, culling and the sub-emitter chain of the fast-forward.

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/ParticleSystem/ParticleSystemRenderer.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"

namespace
{
// PrepareFastForward works out how much time has to be simulated; Simulate, prewarming and the
// return from culling must then leave a system as if it had run all along. Lengths, lifetimes and
// rates are round numbers, so steps and particles can be counted by hand.
class ParticleFastForward : public ParticleSystemTest
{
protected:
    void SetUp() override
    {
        // A step of 0.25 s is exact in binary, so the cycle times expected below add up without
        // rounding.
        InstallTimeManager().SetFixedDeltaTime(0.25f);
    }
    // A 5 s system emitting 10 per second whose particles live 1 s.
    ParticleSystem& NewTimedSystem(bool looping)
    {
        ParticleSystem& system = NewSystem();
        system.GetSettings().looping = looping;
        system.GetSettings().lengthInSec = 5.0f;
        system.m_InitialModule.startLifetime.scalar = 1.0f;
        return system;
    }
};
} // namespace

TEST_F(ParticleFastForward, SimulateRunsOnlyTheWindowWhoseParticlesCanStillLive)
{
    ParticleSystem& system = NewTimedSystem(true);
    float window = 0.0f;
    // A particle that lives 1 s and is still alive at 3.125 was born after 2.125. The start goes
    // back to the step boundary 2.0, which leaves a window of 3.125 - 2.0 = 1.125.
    ASSERT_TRUE(system.PrepareFastForward(3.125f, window));
    EXPECT_FLOAT_EQ(window, 1.125f);
    EXPECT_FLOAT_EQ(system.GetState().cycleTime, 2.0f);

    system.Simulate(3.125f, true);
    // Four fixed steps of 0.25 from 2.0; the rest stays accumulated; the system is paused.
    EXPECT_FLOAT_EQ(system.GetState().cycleTime, 3.0f);
    EXPECT_NEAR(system.GetState().accumulatedTime, 0.125f, 1e-5f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.GetState().needsRestart);
    EXPECT_GT(system.GetParticles().Size(), 0u);
    for (size_t i = 0; i < system.GetParticles().Size(); ++i)
        EXPECT_GT(system.GetParticles().lifetime[i], 0.0f);
}

TEST_F(ParticleFastForward, ANonLoopingSystemPastItsEndEndsEmptyAndStopped)
{
    ParticleSystem& system = NewTimedSystem(false);
    float window = 0.0f;
    // The last particle is born by 5 s and dead by 6 s, so at 10 s there is nothing to simulate
    // and the result is false. Simulate must still empty and stop the system.
    EXPECT_FALSE(system.PrepareFastForward(10.0f, window));
    system.Simulate(10.0f, true);
    EXPECT_EQ(system.GetParticles().Size(), 0u);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.GetState().stopEmitting);
}

TEST_F(ParticleFastForward, APrewarmedSystemStartsItsCycleWithParticlesAlive)
{
    ParticleSystem& system = NewTimedSystem(true);
    system.GetSettings().prewarm = true;
    system.GetState().needsRestart = true;
    system.Play(true);
    EXPECT_GT(system.GetParticles().Size(), 0u);
    // A full cycle of 5 s is 20 steps of 0.25 s, so the time can wrap to exactly 0 with nothing
    // left over, while particles from the cycle's end are still alive.
    EXPECT_EQ(system.GetState().cycleTime, 0.0f);
    EXPECT_EQ(system.GetState().accumulatedTime, 0.0f);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleFastForward, WhatMayBeCulled)
{
    ParticleSystem& system = NewTimedSystem(true);
    EXPECT_TRUE(system.DetermineSupportsProcedural());
    AddComponentByName(*system.GetGameObject(), "ParticleSystemRenderer", nullptr);
    EXPECT_TRUE(system.CanCull());
    FindParticleSystemRenderer(system.GetGameObject())->SetRenderMode(kParticleRenderStretched);
    EXPECT_FALSE(system.CanCull());

    system.m_CollisionModule->SetEnabled(true);
    EXPECT_FALSE(system.DetermineSupportsProcedural());
    // Each module is switched off again before the next condition is tried, so a false answer
    // comes from that one condition.
    system.m_CollisionModule->SetEnabled(false);
    system.m_SubModule->SetEnabled(true);
    EXPECT_FALSE(system.DetermineSupportsProcedural());
    system.m_SubModule->SetEnabled(false);
    system.GetSettings().moveWithTransform = false;
    EXPECT_FALSE(system.DetermineSupportsProcedural());
}

TEST_F(ParticleFastForward, ACulledSystemCatchesUpWhenSeenAgain)
{
    ParticleSystem& system = NewTimedSystem(true);
    AddComponentByName(*system.GetGameObject(), "ParticleSystemRenderer", nullptr);
    system.Play(true);
    system.Simulate(2.0f, true);
    // Simulate leaves the system paused, so it is started again before it is hidden.
    system.Play(true);
    ParticleSystemRenderer& renderer = *FindParticleSystemRenderer(system.GetGameObject());
    // Culling drops the particles at once; becoming visible has to bring them back without a frame
    // being run in between.
    renderer.BecameInvisible();
    EXPECT_TRUE(system.GetState().culled);
    EXPECT_EQ(system.GetParticles().Size(), 0u);
    renderer.BecameVisible();
    EXPECT_FALSE(system.GetState().culled);
    EXPECT_GT(system.GetParticles().Size(), 0u);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleFastForward, SubEmitterChainsThatLoopBackEnd)
{
    ParticleSystem& a = NewTimedSystem(true);
    ParticleSystem& b = NewTimedSystem(true);
    b.m_InitialModule.startLifetime.scalar = 2.0f;
    a.m_SubModule->subEmitters[kSubEmitterDeath][0] = &b;
    // The two systems now trigger one another, so following the chain without a stop would never
    // end.
    b.m_SubModule->subEmitters[kSubEmitterBirth][0] = &a;
    // a's particle (1) + b's (2) + a's again (1) on the way back; then the cycle is cut.
    EXPECT_FLOAT_EQ(a.MaxSubEmitterLifetime(1.0f), 3.0f);
}

TEST_F(ParticleFastForward, StepByStepMatchesTheProceduralRebuild)
{
    ParticleSystem* systems[2];
    // The flag doubles as the index: systems[0] is stepped, systems[1] is rebuilt from its
    // emission records.
    for (bool procedural : { false, true })
    {
        ParticleSystem& system = NewTimedSystem(true);
        // Nothing dies within the 2 s, so both ways must hold 2 x 10 = 20 particles, and 2 / 0.25
        // = 8 steps give 8 records.
        system.m_InitialModule.startLifetime.scalar = 10.0f;
        system.m_EmissionModule.rate.scalar = 10.0f;
        system.m_ShapeModule.SetEnabled(true);
        system.m_ShapeModule.type = kShapeCone;
        system.m_ShapeModule.ResetSeed(system.GetSettings());
        system.m_VelocityModule->SetEnabled(true);
        system.m_VelocityModule->x.scalar = 1.0f;
        system.m_VelocityModule->y.scalar = 0.0f;
        system.m_VelocityModule->z.scalar = 0.0f;
        system.m_RotationModule->SetEnabled(true);
        system.m_RotationModule->value.scalar = 2.0f;
        ASSERT_TRUE(system.DetermineSupportsProcedural());
        system.UpdateImmediate(2.0f, true, 0, procedural);
        systems[procedural] = &system;
    }
    ParticleStorage& stepped = systems[0]->GetParticles();
    ParticleStorage& rebuilt = systems[1]->GetParticles();
    ASSERT_EQ(8u, systems[1]->GetState().emissionRecords.size());
    ASSERT_EQ(20u, stepped.Size());
    ASSERT_EQ(stepped.Size(), rebuilt.Size());
    for (size_t i = 0; i < stepped.Size(); ++i)
    {
        size_t j = 0;
        // The two ways may store the particles in a different order, so they are paired by seed.
        // The size is tested first to keep the search from reading past the end, and the assertion
        // below stops the test if no partner was found.
        while (j < rebuilt.Size() && rebuilt.randomSeed[j] != stepped.randomSeed[i])
            ++j;
        ASSERT_LT(j, rebuilt.Size()) << i;
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR(stepped.position[i][axis], rebuilt.position[j][axis], 1e-4f) << i;
            EXPECT_NEAR(stepped.velocity[i][axis], rebuilt.velocity[j][axis], 1e-4f) << i;
        }
        EXPECT_NEAR(stepped.lifetime[i], rebuilt.lifetime[j], 1e-4f) << i;
        EXPECT_NEAR(stepped.rotation[i], rebuilt.rotation[j], 1e-4f) << i;
    }
}

TEST_F(ParticleFastForward, TheRebuildDropsRecordsWhoseParticlesAreGone)
{
    ParticleSystem* systems[2];
    for (bool procedural : { false, true })
    {
        ParticleSystem& system = NewTimedSystem(true);
        system.m_InitialModule.startLifetime.scalar = 0.5f;
        system.m_EmissionModule.rate.scalar = 10.0f;
        system.UpdateImmediate(3.0f, true, 0, procedural);
        systems[procedural] = &system;
    }
    EXPECT_EQ(systems[0]->GetParticles().Size(), systems[1]->GetParticles().Size());
    EXPECT_GT(systems[1]->GetParticles().Size(), 0u);
    // Twelve steps were recorded; only those whose particles still live are kept.
    EXPECT_LE(systems[1]->GetState().emissionRecords.size(), 3u);
}
