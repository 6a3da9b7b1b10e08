#pragma once
// The per-particle curve loops of the modules. Each module picks one loop per call by the modes of
// its curves: all constant (no random draws), all two cached polynomials, all one cached
// polynomial, or the general evaluation. Every evaluator gives exactly MinMaxCurve::Evaluate's
// value; the fast ones only skip the mode switch and the curve lookups.

#include <cstdint>
#include <initializer_list>

#include "Runtime/ParticleSystem/MinMaxCurve.h"
#include "Runtime/ParticleSystem/ParticleStorage.h"
#include "Runtime/ParticleSystem/XorShiftRandom.h"

// 0 at birth, 1 at death.
inline float NormalizedAge(const ParticleStorage& particles, size_t i)
{
    const float start = particles.startLifetime[i];
    return start > 0.0f ? (start - particles.lifetime[i]) / start : 1.0f;
}

struct ConstantCurveEvaluator
{
    static constexpr bool kUsesRandom = false;
    explicit ConstantCurveEvaluator(const MinMaxCurve& curve) : value(curve.scalar) {}
    float operator()(float, float) const { return value; }
    float value;
};

struct TwoPolynomialEvaluator
{
    static constexpr bool kUsesRandom = true;
    explicit TwoPolynomialEvaluator(const MinMaxCurve& curve) : lower(curve.minPolynomial), upper(curve.maxPolynomial) {}
    float operator()(float t, float r) const { return MinMaxCurve::MixOptimized(lower.Evaluate(t), upper.Evaluate(t), r); }
    DualSegmentPolynomial lower, upper;
};

struct PolynomialEvaluator
{
    static constexpr bool kUsesRandom = false;
    explicit PolynomialEvaluator(const MinMaxCurve& curve) : upper(curve.maxPolynomial) {}
    float operator()(float t, float) const { return upper.Evaluate(t); }
    DualSegmentPolynomial upper;
};

struct GeneralCurveEvaluator
{
    static constexpr bool kUsesRandom = true;
    explicit GeneralCurveEvaluator(const MinMaxCurve& curve) : curve(curve) {}
    float operator()(float t, float r) const { return curve.Evaluate(t, r); }
    const MinMaxCurve& curve;
};

enum ParticleCurveLoop
{
    kConstantCurveLoop,
    kTwoPolynomialLoop,
    kPolynomialLoop,
    kGeneralCurveLoop
};

// The one loop that suits every curve given.
inline ParticleCurveLoop ChooseCurveLoop(std::initializer_list<const MinMaxCurve*> curves)
{
    bool constant = true, two = true, one = true;
    for (const MinMaxCurve* c : curves)
    {
        constant = constant && c->minMaxState == kMinMaxScalar;
        two = two && c->isOptimized && c->minMaxState == kMinMaxRandomBetweenCurves;
        one = one && c->isOptimized && c->minMaxState == kMinMaxCurve;
    }
    return constant ? kConstantCurveLoop : two ? kTwoPolynomialLoop : one ? kPolynomialLoop : kGeneralCurveLoop;
}

// Calls body with one evaluator of the chosen kind per curve.
template<class Body>
void WithCurveEvaluators(ParticleCurveLoop loop, const MinMaxCurve& curve, Body&& body)
{
    switch (loop)
    {
    case kConstantCurveLoop: body(ConstantCurveEvaluator(curve)); break;
    case kTwoPolynomialLoop: body(TwoPolynomialEvaluator(curve)); break;
    case kPolynomialLoop: body(PolynomialEvaluator(curve)); break;
    default: body(GeneralCurveEvaluator(curve)); break;
    }
}

template<class Body>
void WithCurveEvaluators(ParticleCurveLoop loop, const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z, Body&& body)
{
    switch (loop)
    {
    case kConstantCurveLoop: body(ConstantCurveEvaluator(x), ConstantCurveEvaluator(y), ConstantCurveEvaluator(z)); break;
    case kTwoPolynomialLoop: body(TwoPolynomialEvaluator(x), TwoPolynomialEvaluator(y), TwoPolynomialEvaluator(z)); break;
    case kPolynomialLoop: body(PolynomialEvaluator(x), PolynomialEvaluator(y), PolynomialEvaluator(z)); break;
    default: body(GeneralCurveEvaluator(x), GeneralCurveEvaluator(y), GeneralCurveEvaluator(z)); break;
    }
}

// The first three float draws of the generator seeded with the particle's seed plus offset.
struct ParticleRandom3
{
    ParticleRandom3(uint32_t seed, uint32_t offset)
    {
        XorShiftRandom random(seed + offset);
        r[0] = random.GetFloat();
        r[1] = random.GetFloat();
        r[2] = random.GetFloat();
    }
    float r[3];
};
