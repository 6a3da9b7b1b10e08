#pragma once
// The start values of new particles (lifetime, speed, colour, size, rotation), the gravity they
// fall with, the share of the emitter's velocity they inherit and the particle limit. Always on:
// it fills every new particle, applies gravity each step and resets the per-step values.

#include <cstdint>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/ParticleSystem/MinMaxCurve.h"
#include "Runtime/ParticleSystem/MinMaxGradient.h"
#include "Runtime/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/ParticleSystem/XorShiftRandom.h"

class ParticleStorage;
struct EmissionRecord;
struct ParticleSystemSettings;
struct ParticleSystemRuntimeState;

class InitialModule : public ParticleSystemModule
{
public:
    InitialModule();

    // Initialises particles [first, size) emitted at system time `time` (seconds) by emitMatrix.
    void Emit(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
              const Matrix4x4f& emitMatrix, size_t first, float time);
    // Appends the particles of one record that are still alive.
    void EmitProcedural(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                        const EmissionRecord& record);
    // Gravity, then the per-step values reset, on [first, end).
    void Update(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                size_t first, size_t end, float dt) const;
    // The gravity acceleration in the system's simulation space.
    Vector3f GetGravity(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state) const;
    void ResetSeed(const ParticleSystemSettings& settings);
    // Lifetime constant to [0.05, 1e8], size constant to at least 0, limit below 1 to 0.
    void CheckConsistency();

    static const char* GetTypeString() { return "InitialModule"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        enabled = true;
        ParticleSystemModule::Transfer(transfer);
        enabled = true;
        transfer.Transfer(startLifetime, "startLifetime");
        transfer.Transfer(startSpeed, "startSpeed");
        transfer.Transfer(startColor, "startColor");
        transfer.Transfer(startSize, "startSize");
        transfer.Transfer(startRotation, "startRotation");
        transfer.Transfer(gravityModifier, "gravityModifier");
        transfer.Transfer(inheritVelocity, "inheritVelocity");
        transfer.Transfer(maxNumParticles, "maxNumParticles");
    }

    const XorShiftRandom& GetRandom() const { return m_Random; }

    MinMaxCurve startLifetime;
    MinMaxCurve startSpeed;
    MinMaxGradient startColor;
    MinMaxCurve startSize;
    MinMaxCurve startRotation;
    float gravityModifier;
    float inheritVelocity;
    int32_t maxNumParticles;

private:
    // One particle's random start values (one draw of the generator).
    struct StartValues
    {
        ColorRGBA32 color;
        float size, life, rotation;
    };
    StartValues DrawStartValues(float t);
    // Particle i from its start values (the second draw: its seed).
    void Start(ParticleStorage& particles, size_t i, const StartValues& values, const Matrix4x4f& emitMatrix, float lifetime);

    XorShiftRandom m_Random;
};

// The gravity the particles fall with: the physics settings' (0, -9.81, 0 without a physics
// manager) unless another source is installed (null restores the physics settings').
typedef Vector3f (*ParticleGravitySource)();
void SetParticleGravitySource(ParticleGravitySource source);
Vector3f GetParticleGravity();
