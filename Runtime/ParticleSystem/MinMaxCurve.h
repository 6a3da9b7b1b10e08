#pragma once
// An animatable particle number: a constant (mode 0), a curve (1), a random value between two
// curves (2) or between two constants (3), given a normalized time t and a random factor r, both
// 0 to 1. Curves that fit also get an optimized polynomial form (isOptimized).

#include <cstdint>
#include <utility>

#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/ParticleSystem/PolynomialCurve.h"
#include "Runtime/Serialize/TransferOptions.h"

enum MinMaxCurveState : int16_t
{
    kMinMaxScalar = 0,
    kMinMaxCurve = 1,
    kMinMaxRandomBetweenCurves = 2,
    kMinMaxRandomBetweenScalars = 3
};

class MinMaxCurve
{
public:
    // The constant 1: curves (0, 1)-(1, 1) and (0, 0)-(1, 0).
    MinMaxCurve();

    float Evaluate(float t, float r) const;
    // The optimized form's mix of the lower and upper polynomial values.
    static float MixOptimized(float lower, float upper, float r) { return (1.0f - r) * lower + r * upper; }
    // Both polynomials from the curves scaled by scalar; true only when both builds succeed.
    bool BuildPolynomials();
    // Rebuilds the optimized form after an edit (sets isOptimized).
    void Refresh() { isOptimized = BuildPolynomials(); }
    std::pair<float, float> FindMinMax() const;
    bool IsPolynomialCapable() const;
    std::pair<float, float> FindMinMaxIntegrated() const;
    std::pair<float, float> FindMinMaxDoubleIntegrated() const;
    void BuildSegmentedPair(SegmentedPolynomial& maxOut, SegmentedPolynomial& minOut) const;
    static void IntegrateDual(DualSegmentPolynomial pair[2]);
    static void DoubleIntegrateDual(DualSegmentPolynomial pair[2]);
    static void IntegrateSegmented(SegmentedPolynomial pair[2]);
    static void DoubleIntegrateSegmented(SegmentedPolynomial pair[2]);

    static const char* GetTypeString() { return "MinMaxCurve"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(scalar, "scalar");
        transfer.Transfer(maxCurve, "maxCurve");
        transfer.Transfer(minCurve, "minCurve");
        transfer.Transfer(minMaxState, "minMaxState", kAlignBytesFlag);
        if constexpr (TransferFunction::IsReading())
            Refresh();
    }

    DualSegmentPolynomial maxPolynomial;
    DualSegmentPolynomial minPolynomial;
    float scalar;
    int16_t minMaxState;
    bool isOptimized;
    AnimationCurve maxCurve;
    AnimationCurve minCurve;

private:
    bool UsesMinCurve() const { return minMaxState == kMinMaxRandomBetweenCurves || minMaxState == kMinMaxRandomBetweenScalars; }
    const AnimationCurve& SecondCurve() const { return UsesMinCurve() ? minCurve : maxCurve; }
};
