// Reads arbitrary bytes as a particle system (settings and all sixteen module records), then
// evaluates what the simulation reads from them: every curve of the initial and emission modules,
// their ranges and integrals, one step of emission counting and a few emitted particles.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

namespace
{

void Exercise(const MinMaxCurve& curve)
{
    for (float t : { 0.0f, 0.33f, 1.0f })
        curve.Evaluate(t, 0.5f);
    curve.FindMinMax();
    if (curve.IsPolynomialCapable())
    {
        curve.FindMinMaxIntegrated();
        curve.FindMinMaxDoubleIntegrated();
    }
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineStartup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    dynamic_array<uint8_t> data(kMemTempOverflow);
    data.assign(bytes, bytes + size);

    ParticleSystem* system = static_cast<ParticleSystem*>(ProduceObjectOfClass(ClassID_ParticleSystem, 0, kMemBaseObject, CreationModeDefault));
    ReadObjectFromMemory(*system, data, 0);
    InitialModule& initial = system->m_InitialModule;
    for (const MinMaxCurve* curve : { &initial.startLifetime, &initial.startSpeed, &initial.startSize, &initial.startRotation, &system->m_EmissionModule.rate })
        Exercise(*curve);
    initial.startColor.Evaluate(0.5f, 128);

    EmissionState emission;
    int total = 0, rateCount = 0;
    const ParticleSystemSettings& settings = system->GetSettings();
    system->m_EmissionModule.CalculateEmission(emission, total, rateCount, Vector3f(1.0f, 0.0f, 0.0f), 0.0f, 0.02f, 0.02f, settings.lengthInSec);
    // A few particles through the real emission path, whatever limit the data asks for.
    initial.maxNumParticles = std::min(initial.maxNumParticles, 64);
    system->Emit(system->GetParticles(), 0.01f, 0.02f, 4, 16, 0);
    system->MergeStaging();

    dynamic_array<uint8_t> written(kMemTempOverflow);
    WriteObjectToMemory(*system, written, 0);
    DeleteObject(system);
    return 0;
}
