/*
 * Evaluates a number that can be constant, follow curves or vary at random, and finds the ranges
 * of it and of its integrals. Refresh builds both polynomials from the key curves with scalar
 * already multiplied in, and Evaluate uses them in the curve modes when both builds succeeded.
 * Scalar, mode and keys all feed those polynomials, so an edit to one of them needs Refresh before
 * the next Evaluate in a curve mode. The integrated ranges leave the evaluation form alone.
 */
#include "Runtime/ParticleSystem/MinMaxCurve.h"

#include <algorithm>
#include <limits>

namespace
{
// Two keys with zero slopes give one flat segment from 0 to 1, and clamping holds the value
// outside it.
void InitialiseConstantCurve(AnimationCurve& curve, float value)
{
    const Keyframe keys[2] = { Keyframe(0.0f, value, 0.0f, 0.0f), Keyframe(1.0f, value, 0.0f, 0.0f) };
    curve.AssignKeys(keys, 2);
    curve.SetStoredWrapModes(kClamp, kClamp);
}

float FirstKeyValue(const AnimationCurve& curve)
{
    return curve.GetKeyCount() > 0 ? curve.GetKey(0).value : 0.0f;
}

std::pair<float, float> Union(std::pair<float, float> a, std::pair<float, float> b)
{
    return std::make_pair(std::min(a.first, b.first), std::max(a.second, b.second));
}
} // namespace

MinMaxCurve::MinMaxCurve() : scalar(1.0f), minMaxState(kMinMaxScalar), isOptimized(false)
{
    InitialiseConstantCurve(maxCurve, 1.0f);
    InitialiseConstantCurve(minCurve, 0.0f);
    Refresh();
}

float MinMaxCurve::Evaluate(float t, float r) const
{
    switch (minMaxState)
    {
    case kMinMaxRandomBetweenScalars:
        // The constants live in the curves' first keys and r weights the upper one. With scalar 2,
        // first keys 1 and 3 and r 0.25 the result is 0.75 x 2 + 0.25 x 6 = 3.
        return (1.0f - r) * (scalar * FirstKeyValue(minCurve)) + r * (scalar * FirstKeyValue(maxCurve));
    case kMinMaxCurve:
    case kMinMaxRandomBetweenCurves:
        // In mode 1 both polynomials hold the same curve, so r has no effect.
        if (isOptimized)
            return minMaxState == kMinMaxCurve ? maxPolynomial.Evaluate(t) : MixOptimized(minPolynomial.Evaluate(t), maxPolynomial.Evaluate(t), r);
        {
            // The raw curves don't include scalar, unlike the polynomials, so it is applied here.
            const float v = scalar * maxCurve.EvaluateUncached(t);
            if (minMaxState == kMinMaxRandomBetweenCurves)
                return r * v + (1.0f - r) * scalar * minCurve.EvaluateUncached(t);
            return v;
        }
    default:
        return scalar;
    }
}

bool MinMaxCurve::BuildPolynomials()
{
    // Both builds run before their results are combined, so a failed first build doesn't keep the
    // second from being attempted.
    const bool builtMax = maxPolynomial.Build(maxCurve, scalar);
    const bool builtMin = minPolynomial.Build(SecondCurve(), scalar);
    return builtMax && builtMin;
}

std::pair<float, float> MinMaxCurve::FindMinMax() const
{
    float smallest = std::numeric_limits<float>::infinity();
    float largest = -std::numeric_limits<float>::infinity();
    AddCurveExtremes(maxCurve, smallest, largest);
    if (UsesMinCurve())
        AddCurveExtremes(minCurve, smallest, largest);
    return std::make_pair(smallest * scalar, largest * scalar);
}

bool MinMaxCurve::IsPolynomialCapable() const
{
    if (SegmentedPolynomial::SegmentsNeeded(maxCurve) > SegmentedPolynomial::kMaxSegments)
        return false;
    return !UsesMinCurve() || SegmentedPolynomial::SegmentsNeeded(minCurve) <= SegmentedPolynomial::kMaxSegments;
}

void MinMaxCurve::BuildSegmentedPair(SegmentedPolynomial& maxOut, SegmentedPolynomial& minOut) const
{
    maxOut.Build(maxCurve, scalar);
    minOut.Build(SecondCurve(), scalar);
}

void MinMaxCurve::IntegrateDual(DualSegmentPolynomial pair[2])
{
    pair[0].Integrate();
    pair[1].Integrate();
}

void MinMaxCurve::DoubleIntegrateDual(DualSegmentPolynomial pair[2])
{
    pair[0].DoubleIntegrate();
    pair[1].DoubleIntegrate();
}

void MinMaxCurve::IntegrateSegmented(SegmentedPolynomial pair[2])
{
    pair[0].Integrate();
    pair[1].Integrate();
}

void MinMaxCurve::DoubleIntegrateSegmented(SegmentedPolynomial pair[2])
{
    pair[0].DoubleIntegrate();
    pair[1].DoubleIntegrate();
}

std::pair<float, float> MinMaxCurve::FindMinMaxIntegrated() const
{
    if (isOptimized)
    {
        // Integration rewrites the polynomials in place, so it is done on copies; Evaluate still
        // needs the originals.
        DualSegmentPolynomial pair[2] = { maxPolynomial, minPolynomial };
        IntegrateDual(pair);
        return Union(pair[0].FindMinMaxIntegrated(), pair[1].FindMinMaxIntegrated());
    }
    // Without the optimized form, the curves are built into temporary segmented polynomials on
    // each call; IsPolynomialCapable tells whether they fit.
    SegmentedPolynomial pair[2];
    BuildSegmentedPair(pair[0], pair[1]);
    IntegrateSegmented(pair);
    return Union(pair[0].FindMinMaxIntegrated(), pair[1].FindMinMaxIntegrated());
}

std::pair<float, float> MinMaxCurve::FindMinMaxDoubleIntegrated() const
{
    if (isOptimized)
    {
        DualSegmentPolynomial pair[2] = { maxPolynomial, minPolynomial };
        DoubleIntegrateDual(pair);
        return Union(pair[0].FindMinMaxDoubleIntegrated(), pair[1].FindMinMaxDoubleIntegrated());
    }
    SegmentedPolynomial pair[2];
    BuildSegmentedPair(pair[0], pair[1]);
    DoubleIntegrateSegmented(pair);
    return Union(pair[0].FindMinMaxDoubleIntegrated(), pair[1].FindMinMaxDoubleIntegrated());
}
