/*
 * Looks up the sub-emitters of a kind and, each step, lets the living particles trigger the birth
 * ones. Update works from the records in the runtime state, not from the module's own slots.
 */
#include "Runtime/ParticleSystem/Modules/SubModule.h"

#include <algorithm>

#include "Runtime/ParticleSystem/ParticleSystem.h"

void SubModule::GetSubEmitters(int kind, ParticleSystem* out[kPerKind]) const
{
    // A kind out of range fills both slots with null.
    for (int i = 0; i < kPerKind; ++i)
        out[i] = kind >= 0 && kind < kSubEmitterKindCount ? subEmitters[kind][i].Resolve() : nullptr;
}

int SubModule::CountSubEmitters(int kind) const
{
    ParticleSystem* systems[kPerKind];
    GetSubEmitters(kind, systems);
    return static_cast<int>(std::count_if(systems, systems + kPerKind, [](ParticleSystem* s) { return s != nullptr; }));
}

void SubModule::Update(ParticleSystem& system, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                       size_t first, size_t end, float dt)
{
    const dynamic_array<SubEmitterData>& births = state.subEmitters[kSubEmitterBirth];
    // Each record needs its own accumulator array, so records beyond those are skipped.
    const size_t records = std::min<size_t>(births.size(), static_cast<size_t>(particles.GetEmitAccumulatorCount()));
    for (size_t r = 0; r < records; ++r)
    {
        const SubEmitterData& data = births[r];
        for (size_t k = first; k < end; ++k)
        {
            // Age at the start of the step, or 0 for particles born during it: 5 - 3.9 - 0.1 = 1.
            const float age = std::max(particles.startLifetime[k] - particles.lifetime[k] - dt, 0.0f);
            const float d = age - data.startDelay;
            if (d < 0.0f || d >= data.length)
                continue;
            system.TriggerSubEmitter(data, particles, kSubEmitterBirth, static_cast<int>(r), k, d, dt, data.length,
                                     &particles.emitAccumulator[r][k]);
        }
    }
}
