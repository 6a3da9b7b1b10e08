// Jumping a particle system ahead in time at once: Simulate, prewarm, and the catch-up of a
// system that was culled while out of sight.

#include <algorithm>
#include <cmath>
#include <set>

#include "Runtime/Misc/TimeManager.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/ParticleSystem/ParticleSystemRenderer.h"

namespace
{
// Keeps rounding from adding one more step at the end of the carry loop, and is also added to the
// carry itself.
constexpr float kEmissionEpsilon = 0.0001f;

float MaxStartLifetime(const ParticleSystem& system)
{
    return system.m_InitialModule.startLifetime.FindMinMax().second;
}

// Finds the longest total lifetime along a chain of sub-emitters, counted on top of base. With
// base 5, a sub-emitter of 2 and one below it of 3, the result is 10. A system without
// sub-emitters gives 0.
float MaxSubEmitterLifetimeVisiting(const ParticleSystem& system, float base, std::set<const ParticleSystem*>& visited)
{
    visited.insert(&system);
    float result = 0.0f;
    for (int kind = 0; kind < kSubEmitterKindCount; ++kind)
    {
        ParticleSystem* systems[SubModule::kPerKind];
        system.m_SubModule->GetSubEmitters(kind, systems);
        for (ParticleSystem* sub : systems)
        {
            // A chain that loops back to a system already on the path ends there.
            if (sub == nullptr || visited.count(sub) != 0)
                continue;
            const float lifetime = base + MaxStartLifetime(*sub);
            result = std::max({ result, lifetime, MaxSubEmitterLifetimeVisiting(*sub, lifetime, visited) });
        }
    }
    // Taken off again so that visited holds just the current path; a system shared by two branches
    // is then counted in both.
    visited.erase(&system);
    return result;
}
} // namespace

float ParticleSystem::MaxSubEmitterLifetime(float base) const
{
    std::set<const ParticleSystem*> visited;
    return MaxSubEmitterLifetimeVisiting(*this, base, visited);
}

// Finds the last stretch of time whose emission can still be alive, and sets the cycle time and
// emission carry for its start. With time 20.25, a longest life of 5 and a sub-step of 0.5, the
// window is 5.25 and starts at 15. Returns false when nothing can be left.
bool ParticleSystem::PrepareFastForward(float time, float& window)
{
    ParticleSystemRuntimeState& state = *m_State;
    const float f = GetSubStepTime(true, 0.0f);
    const float length = m_Settings->lengthInSec;
    const float maxLife = MaxStartLifetime(*this);
    // A one-shot system of length 10 and lifetime 5 has no particles of its own left after 15
    // seconds.
    if (!m_Settings->looping && maxLife + length < time)
        return false;
    const float w = std::max(maxLife, m_SubModule->GetEnabled() ? MaxSubEmitterLifetime(maxLife) : 0.0f);
    // The part of time that is not a whole sub-step goes into the window, so that the start falls
    // on a sub-step.
    const float r = f > 0.0f ? std::fmod(time, f) : 0.0f;
    window = w + r;
    float start = time - w - r;
    float sign = 1.0f;
    float d;
    if (m_Settings->prewarm)
    {
        sign = start >= 0.0f ? 1.0f : -1.0f;
        d = std::fabs(start);
        // Prewarm may start before time 0, so start is wrapped into a cycle: -7 with length 5
        // becomes 3. The distance d keeps its value of 7. The length must be above zero or the
        // loop would not end.
        while (start < 0.0f)
            start += length;
    }
    else
    {
        // Without prewarm nothing exists before time 0: for time 3 and a window of 5, the window
        // becomes 3 and starts at 0.
        window = std::min(time, window);
        start = std::max(0.0f, start);
        d = start;
    }
    state.cycleTime = std::fmod(start, length);
    // The carry of the continuous emission as it would stand at the start of the window.
    EmissionState scratch;
    bool counted = false;
    if (f > 0.0f)
        for (float u = start; u + kEmissionEpsilon < start + d; u += f)
        {
            int rateCount = 0;
            // Called for its effect on the carry in scratch; the particle count is thrown away.
            CountEmission(scratch, rateCount, std::fmod(u, length), std::fmod(u + f, length), f);
            counted = true;
        }
    float carry = counted ? scratch.carry : 0.0f;
    // For a start before zero the carry is mirrored: 0.3 becomes 0.7.
    if (sign <= 0.0f)
        carry = 1.0f - carry;
    state.emission.carry = carry + kEmissionEpsilon;
    return true;
}

void ParticleSystem::ClearAndRefreshBounds()
{
    Clear();
    UpdateBounds(m_Particles, *m_State);
    FinishUpdate();
}

