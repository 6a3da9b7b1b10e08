/*
 * Integrates a curve ahead of time, so that Evaluate has little left to do at each age. The
 * constructor keeps constants as factors for a closed formula, and integrates the polynomials of
 * curve modes in place, in either the dual or the segmented pair. Evaluate reads the result by the
 * same mode, dual flag and times, which are therefore kept as members.
 */
#include "Runtime/ParticleSystem/IntegratedCurve.h"

#include <algorithm>

namespace
{
float FirstKeyValue(const AnimationCurve& curve)
{
    return curve.GetKeyCount() > 0 ? curve.GetKey(0).value : 0.0f;
}

// The integral from 0 to a of the constant 1, once or twice.
float ConstantIntegral(float a, int times)
{
    // Integrated twice, 1 gives half the square: 0.125 at a = 0.5.
    return times == 1 ? a : a * a * 0.5f;
}
} // namespace

IntegratedCurve::IntegratedCurve(const MinMaxCurve& curve, int times)
    : m_Times(times), m_Mode(curve.minMaxState), m_Dual(curve.isOptimized), m_Lower(curve.scalar), m_Upper(curve.scalar)
{
    if (m_Mode == kMinMaxRandomBetweenScalars)
    {
        m_Lower = curve.scalar * FirstKeyValue(curve.minCurve);
        m_Upper = curve.scalar * FirstKeyValue(curve.maxCurve);
    }
    if (m_Mode != kMinMaxCurve && m_Mode != kMinMaxRandomBetweenCurves)
        return;
    if (m_Dual)
    {
        // Index 0 holds the upper curve and index 1 the lower; Evaluate relies on this order.
        m_DualPair[0] = curve.maxPolynomial;
        m_DualPair[1] = curve.minPolynomial;
        if (times == 1)
            MinMaxCurve::IntegrateDual(m_DualPair);
        else
            MinMaxCurve::DoubleIntegrateDual(m_DualPair);
        return;
    }
    curve.BuildSegmentedPair(m_SegmentedPair[0], m_SegmentedPair[1]);
    if (times == 1)
        MinMaxCurve::IntegrateSegmented(m_SegmentedPair);
    else
        MinMaxCurve::DoubleIntegrateSegmented(m_SegmentedPair);
}

float IntegratedCurve::Evaluate(float a, float r) const
{
    switch (m_Mode)
    {
    case kMinMaxCurve:
        return m_Dual ? Evaluate(m_DualPair[0], a) : Evaluate(m_SegmentedPair[0], a);
    case kMinMaxRandomBetweenCurves:
    {
        const float upper = m_Dual ? Evaluate(m_DualPair[0], a) : Evaluate(m_SegmentedPair[0], a);
        const float lower = m_Dual ? Evaluate(m_DualPair[1], a) : Evaluate(m_SegmentedPair[1], a);
        return lower * (1.0f - r) + upper * r;
    }
    case kMinMaxRandomBetweenScalars:
        return (m_Lower * (1.0f - r) + m_Upper * r) * ConstantIntegral(a, m_Times);
    default:
        return m_Upper * ConstantIntegral(a, m_Times);
    }
}

std::pair<float, float> IntegratedRange(const MinMaxCurve& curve, int times)
{
    if (curve.minMaxState == kMinMaxCurve || curve.minMaxState == kMinMaxRandomBetweenCurves)
        return times == 1 ? curve.FindMinMaxIntegrated() : curve.FindMinMaxDoubleIntegrated();
    const IntegratedCurve integrated(curve, times);
    // The integral of a constant moves one way with age and is linear in r, so age 1 at both ends
    // of r, with the 0 of age 0, bounds it. Constants -2 and 3 integrated twice give -1 and 1.5.
    const float a = integrated.Evaluate(1.0f, 0.0f), b = integrated.Evaluate(1.0f, 1.0f);
    return std::make_pair(std::min({ 0.0f, a, b }), std::max({ 0.0f, a, b }));
}
