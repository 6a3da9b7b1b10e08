#pragma once
// The motion modules: velocity over lifetime, force over lifetime, the pull of external force
// sources and the velocity limit. Each changes the living particles of a range once per step.

#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/ParticleSystem/MinMaxCurve.h"
#include "Runtime/ParticleSystem/Modules/ParticleSystemModule.h"
#include "Runtime/ParticleSystem/XorShiftRandom.h"
#include "Runtime/Utilities/ExternalForcesList.h"

class ParticleStorage;
struct ParticleSystemSettings;
struct ParticleSystemRuntimeState;

// The conversion of a module's values into the simulation's space, or null when they agree.
const Matrix4x4f* ModuleToSimulationMatrix(bool moduleInWorldSpace, const ParticleSystemSettings& settings,
                                           const ParticleSystemRuntimeState& state);

class VelocityModule : public ParticleSystemModule
{
public:
    VelocityModule() : ParticleSystemModule(false) {}
    static const char* GetTypeString() { return "VelocityModule"; }
    // animatedVelocity += the curves' velocity.
    void Update(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                size_t first, size_t end) const;
    // The whole effect from birth to the current age of every particle.
    void UpdateProcedural(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles) const;
    // Adds the displacement box reachable within time (carried into local space by the inverse of
    // matrix when the values are world-space).
    void CalculateBounds(MinMaxBox& box, const Matrix4x4f& matrix, float time) const;
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        ParticleSystemModule::Transfer(transfer);
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(z, "z");
        transfer.Transfer(inWorldSpace, "inWorldSpace");
    }

    MinMaxCurve x, y, z;
    bool inWorldSpace = false;
};

class ForceModule : public ParticleSystemModule
{
public:
    ForceModule() : ParticleSystemModule(false) {}
    static const char* GetTypeString() { return "ForceModule"; }
    // velocity += dt x the curves' acceleration.
    void Update(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                size_t first, size_t end, float dt);
    void UpdateProcedural(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles) const;
    void CalculateBounds(MinMaxBox& box, const Matrix4x4f& matrix, float time) const;
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        ParticleSystemModule::Transfer(transfer);
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(z, "z");
        transfer.Transfer(inWorldSpace, "inWorldSpace");
        transfer.Transfer(randomizePerFrame, "randomizePerFrame", kAlignBytesFlag);
    }

    MinMaxCurve x, y, z;
    bool inWorldSpace = false;
    bool randomizePerFrame = false;

private:
    XorShiftRandom m_Random;
};

// A source of external force: registered in the process-wide list while it acts. Mode 0 pushes
// along forward everywhere, mode 1 pulls towards position within radius.
struct ExternalForceSource : ExternalForceNode
{
    ExternalForceSource() : ExternalForceNode{ nullptr, nullptr } {}
    Vector3f position = Vector3f(0.0f, 0.0f, 0.0f);
    Vector3f forward = Vector3f(0.0f, 0.0f, 1.0f);
    int mode = 0;
    float radius = 1.0f;
    float main = 1.0f;
    float pulseMagnitude = 0.0f;
    float pulseFrequency = 0.0f;
};


class ExternalForcesModule : public ParticleSystemModule
{
public:
    ExternalForcesModule() : ParticleSystemModule(false) {}
    static const char* GetTypeString() { return "ExternalForcesModule"; }
    // Main thread: the table of the listed sources with their current strengths.
    void PrepareSources(const ParticleSystemSettings& settings, ParticleSystemRuntimeState& state) const;
    static void ReleaseSources(ParticleSystemRuntimeState& state);
    void Update(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                size_t first, size_t end, float dt) const;
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        ParticleSystemModule::Transfer(transfer);
        transfer.Transfer(multiplier, "multiplier");
    }

    float multiplier = 1.0f;
};

class ClampVelocityModule : public ParticleSystemModule
{
public:
    ClampVelocityModule() : ParticleSystemModule(false) {}
    static const char* GetTypeString() { return "ClampVelocityModule"; }
    void Update(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                size_t first, size_t end) const;
    // dampen to [0, 1]; the curves' optimized forms rebuilt.
    void CheckConsistency();
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        ParticleSystemModule::Transfer(transfer);
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(z, "z");
        transfer.Transfer(magnitude, "magnitude");
        transfer.Transfer(separateAxis, "separateAxis");
        transfer.Transfer(inWorldSpace, "inWorldSpace", kAlignBytesFlag);
        transfer.Transfer(dampen, "dampen");
    }

    MinMaxCurve x, y, z, magnitude;
    bool inWorldSpace = false;
    bool separateAxis = false;
    float dampen = 1.0f;
};
