/*
 * Fills new particles and prepares the values that are rebuilt each step. Both emit paths draw
 * start values and hand them to Start, which writes the particle's fields; a created particle
 * takes two numbers from the module's generator, so a fixed seed with the same emission sequence
 * repeats the same particles. Update adds gravity and clears animated velocity and rotational
 * speed, so whatever else adds to those two has to run after it in the step. The gravity source
 * and the automatic seed counter are shared by all systems.
 */
#include "Runtime/ParticleSystem/Modules/InitialModule.h"

#include <algorithm>
#include <atomic>

#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/ParticleSystem/ParticleStorage.h"
#include "Runtime/ParticleSystem/ParticleSystemState.h"

namespace
{
// Atomic, so that callers on different threads draw different seeds; the increment comes first, so
// the first automatic seed is 4920.
std::atomic<uint32_t> gAutomaticSeedCounter(4919);

// The physics settings' gravity. Only the main thread changes it, and never while particle jobs
// run (between the frame update's two steps no script code runs).
Vector3f PhysicsGravity()
{
    const PhysicsManager* physics = PhysicsManagerInstance();
    return physics != nullptr ? physics->GetGravity() : Vector3f(0.0f, -9.81f, 0.0f);
}

// Never null, because the setter replaces null by PhysicsGravity; GetParticleGravity therefore
// calls it without a check.
std::atomic<ParticleGravitySource> gGravitySource(PhysicsGravity);

// Compared with a squared length, so velocity changes shorter than about 0.0001 are skipped.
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

// Size, life and rotation share the number u, so where their curves are random they vary together;
// colour uses bits 15 to 22 of the same draw. Adding another draw here would shift the sequence
// for all later particles.
InitialModule::StartValues InitialModule::DrawStartValues(float t)
{
    StartValues values;
    const uint32_t r = m_Random.Get();
    values.color = startColor.Evaluate(t, (r >> 15) & 0xffu);
    const float u = XorShiftRandom::ToFloat(r);
    values.size = startSize.Evaluate(t, u);
    // CheckConsistency limits only the curve's scalar, so a negative result is still cut to 0
    // here.
    values.life = std::max(startLifetime.Evaluate(t, u), 0.0f);
    values.rotation = startRotation.Evaluate(t, u);
    return values;
}

void InitialModule::Start(ParticleStorage& particles, size_t i, const StartValues& values, const Matrix4x4f& emitMatrix, float lifetime)
{
    particles.color[i] = values.color;
    particles.position[i] = emitMatrix.GetPosition();
    // The start direction is the matrix's z axis; as a vector it takes no translation.
    particles.velocity[i] = emitMatrix.MultiplyVector3(Vector3f(0.0f, 0.0f, 1.0f));
    particles.animatedVelocity[i] = Vector3f(0.0f, 0.0f, 0.0f);
    particles.lifetime[i] = lifetime;
    particles.startLifetime[i] = values.life;
    particles.size[i] = std::max(values.size, 0.0f);
    particles.rotation[i] = values.rotation;
    if (particles.UsesRotationalSpeed())
        particles.rotationalSpeed[i] = 0.0f;
    // This seed stays with the particle, and modules derive their own random values from it later
    // instead of storing them.
    particles.randomSeed[i] = m_Random.Get();
    if (particles.UsesAxisOfRotation())
        particles.axisOfRotation[i] = Vector3f(0.0f, 0.0f, 1.0f);
    for (int k = 0; k < particles.GetEmitAccumulatorCount(); ++k)
        particles.emitAccumulator[k][i] = 0.0f;
}

void InitialModule::Emit(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState&, ParticleStorage& particles,
                         const Matrix4x4f& emitMatrix, size_t first, float time)
{
    const float t = time / settings.lengthInSec;
    const size_t count = particles.Size();
    for (size_t i = first; i < count; ++i)
    {
        const StartValues values = DrawStartValues(t);
        Start(particles, i, values, emitMatrix, values.life);
    }
}

void InitialModule::EmitProcedural(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                                   const EmissionRecord& record)
{
    const float t = record.time / settings.lengthInSec;
    const Matrix4x4f identity;
    // Particles that move with the transform are simulated in local space, so they start at the
    // origin; the others need the emitter's world matrix.
    const Matrix4x4f& emitMatrix = settings.moveWithTransform ? identity : state.localToWorld;
    for (int v = 0; v < record.count; ++v)
    {
        const StartValues values = DrawStartValues(t);
        // The first spreadCount particles are staggered in time, the rest share the record's age.
        // With life 2, age 0.5, spacing 0.1 and carry 0.5, particle v = 3 gets spread 0.35 and
        // 1.15 remaining.
        const float spread = v < record.spreadCount ? record.spacing * (record.carry + static_cast<float>(v)) : 0.0f;
        const float remaining = values.life - record.age - spread;
        // An expired particle is dropped before the storage grows, but its start values are
        // already drawn, which keeps the random sequence independent of the storage. Exactly 0
        // remaining still creates the particle.
        if (remaining < 0.0f)
            continue;
        const size_t i = particles.Size();
        particles.Resize(i + 1);
        Start(particles, i, values, emitMatrix, remaining);
    }
}

Vector3f InitialModule::GetGravity(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state) const
{
    const Vector3f g = GetParticleGravity() * gravityModifier;
    // Gravity is given in world space, so it is rotated into local space when the simulation runs
    // there.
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
    // A nonzero setting replays the same sequence after each reset; zero takes a new automatic
    // seed each time.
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
