#include "Runtime/ParticleSystem/Modules/InitialModule.h"

#include <algorithm>
#include <atomic>

#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/ParticleSystem/ParticleStorage.h"
#include "Runtime/ParticleSystem/ParticleSystemState.h"

namespace
{
std::atomic<uint32_t> gAutomaticSeedCounter(4919);

// The physics settings' gravity. Only the main thread changes it, and never while particle jobs
// run (between the frame update's two steps no script code runs).
Vector3f PhysicsGravity()
{
    const PhysicsManager* physics = PhysicsManagerInstance();
    return physics != nullptr ? physics->GetGravity() : Vector3f(0.0f, -9.81f, 0.0f);
}

std::atomic<ParticleGravitySource> gGravitySource(PhysicsGravity);

constexpr float kMinimumGravityStepSquared = 9.999999e-9f;
}

uint32_t ParticleSeedFromSettings(uint32_t randomSeed)
{
    return randomSeed != 0 ? randomSeed : ++gAutomaticSeedCounter;
}

void SetParticleGravitySource(ParticleGravitySource source)
{
    gGravitySource = source != nullptr ? source : PhysicsGravity;
}

Vector3f GetParticleGravity()
{
    return gGravitySource.load()();
}

InitialModule::InitialModule() : ParticleSystemModule(true), gravityModifier(0.0f), inheritVelocity(0.0f), maxNumParticles(1000)
{
}

void InitialModule::Emit(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState&, ParticleStorage& particles,
                         const Matrix4x4f& emitMatrix, size_t first, float time)
{
    const float t = time / settings.lengthInSec;
    const Vector3f origin = emitMatrix.GetPosition();
    const Vector3f forward = emitMatrix.MultiplyVector3(Vector3f(0.0f, 0.0f, 1.0f));
    const size_t count = particles.Size();
    for (size_t i = first; i < count; ++i)
    {
        const uint32_t r = m_Random.Get();
        particles.color[i] = startColor.Evaluate(t, (r >> 15) & 0xffu);
        const float u = XorShiftRandom::ToFloat(r);
        const float size = startSize.Evaluate(t, u);
        const float life = startLifetime.Evaluate(t, u);
        const float rotation = startRotation.Evaluate(t, u);
        particles.position[i] = origin;
        particles.velocity[i] = forward;
        particles.animatedVelocity[i] = Vector3f(0.0f, 0.0f, 0.0f);
        particles.lifetime[i] = particles.startLifetime[i] = std::max(life, 0.0f);
        particles.size[i] = std::max(size, 0.0f);
        particles.rotation[i] = rotation;
        if (particles.UsesRotationalSpeed())
            particles.rotationalSpeed[i] = 0.0f;
        particles.randomSeed[i] = m_Random.Get();
        if (particles.UsesAxisOfRotation())
            particles.axisOfRotation[i] = Vector3f(0.0f, 0.0f, 1.0f);
        for (int k = 0; k < particles.GetEmitAccumulatorCount(); ++k)
            particles.emitAccumulator[k][i] = 0.0f;
    }
}

Vector3f InitialModule::GetGravity(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state) const
{
    const Vector3f g = GetParticleGravity() * gravityModifier;
    return settings.moveWithTransform ? state.worldToLocal.MultiplyVector3(g) : g;
}

void InitialModule::Update(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                           size_t first, size_t end, float dt) const
{
    const Vector3f d = GetGravity(settings, state) * dt;
    if (SqrMagnitude(d) >= kMinimumGravityStepSquared)
        for (size_t i = first; i < end; ++i)
            particles.velocity[i] += d;
    std::fill(particles.animatedVelocity.begin() + first, particles.animatedVelocity.begin() + end, Vector3f(0.0f, 0.0f, 0.0f));
    if (particles.UsesRotationalSpeed())
        std::fill(particles.rotationalSpeed.begin() + first, particles.rotationalSpeed.begin() + end, 0.0f);
}

void InitialModule::ResetSeed(const ParticleSystemSettings& settings)
{
    m_Random.SetSeed(ParticleSeedFromSettings(settings.randomSeed));
}

void InitialModule::CheckConsistency()
{
    startLifetime.scalar = std::clamp(startLifetime.scalar, 0.05f, 1e8f);
    startLifetime.Refresh();
    startSize.scalar = std::max(startSize.scalar, 0.0f);
    startSize.Refresh();
    if (maxNumParticles < 1)
        maxNumParticles = 0;
}