// Moves the system to a given time (restart) or on by an amount of time, then leaves it stopped
// and off the update list. A caller that wants it running must call Play afterwards, as
// HandleBecameVisible does.
void ParticleSystem::Simulate(float time, bool restart)
{
    ParticleSystemRuntimeState& state = *m_State;
    const bool fixedStep = true;
    if (restart)
    {
        // Seeds are reset before any particle is made, so that a restart draws from the start of
        // its random sequence.
        m_InitialModule.ResetSeed(*m_Settings);
        m_ShapeModule.ResetSeed(*m_Settings);
        state.needsRestart = true;
        state.stopEmitting = true;
        ClearAndRefreshBounds();
        Play(false);
        if (state.delayRemaining > 0.0f)
        {
            // The start delay uses up time first. A delay of 2 and a time of 3 leave 1 second to
            // simulate; a time of 0.5 leaves 1.5 of delay and nothing to simulate.
            const float d = state.delayRemaining - time;
            state.delayRemaining = std::max(0.0f, d);
            time = d > 0.0f ? 0.0f : -d;
        }
        float window = 0.0f;
        if (!PrepareFastForward(time, window))
        {
            state.needsRestart = true;
            state.stopEmitting = true;
            ClearAndRefreshBounds();
            return;
        }
        time = window;
    }
    else
        state.playing = true;
    UpdateImmediate(time, fixedStep, 0, restart && CanCull());
    state.playing = false;
    state.needsRestart = false;
    RemoveFromUpdateList();
}

// Accepts a system whose state follows from the emission records alone. World-space particles,
// distance emission and modules that depend on other objects or on the previous step rule it out,
// and the curves it does use must be polynomial.
bool ParticleSystem::DetermineSupportsProcedural() const
{
    const int lifetimeMode = m_InitialModule.startLifetime.minMaxState;
    if (!m_Settings->moveWithTransform || (lifetimeMode != kMinMaxScalar && lifetimeMode != kMinMaxCurve))
        return false;
    if (m_EmissionModule.GetType() == EmissionModule::kEmitOverDistance)
        return false;
    if (m_ExternalForcesModule->GetEnabled() || m_ClampVelocityModule->GetEnabled() || m_RotationBySpeedModule->GetEnabled() ||
        m_CollisionModule->GetEnabled() || m_SubModule->GetEnabled())
        return false;
    if (m_RotationModule->GetEnabled() && !m_RotationModule->value.IsPolynomialCapable())
        return false;
    const auto polynomial = [](const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z) {
        return x.IsPolynomialCapable() && y.IsPolynomialCapable() && z.IsPolynomialCapable();
    };
    if (m_VelocityModule->GetEnabled() && !polynomial(m_VelocityModule->x, m_VelocityModule->y, m_VelocityModule->z))
        return false;
    return !m_ForceModule->GetEnabled() ||
           (polynomial(m_ForceModule->x, m_ForceModule->y, m_ForceModule->z) && !m_ForceModule->randomizePerFrame);
}

void ParticleSystem::Prewarm()
{
    // Time 0 is enough: PrepareFastForward then puts the start before zero and simulates a whole
    // window up to it.
    if (m_Settings->prewarm && m_Settings->looping)
        Simulate(0.0f, true);
}

// True when the particles can be dropped and rebuilt later. UpdateBounds also uses it to choose
// between computed limits and actual positions.
bool ParticleSystem::CanCull()
{
    const ParticleSystemRenderer* renderer = FindParticleSystemRenderer(GetGameObject());
    if (renderer != nullptr && renderer->GetRenderMode() == kParticleRenderStretched)
        return false;
    return m_State->supportsProcedural && !m_State->proceduralBlocked;
}

// Drops the particles and stops updating; cullTime is what HandleBecameVisible needs to make up
// for the gap.
void ParticleSystem::Cull()
{
    m_State->culled = true;
    Clear();
    m_State->cullTime = GetTimeManager().GetCurTime();
    RemoveFromUpdateList();
}

void ParticleSystem::HandleBecameInvisible()
{
    if (!m_State->culled && CanCull())
        Cull();
}

void ParticleSystem::HandleBecameVisible()
{
    ParticleSystemRuntimeState& state = *m_State;
    if (!state.culled)
        return;
    state.culled = false;
    if (state.playing && CanCull())
    {
        const double culledFor = GetTimeManager().GetCurTime() - state.cullTime;
        // Total play time to jump to: cycle time 1, three loops of length 5 and 4 seconds culled
        // give 1 + 15 + 4 = 20.
        Simulate(float(state.cycleTime + state.loopCount * m_Settings->lengthInSec + culledFor), true);
        Play(true);
    }
}
