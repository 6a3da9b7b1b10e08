// Reads arbitrary bytes as a particle system (settings and all sixteen module records), then
// evaluates what the simulation reads from them: every curve of the initial and emission modules,
// their ranges and integrals, one step of emission counting, a few emitted (and shaped) particles,
// every motion and look module on them, their analytic forms, the drawing values, the bounds and
// the collision response.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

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

    ParticleStorage& particles = system->GetParticles();
    ParticleSystemRuntimeState& state = system->GetState();
    const size_t n = particles.Size();
    particles.EnableRotationalSpeed();
    system->m_RotationModule->Update(settings, state, particles, 0, n);
    system->m_VelocityModule->Update(settings, state, particles, 0, n);
    system->m_ForceModule->Update(settings, state, particles, 0, n, 0.02f);
    system->m_ClampVelocityModule->Update(settings, state, particles, 0, n);
    system->m_RotationBySpeedModule->Update(settings, state, particles, 0, n);
    system->m_VelocityModule->UpdateProcedural(settings, state, particles);
    system->m_ForceModule->UpdateProcedural(settings, state, particles);
    system->m_RotationModule->UpdateProcedural(state, particles);
    std::vector<ColorRGBA32> colors(n);
    std::vector<float> sizes(n);
    dynamic_array<float> sheet(kMemTempOverflow);
    system->m_UVModule->SetEnabled(true);
    system->m_ColorModule->SetEnabled(true);
    system->m_ColorBySpeedModule->SetEnabled(true);
    system->m_SizeModule->SetEnabled(true);
    system->m_SizeBySpeedModule->SetEnabled(true);
    system->ComputeRenderValues(particles, colors.data(), sizes.data(), sheet, n, 0, n);
    MinMaxBox box;
    system->m_ShapeModule.GetBounds(box, Vector3f(1.0f, 1.0f, 1.0f), 0.5f, 2.0f);
    system->m_VelocityModule->CalculateBounds(box, state.localToWorld, 2.0f);
    system->m_ForceModule->CalculateBounds(box, state.localToWorld, 2.0f);
    system->UpdateBounds(particles, state);
    // The read collision response against a plane (plane mode: no physics here).
    state.collisionPlanes.push_back(Plane(Vector3f(0.0f, 1.0f, 0.0f), 0.5f));
    system->m_CollisionModule->type = CollisionModule::kPlaneCollision;
    system->m_CollisionModule->Update(*system, settings, state, particles, 0, 0.02f);
    CollisionModule::ReleasePlanes(state);

    dynamic_array<uint8_t> written(kMemTempOverflow);
    WriteObjectToMemory(*system, written, 0);
    DeleteObject(system);
    return 0;
}
