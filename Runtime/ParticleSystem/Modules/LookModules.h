#pragma once
// The colour, size and rotation modules, over lifetime and by speed. Colour and size change the
// drawing values the renderer asks for; rotation adds angular velocity in the simulation step.

#include "Runtime/Math/Vector2.h"
#include "Runtime/ParticleSystem/MinMaxCurve.h"
#include "Runtime/ParticleSystem/MinMaxGradient.h"
#include "Runtime/ParticleSystem/Modules/ParticleSystemModule.h"

class ParticleStorage;
struct ParticleSystemSettings;
struct ParticleSystemRuntimeState;

// The field name of the module's value.
inline const char* ValueFieldName(const MinMaxCurve&) { return "curve"; }
inline const char* ValueFieldName(const MinMaxGradient&) { return "gradient"; }

// A module of one curve (size, rotation) or one gradient (colour) over the normalized age.
template<class Value>
class OverLifetimeModule : public ParticleSystemModule
{
public:
    OverLifetimeModule() : ParticleSystemModule(false) {}
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        ParticleSystemModule::Transfer(transfer);
        transfer.Transfer(value, ValueFieldName(value));
    }

    Value value;
};

// The same over a speed range ("range": speeds mapped to 0 and 1).
template<class Value>
class BySpeedModule : public OverLifetimeModule<Value>
{
public:
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        OverLifetimeModule<Value>::Transfer(transfer);
        transfer.Transfer(range, "range");
    }

    // The speed parameter of particle i: (speed - range.x) / (range.y - range.x), clamped to [0, 1].
    float SpeedParameter(const ParticleStorage& particles, size_t i) const;

    Vector2f range = Vector2f(0.0f, 1.0f);
};

// The colour modules multiply outColors[i], i in [first, end), channel by channel.
class ColorModule : public OverLifetimeModule<MinMaxGradient>
{
public:
    static const char* GetTypeString() { return "ColorModule"; }
    void Update(const ParticleStorage& particles, ColorRGBA32* outColors, size_t first, size_t end) const;
};
// The size modules multiply outSizes[i] by the curve's value (never below 0).
class SizeModule : public OverLifetimeModule<MinMaxCurve>
{
public:
    static const char* GetTypeString() { return "SizeModule"; }
    void Update(const ParticleStorage& particles, float* outSizes, size_t first, size_t end) const;
};
// The rotation modules add the curve's value (radians per second) to rotationalSpeed.
class RotationModule : public OverLifetimeModule<MinMaxCurve>
{
public:
    static const char* GetTypeString() { return "RotationModule"; }
    void Update(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                size_t first, size_t end) const;
    // rotation += the turn from birth to the current age.
    void UpdateProcedural(const ParticleSystemRuntimeState& state, ParticleStorage& particles) const;
};
class ColorBySpeedModule : public BySpeedModule<MinMaxGradient>
{
public:
    static const char* GetTypeString() { return "ColorBySpeedModule"; }
    void Update(const ParticleStorage& particles, ColorRGBA32* outColors, size_t first, size_t end) const;
    // range.x below range.y by at least 0.001.
    void CheckConsistency();
};
class SizeBySpeedModule : public BySpeedModule<MinMaxCurve>
{
public:
    static const char* GetTypeString() { return "SizeBySpeedModule"; }
    void Update(const ParticleStorage& particles, float* outSizes, size_t first, size_t end) const;
    void CheckConsistency();
};
class RotationBySpeedModule : public BySpeedModule<MinMaxCurve>
{
public:
    static const char* GetTypeString() { return "RotationBySpeedModule"; }
    void Update(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                size_t first, size_t end) const;
    // range.y above range.x by at least 0.001.
    void CheckConsistency();
};
