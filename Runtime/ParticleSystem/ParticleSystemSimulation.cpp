// The simulation of one particle system: the frame's sub-steps, the clock, the modules before
// integration and the integrator. Runs on the thread that currently owns the system.

#include "Runtime/ParticleSystem/ParticleSystem.h"

#include <cmath>

#include "Runtime/Misc/TimeManager.h"

namespace
{
constexpr float kMaxSubStep = 0.03f;
// Shorter steps make RunUpdate return early, which also keeps a zero step out of the division and
// the loop in RunSteps.
constexpr float kMinimumSubStep = 0.00001f;

// Without a time manager the result is 0, which RunUpdate treats as nothing to simulate.
float FixedDeltaTime()
{
    TimeManager* time = TimeManagerInstance();
    return time != nullptr ? time->GetFixedDeltaTime() : 0.0f;
}
}

float ParticleSystem::GetSubStepTime(bool fixedStep, float delta) const
{
    if (fixedStep)
        return FixedDeltaTime();
    // Splits a long delta into equal parts no longer than the maximum: 0.1 / 0.03 rounds up to 4
    // parts, giving steps of 0.025. A delta within the limit is one step.
    return delta <= kMaxSubStep ? delta : delta / std::ceil(delta / kMaxSubStep);
}

int ParticleSystem::CountEmission(EmissionState& emission, int& rateCount, float t0, float t1, float step) const
{
    // Cleared before the enabled check, so a disabled module leaves both counts at zero. The
    // emission state is the caller's and may be a throwaway.
    rateCount = 0;
    if (!m_EmissionModule.GetEnabled())
        return 0;
    int total = 0;
    m_EmissionModule.CalculateEmission(emission, total, rateCount, m_State->emitterVelocity, t0, t1, step, m_Settings->lengthInSec);
    return total;
}

void ParticleSystem::Update(float delta, bool fixedStep, int raycastBudget, bool procedural)
{
    RunUpdate(delta, fixedStep, raycastBudget, procedural);
    // Runs even when RunUpdate returns early, so the bounds are refreshed for paused or
    // zero-length updates too.
    UpdateBounds(m_Particles, *m_State);
}

void ParticleSystem::RunUpdate(float delta, bool fixedStep, int raycastBudget, bool procedural)
{
    ParticleSystemRuntimeState& state = *m_State;
    state.raycastBudget = raycastBudget;
    // A negative speed counts as zero, so time never runs backwards for a non-negative delta.
    const float scaled = std::max(0.0f, m_Settings->speed) * delta;
    const float step = GetSubStepTime(fixedStep, scaled);
    if (step < kMinimumSubStep)
        return;
    if (!state.playing)
        return;
    state.accumulatedTime += scaled;
    // Distance emission happens once per update over the whole scaled delta; RunSteps skips this
    // type so that it isn't emitted again per sub-step.
    if (m_EmissionModule.GetType() == EmissionModule::kEmitOverDistance)
    {
        float t1 = state.cycleTime + state.accumulatedTime;
        // Predicts the end time without moving the clock. With a length of 5, time 4.9 plus 0.2
        // gives 0.1 when looping and 5 otherwise.
        t1 = m_Settings->looping ? std::fmod(t1, m_Settings->lengthInSec) : std::min(t1, m_Settings->lengthInSec);
        int rateCount = 0;
        const int n = CountEmission(state.emission, rateCount, state.cycleTime, t1, scaled);
        Emit(m_Particles, t1, scaled, rateCount, n, 0);
    }
    RunSteps(step, procedural);
    if (procedural)
        UpdateProcedural();
}

void ParticleSystem::RunSteps(float step, bool procedural)
{
    ParticleSystemRuntimeState& state = *m_State;
    if (state.delayRemaining > 0.0f)
    {
        // The delay consumes accumulated time first and only the excess is simulated. A delay of
        // 0.5 against 0.2 leaves 0.3 and no time; a delay of 0.1 against 0.25 leaves 0.15 to
        // simulate.
        const float d = state.delayRemaining - state.accumulatedTime;
        state.accumulatedTime = d > 0.0f ? 0.0f : -d;
        state.delayRemaining = std::max(0.0f, d);
    }
    if (state.accumulatedTime < step)
        return;
    // Steps still to come after the first. With 1.0 accumulated and a step of 0.25 it is 3, so
    // Emit receives 3, 2, 1, 0 as the remaining count.
    const int total = static_cast<int>(state.accumulatedTime / step) - 1;
    for (int k = 0; state.accumulatedTime >= step; ++k)
    {
        const float t0 = state.cycleTime;
        AdvanceTime(step);
        const float t1 = state.cycleTime;
        const int remaining = total - k;
        // AdvanceTime clamps a non-looping clock to the length, so equality marks the end. The
        // flag is set before the emission check below, so the step that reaches the end already
        // emits nothing.
        if (!m_Settings->looping && t1 >= m_Settings->lengthInSec)
        {
            state.needsRestart = true;
            state.stopEmitting = true;
        }
        // Existing particles or records age before this step's emission, so new ones don't get
        // this update as well. Procedural mode leaves the particles alone here and only ages
        // records; UpdateProcedural follows once all steps are done.
        if (procedural)
            for (EmissionRecord& record : state.emissionRecords)
                record.age += step;
        else
            UpdateParticles(m_Particles, 0, step);
        if (m_EmissionModule.GetType() != EmissionModule::kEmitOverDistance && !state.stopEmitting)
        {
            int rateCount = 0;
            const int n = CountEmission(state.emission, rateCount, t0, t1, step);
            if (procedural)
                RecordEmission(t1, step, rateCount, n);
            else
                Emit(m_Particles, t1, step, rateCount, n, remaining);
        }
        // Any remainder shorter than a step stays accumulated for the next update.
        state.accumulatedTime -= step;
        MergeStaging();
        // The external forces look at the bounds of the next step.
        if (!procedural && state.accumulatedTime >= step && m_ExternalForcesModule->GetEnabled())
            UpdateBounds(m_Particles, state);
    }
}

