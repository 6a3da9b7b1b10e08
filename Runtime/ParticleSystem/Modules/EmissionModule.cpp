/*
 * Converts a step of system time into particle counts. CalculateEmission multiplies the rate by
 * the time or distance covered, emits the whole part and leaves the remainder in the caller's
 * EmissionState, so slow rates add up over several steps. CountBursts then adds the bursts whose
 * time the step passed. The module keeps no progress of its own, so the same state has to be
 * passed from step to step.
 */
#include "Runtime/ParticleSystem/Modules/EmissionModule.h"

#include <algorithm>
#include <cmath>

#include "Runtime/ParticleSystem/ParticleSystemState.h"

namespace
{
constexpr float kMaxParticlesPerStep = 1073741824.0f;
}

EmissionModule::EmissionModule() : ParticleSystemModule(true), m_Type(kEmitOverTime), m_BurstCount(0)
{
    for (int i = 0; i < kMaxBursts; ++i)
    {
        burstCount[i] = 30;
        burstTime[i] = 0.0f;
    }
}

void EmissionModule::CalculateEmission(EmissionState& state, int& total, int& rateCount, const Vector3f& emitterVelocity,
                                       float t0, float t1, float dt, float lengthInSec) const
{
    float amount;
    float a = 0.0f, b = 0.0f;
    if (m_Type == kEmitOverDistance)
    {
        amount = std::max(rate.Evaluate(t1 / lengthInSec, 1.0f), 0.0f) * dt * Magnitude(emitterVelocity);
    }
    else
    {
        a = std::max(t0, 0.0f);
        b = std::max(t1, 0.0f);
        // b below a means the cycle wrapped, so the step is split at the cycle's end: with length
        // 5, t0 4.9, t1 0.1 and a constant rate of 10, the amount is 10 * 0.1 + 10 * 0.1 = 2.
        if (b >= a)
            amount = std::max(rate.Evaluate(b / lengthInSec, 1.0f), 0.0f) * (b - a);
        else
            amount = std::max(rate.Evaluate(b / lengthInSec, 1.0f), 0.0f) * b + std::max(rate.Evaluate(1.0f, 1.0f), 0.0f) * (lengthInSec - a);
    }
    state.spacing = amount >= 1e-4f ? 1.0f / amount : 1.0f;
    // Not-a-number or absurd amounts (corrupt rates) emit nothing or a bounded count; the
    // particle limit then caps what is created.
    const float c = std::isfinite(state.carry + amount) ? std::min(state.carry + amount, kMaxParticlesPerStep) : 0.0f;
    // A carry of 0.6 plus an amount of 1.7 gives 2.3: two particles now, 0.3 kept.
    const int n = static_cast<int>(c);
    state.carry = c - static_cast<float>(n);
    rateCount = n;
    total = n;
    // After a wrap the upper bound lies just past the cycle's end, since the half-open test would
    // otherwise miss a burst set exactly at lengthInSec.
    if (m_Type != kEmitOverDistance)
        total += b >= a ? CountBursts(a, b) : CountBursts(0.0f, b) + CountBursts(a, lengthInSec + 0.0001f);
}

int EmissionModule::CountBursts(float from, float to) const
{
    int count = 0;
    for (int i = 0; i < m_BurstCount && i < kMaxBursts; ++i)
        if (from <= burstTime[i] && burstTime[i] < to)
            count += burstCount[i];
    return count;
}

void EmissionModule::CheckConsistency()
{
    rate.scalar = std::max(rate.scalar, 0.0f);
    rate.Refresh();
    m_BurstCount = std::min<uint8_t>(m_BurstCount, kMaxBursts);
    for (int i = 0; i < m_BurstCount; ++i)
        if (burstTime[i] < 0.0f)
            burstTime[i] = 0.0f;
}
