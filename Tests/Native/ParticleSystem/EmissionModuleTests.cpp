/*
 * Feeds the emission module single time steps with known numbers and checks how many particles
 * each one asks for. Step passes a window from t0 to t1 and returns the total and the part of it
 * that came from the rate. The caller keeps the EmissionState, so a fraction left by one call
 * counts in the next, and calls that build on each other must share one state and run in order.
 * The last test takes no step and checks how stored values are clamped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/ParticleSystem/Modules/EmissionModule.h"
#include "Runtime/ParticleSystem/ParticleSystemState.h"

namespace
{
struct StepCount
{
    int total;
    int rateCount;
};

StepCount Step(const EmissionModule& module, EmissionState& state, float t0, float t1, float dt, float length = 5.0f,
               const Vector3f& velocity = Vector3f(0.0f, 0.0f, 0.0f))
{
    StepCount count = { 0, 0 };
    module.CalculateEmission(state, count.total, count.rateCount, velocity, t0, t1, dt, length);
    return count;
}
} // namespace

TEST(EmissionModule, RateCarriesFractionsIntoLaterSteps)
{
    EmissionModule module;
    module.rate.scalar = 10.0f;
    module.rate.Refresh();
    EmissionState state;
    std::vector<int> counts;
    float t = 0.0f;
    for (int i = 0; i < 7; ++i, t += 0.016f)
        counts.push_back(Step(module, state, t, t + 0.016f, 0.016f).total);
    // Each step is worth 10 x 0.016 = 0.16 particles, so six give 0.96 and the seventh reaches
    // 1.12: one particle, with 0.12 left over. The spacing is 1 / 0.16 = 6.25.
    EXPECT_EQ((std::vector<int>{ 0, 0, 0, 0, 0, 0, 1 }), counts);
    EXPECT_FLOAT_EQ(6.25f, state.spacing);
    EXPECT_NEAR(0.12f, state.carry, 1e-5f);

    module.rate.scalar = 0.001f;
    module.rate.Refresh();
    Step(module, state, 0.0f, 0.05f, 0.05f);
    // 0.001 x 0.05 is 0.00005 of a particle, whose reciprocal is 20000, but the spacing stops at
    // 1.
    EXPECT_EQ(1.0f, state.spacing);
}

TEST(EmissionModule, BurstsFireOnceIncludingAtTheLoopEnd)
{
    EmissionModule module;
    module.rate.scalar = 0.0f;
    module.rate.Refresh();
    module.m_BurstCount = 2;
    module.burstCount[0] = 7;
    module.burstTime[0] = 0.0f;
    module.burstCount[1] = 3;
    module.burstTime[1] = 2.0f;
    EmissionState state;
    const StepCount first = Step(module, state, 0.0f, 0.02f, 0.02f, 2.0f);
    EXPECT_EQ(7, first.total);
    EXPECT_EQ(0, first.rateCount);
    EXPECT_EQ(0, Step(module, state, 0.02f, 0.04f, 0.02f, 2.0f).total);
    // The step that wraps from 1.99 to 0.01 fires the burst at exactly the length, then the one at 0.
    EXPECT_EQ(10, Step(module, state, 1.99f, 0.01f, 0.02f, 2.0f).total);
    // Slots beyond the count are ignored.
    module.m_BurstCount = 0;
    EXPECT_EQ(0, Step(module, state, 0.0f, 0.02f, 0.02f, 2.0f).total);
}

TEST(EmissionModule, DistanceModeCountsTravelOnly)
{
    EmissionModule module;
    module.m_Type = EmissionModule::kEmitOverDistance;
    module.rate.scalar = 100.0f;
    module.rate.Refresh();
    module.m_BurstCount = 1;
    EmissionState state;
    EXPECT_EQ(0, Step(module, state, 0.0f, 0.1f, 0.1f).total);
    // 2 units per second for 0.1 s at 100 per unit: 20, and no bursts.
    EXPECT_EQ(20, Step(module, state, 0.1f, 0.2f, 0.1f, 5.0f, Vector3f(0.0f, 2.0f, 0.0f)).total);
}

TEST(EmissionModule, ConsistencyClampsStoredValues)
{
    EmissionModule module;
    module.rate.scalar = -3.0f;
    module.m_BurstCount = 9;
    module.burstTime[0] = -1.0f;
    module.burstTime[3] = -2.0f;
    module.CheckConsistency();
    EXPECT_EQ(0.0f, module.rate.scalar);
    EXPECT_EQ(4, module.m_BurstCount);
    EXPECT_EQ(0.0f, module.burstTime[0]);
    EXPECT_EQ(0.0f, module.burstTime[3]);
    // The count of 9 was cut to the four slots that exist, and together they give 120.
    EXPECT_EQ(4 * 30, module.CountBursts(0.0f, 1.0f));
}