void ParticleSystem::AdvanceTime(float step)
{
    ParticleSystemRuntimeState& state = *m_State;
    state.cycleTime += step;
    for (SubEmitterCommand& command : state.commands)
        command.age += step;
    if (m_Settings->looping)
    {
        if (state.cycleTime > m_Settings->lengthInSec)
        {
            // Keeps the overshoot: with a length of 5, 5.01 becomes 0.01. After a wrap, t1 is
            // smaller than t0 in the CountEmission call of RunSteps.
            state.cycleTime -= m_Settings->lengthInSec;
            ++state.loopCount;
        }
    }
    else
    {
        state.cycleTime = std::min(state.cycleTime, m_Settings->lengthInSec);
    }
}

void ParticleSystem::UpdateParticles(ParticleStorage& storage, size_t from, float step)
{
    // Works on particles from the given index to the end. Integration can remove particles, so the
    // later modules read the storage size afresh.
    UpdateModulesPreSimulation(storage, from, storage.Size(), step);
    Integrate(storage, from, step);
    UpdateModulesPostSimulation(storage, from, step);
}

void ParticleSystem::UpdateModulesPostSimulation(ParticleStorage& storage, size_t from, float step)
{
    if (m_SubModule->GetEnabled())
        SubModule::Update(*this, *m_State, storage, from, storage.Size(), step);
    if (m_CollisionModule->GetEnabled())
        m_CollisionModule->Update(*this, *m_Settings, *m_State, storage, from, step);
}

void ParticleSystem::UpdateModulesPreSimulation(ParticleStorage& storage, size_t from, size_t to, float step)
{
    const ParticleSystemSettings& settings = *m_Settings;
    const ParticleSystemRuntimeState& state = *m_State;
    // The initial module has no enabled check. The order of the rest matters because they share
    // one storage: clamping follows the velocity and force modules, and rotation by speed comes
    // after clamping.
    m_InitialModule.Update(settings, state, storage, from, to, step);
    if (m_RotationModule->GetEnabled())
        m_RotationModule->Update(settings, state, storage, from, to);
    if (m_VelocityModule->GetEnabled())
        m_VelocityModule->Update(settings, state, storage, from, to);
    if (m_ForceModule->GetEnabled())
        m_ForceModule->Update(settings, state, storage, from, to, step);
    if (m_ExternalForcesModule->GetEnabled())
        m_ExternalForcesModule->Update(settings, state, storage, from, to, step);
    if (m_ClampVelocityModule->GetEnabled())
        m_ClampVelocityModule->Update(settings, state, storage, from, to);
    if (m_RotationBySpeedModule->GetEnabled())
        m_RotationBySpeedModule->Update(settings, state, storage, from, to);
}

void ParticleSystem::Integrate(ParticleStorage& storage, size_t from, float step)
{
    size_t n = storage.Size();
    for (size_t i = from; i < n;)
    {
        storage.lifetime[i] -= step;
        // A kill shrinks n and leaves i in place, so the particle now in that slot is tested too.
        // A lifetime of exactly 0 survives this step.
        if (storage.lifetime[i] < 0.0f)
            KillParticle(storage, i, n);
        else
            ++i;
    }
    storage.Resize(n);
    // Runs after the resize, so dead particles aren't moved. The animated velocity adds to the
    // movement without being folded into the stored velocity.
    for (size_t i = from; i < n; ++i)
        storage.position[i] += step * (storage.velocity[i] + storage.animatedVelocity[i]);
    if (storage.UsesRotationalSpeed())
        for (size_t i = from; i < n; ++i)
            storage.rotation[i] += step * storage.rotationalSpeed[i];
}

int ParticleSystem::EstimateSubEmitterCommands(float delta, bool fixedStep) const
{
    const float step = GetSubStepTime(fixedStep, delta);
    int n = static_cast<int>(m_Particles.Size());
    int sum = 0;
    if (step <= 0.0f)
        return n + 5;
    const ParticleSystemSettings& settings = *m_Settings;
    float t0 = m_State->cycleTime;
    const int steps = static_cast<int>(delta / step);
    for (int k = 1; k <= steps; ++k)
    {
        float t1 = m_State->cycleTime + static_cast<float>(k) * step;
        float length = step;
        if (settings.looping)
        {
            t1 = std::fmod(t1, settings.lengthInSec);
        }
        else
        {
            t1 = std::min(t1, settings.lengthInSec);
            // The clamped last step is shorter: from 4.99 to a length of 5 it is 0.01, and later
            // steps are 0. Looping keeps the full step, since a wrapped t1 would make the
            // difference negative.
            length = t1 - t0;
        }
        // A scratch state keeps the estimate from disturbing the live emission state.
        EmissionState scratch;
        int rateCount = 0;
        n += CountEmission(scratch, rateCount, t0, t1, length);
        // Adds up the running particle count over the steps. Starting with 10 particles and
        // emitting 3 in each of 2 steps, n goes 13, 16 and sum 13, 29, so the result is 16 + 29 +
        // 5 = 50.
        sum += n;
        t0 = t1;
    }
    return n + sum + 5;
}
