#pragma once
// Cubic-polynomial forms of keyframed curves for the particle code: the optimized two-segment form
// evaluated per particle without the curve machinery, and the piecewise form of up to eight
// segments that can be integrated once or twice and searched for its extremes. A segment's value
// at local time x is a x^3 + b x^2 + c x + d. Integration changes the coefficients in place; the
// Evaluate*Integrated functions read the changed form.

#include <utility>

class AnimationCurve;

struct Polynomial
{
    float a, b, c, d;
};

// Segment 0 covers [0, split] at x = t, segment 1 covers t > split at x = t - split.
struct DualSegmentPolynomial
{
    Polynomial segments[2] = {};
    float split = 1.0f;
    float splitIntegral = 0.0f;

    // False for curves of more than three keys, or of two or three keys not spanning 0 to 1.
    bool Build(const AnimationCurve& curve, float scale);
    float Evaluate(float t) const
    {
        const Polynomial& s = t <= split ? segments[0] : segments[1];
        const float x = t <= split ? t : t - split;
        return ((s.a * x + s.b) * x + s.c) * x + s.d;
    }
    void Integrate();
    void DoubleIntegrate();
    float EvaluateIntegrated(float t) const;
    float EvaluateDoubleIntegrated(float t) const;
    // (smallest, largest) over [0, 1] of the (double) integrated form, starting from (0, 0).
    std::pair<float, float> FindMinMaxIntegrated() const;
    std::pair<float, float> FindMinMaxDoubleIntegrated() const;
};

// Segment i covers (segmentEnd[i - 1], segmentEnd[i]] (segmentEnd[-1] = 0) at x = t - start.
struct SegmentedPolynomial
{
    static constexpr int kMaxSegments = 8;

    Polynomial segments[kMaxSegments] = {};
    float integrationCache[kMaxSegments] = {};
    float doubleIntegrationCache[kMaxSegments] = {};
    float segmentEnd[kMaxSegments] = {};
    int segmentCount = 0;

    // Never fails; the caller checks that the curve fits (SegmentsNeeded <= 8).
    void Build(const AnimationCurve& curve, float scale);
    static int SegmentsNeeded(const AnimationCurve& curve);
    void Integrate();
    void DoubleIntegrate();
    float EvaluateIntegrated(float t) const;
    float EvaluateDoubleIntegrated(float t) const;
    std::pair<float, float> FindMinMaxIntegrated() const;
    std::pair<float, float> FindMinMaxDoubleIntegrated() const;

private:
    float SegmentStart(int i) const { return i == 0 ? 0.0f : segmentEnd[i - 1]; }
    int FindSegment(float t) const;
    void BuildIntegrationCache();
};

// The real roots of a x^3 + b x^2 + c x + d = 0 into roots; returns how many slots were filled.
int SolveCubic(double a, double b, double c, double d, double roots[3]);

// (smallest, largest) of the curve's values over its keys, including the segments' extremes.
void AddCurveExtremes(const AnimationCurve& curve, float& smallest, float& largest);
