#pragma once
// The records of the colour, size and rotation modules, over lifetime and by speed. Their
// evaluation is not built yet.

#include "Runtime/Math/Vector2.h"
#include "Runtime/ParticleSystem/MinMaxCurve.h"
#include "Runtime/ParticleSystem/MinMaxGradient.h"
#include "Runtime/ParticleSystem/Modules/ParticleSystemModule.h"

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

    Vector2f range = Vector2f(0.0f, 1.0f);
};

class ColorModule : public OverLifetimeModule<MinMaxGradient>
{
public:
    static const char* GetTypeString() { return "ColorModule"; }
};
class SizeModule : public OverLifetimeModule<MinMaxCurve>
{
public:
    static const char* GetTypeString() { return "SizeModule"; }
};
class RotationModule : public OverLifetimeModule<MinMaxCurve>
{
public:
    static const char* GetTypeString() { return "RotationModule"; }
};
class ColorBySpeedModule : public BySpeedModule<MinMaxGradient>
{
public:
    static const char* GetTypeString() { return "ColorBySpeedModule"; }
};
class SizeBySpeedModule : public BySpeedModule<MinMaxCurve>
{
public:
    static const char* GetTypeString() { return "SizeBySpeedModule"; }
};
class RotationBySpeedModule : public BySpeedModule<MinMaxCurve>
{
public:
    static const char* GetTypeString() { return "RotationBySpeedModule"; }
};
