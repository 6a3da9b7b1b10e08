// Procedural mode: instead of simulating its particles step by step, a system that can be
// evaluated in closed form keeps the emission of each step and rebuilds the particles still alive
// from those records whenever it is brought up to date.

#include "Runtime/ParticleSystem/ParticleSystem.h"

#include <algorithm>

// Notes one step's emission instead of making particles; UpdateProcedural later turns the record
// into particles. The carry and spacing are stored because they fix each particle's birth time.
void ParticleSystem::RecordEmission(float time, float step, int spreadCount, int count)
{
    dynamic_array<EmissionRecord>& records = m_State->emissionRecords;
    int64_t total = 0;
    for (const EmissionRecord& record : records)
        total += record.count;
    // Cuts the count so that all records together stay within the limit: with a limit of 100, 95
    // recorded and 10 new, 5 are allowed. A limit below the recorded total gives a negative value
    // and no record.
    const int64_t allowed = std::min<int64_t>(std::max(m_InitialModule.maxNumParticles, 0), total + std::max(count, 0)) - total;
    if (allowed <= 0)
        return;
    if (records.size() == records.capacity())
        records.reserve(std::max<size_t>(1, records.capacity() * 2));
    const EmissionState& emission = m_State->emission;
    // Spacing is turned from a fraction of the step into seconds: a step of 0.02 and a spacing of
    // 0.25 give 0.005.
    records.push_back(EmissionRecord{ time, 0.0f, emission.carry, step * emission.spacing, static_cast<int>(allowed), spreadCount });
}

void ParticleSystem::UpdateProcedural()
{
    const ParticleSystemSettings& settings = *m_Settings;
    ParticleSystemRuntimeState& state = *m_State;
    ParticleStorage& particles = m_Particles;
    // Nothing carries over from the previous update; the particles are rebuilt from the records.
    particles.Resize(0);
    const Matrix4x4f identity;
    const Matrix4x4f& emitMatrix = settings.moveWithTransform ? identity : state.localToWorld;
    const Vector3f g = m_InitialModule.GetGravity(settings, state);
    dynamic_array<EmissionRecord>& records = state.emissionRecords;
    for (size_t j = 0; j < records.size();)
    {
        const EmissionRecord& record = records[j];
        const size_t from = particles.Size();
        m_InitialModule.EmitProcedural(settings, state, particles, record);
        if (particles.Size() == from)
        {
            // A record that yields no particles is replaced by the last one, and j stays so that
            // one is examined next. The record reference must not be used after this.
            records[j] = records.back();
            records.pop_back();
            continue;
        }
        if (m_ShapeModule.GetEnabled())
            m_ShapeModule.Emit(settings, state, particles, emitMatrix, from, record.time);
        const float u = record.time / settings.lengthInSec;
        for (size_t i = from; i < particles.Size(); ++i)
        {
            const int k = static_cast<int>(i - from);
            const float r = ParticleRandomValue(particles.randomSeed[i], kStartSpeedSeedOffset);
            particles.velocity[i] *= m_InitialModule.startSpeed.Evaluate(u, r);
            // Age of particle k: with a record age of 1, carry 0.5 and spacing 0.005, the third is
            // 1.0125 seconds old. Those past spreadCount share the record's age.
            const float a = k < record.spreadCount ? record.age + (static_cast<float>(k) + record.carry) * record.spacing : record.age;
            // Closed form of motion under constant gravity. The position needs the start velocity,
            // so gravity is added to the velocity afterwards.
            particles.position[i] += particles.velocity[i] * a + g * (a * a * 0.5f);
            particles.velocity[i] += g * a;
        }
        ++j;
    }
    if (m_RotationModule->GetEnabled())
        m_RotationModule->UpdateProcedural(state, particles);
    if (m_VelocityModule->GetEnabled())
        m_VelocityModule->UpdateProcedural(settings, state, particles);
    if (m_ForceModule->GetEnabled())
        m_ForceModule->UpdateProcedural(settings, state, particles);
}
