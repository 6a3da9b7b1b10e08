#pragma once
// A MinMaxCurve integrated from 0 once (a velocity curve into a displacement per unit lifetime) or
// twice (an acceleration into a displacement), for the analytic simulation and the bounds.

#include <utility>

#include "Runtime/ParticleSystem/MinMaxCurve.h"

class IntegratedCurve
{
public:
    // times is 1 or 2.
    IntegratedCurve(const MinMaxCurve& curve, int times);

    // The integral from 0 to the normalized age a, the two curves or constants mixed with r.
    float Evaluate(float a, float r) const;

private:
    float Evaluate(const DualSegmentPolynomial& p, float a) const { return m_Times == 1 ? p.EvaluateIntegrated(a) : p.EvaluateDoubleIntegrated(a); }
    float Evaluate(const SegmentedPolynomial& p, float a) const { return m_Times == 1 ? p.EvaluateIntegrated(a) : p.EvaluateDoubleIntegrated(a); }

    int m_Times;
    int16_t m_Mode;
    bool m_Dual;
    float m_Lower, m_Upper;
    DualSegmentPolynomial m_DualPair[2];
    SegmentedPolynomial m_SegmentedPair[2];
};

// (smallest, largest) of the once or twice integrated curve over ages 0 to 1, including 0.
std::pair<float, float> IntegratedRange(const MinMaxCurve& curve, int times);
