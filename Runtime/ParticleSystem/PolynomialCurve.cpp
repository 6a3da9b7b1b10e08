#include "Runtime/ParticleSystem/PolynomialCurve.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Math/AnimationCurve.h"

namespace
{
constexpr float kKeyTimeTolerance = 0.0001f;
constexpr float kSmall = 0.00001f;

Polynomial CurveSegment(const AnimationCurve& curve, int left)
{
    AnimationCurve::Cache cache;
    curve.ComputeSegment(cache, left, left + 1, 0.0f);
    return Polynomial{ cache.a, cache.b, cache.c, cache.d };
}

void Scale(Polynomial& p, float scale)
{
    p.a *= scale;
    p.b *= scale;
    p.c *= scale;
    p.d *= scale;
}

void IntegrateCoefficients(Polynomial& p)
{
    p.a /= 4.0f;
    p.b /= 3.0f;
    p.c /= 2.0f;
}

void DoubleIntegrateCoefficients(Polynomial& p)
{
    p.a /= 20.0f;
    p.b /= 12.0f;
    p.c /= 6.0f;
    p.d /= 2.0f;
}

// The integral of the unchanged segment over [0, length].
float SegmentIntegral(const Polynomial& p, float length)
{
    return length * (p.d + length * (p.c / 2.0f + length * (p.b / 3.0f + p.a * length / 4.0f)));
}

float Horner(const Polynomial& p, float x)
{
    return p.d + x * (p.c + x * (p.b + x * p.a));
}

void Include(std::pair<float, float>& range, float value)
{
    range.first = std::min(range.first, value);
    range.second = std::max(range.second, value);
}

// Adds the integrated value at each root of the segment's original cubic inside [start, end),
// then the value at end.
template<class Evaluate>
void AddIntegratedExtremes(const Polynomial& integrated, float start, float end, Evaluate evaluate, std::pair<float, float>& range)
{
    double roots[3];
    const int count = SolveCubic(4.0 * integrated.a, 3.0 * integrated.b, 2.0 * integrated.c, integrated.d, roots);
    for (int i = 0; i < count; ++i)
    {
        const float t = start + static_cast<float>(roots[i]);
        if (start <= t && t < end)
            Include(range, evaluate(t));
    }
    Include(range, evaluate(end));
}

template<class Evaluate>
std::pair<float, float> SampleDoubleIntegrated(Evaluate evaluate)
{
    std::pair<float, float> range(0.0f, 0.0f);
    float t = 0.05f;
    for (int i = 0; i < 20; ++i, t += 0.05f)
        Include(range, evaluate(t));
    return range;
}
} // namespace

bool DualSegmentPolynomial::Build(const AnimationCurve& curve, float scale)
{
    const int keyCount = curve.GetKeyCount();
    if (keyCount > 3)
        return false;
    if (keyCount >= 2 && (std::fabs(curve.GetKey(0).time) > kKeyTimeTolerance || std::fabs(curve.GetKey(keyCount - 1).time - 1.0f) > kKeyTimeTolerance))
        return false;
    *this = DualSegmentPolynomial();
    if (keyCount == 0)
        return true;
    if (keyCount == 1)
    {
        segments[0].d = segments[1].d = scale * curve.GetKey(0).value;
        return true;
    }
    segments[0] = CurveSegment(curve, 0);
    segments[1] = keyCount == 3 ? CurveSegment(curve, 1) : segments[0];
    Scale(segments[0], scale);
    Scale(segments[1], scale);
    split = keyCount == 3 ? curve.GetKey(1).time : 1.0f;
    return true;
}

void DualSegmentPolynomial::Integrate()
{
    IntegrateCoefficients(segments[0]);
    IntegrateCoefficients(segments[1]);
}

void DualSegmentPolynomial::DoubleIntegrate()
{
    splitIntegral = SegmentIntegral(segments[0], split);
    DoubleIntegrateCoefficients(segments[0]);
    DoubleIntegrateCoefficients(segments[1]);
}

float DualSegmentPolynomial::EvaluateIntegrated(float t) const
{
    const float u = std::min(t, split);
    const float w = std::max(0.0f, t - split);
    return u * Horner(segments[0], u) + w * Horner(segments[1], w);
}

float DualSegmentPolynomial::EvaluateDoubleIntegrated(float t) const
{
    const float u = std::min(t, split);
    const float w = std::max(0.0f, t - split);
    return u * u * Horner(segments[0], u) + w * w * Horner(segments[1], w) + splitIntegral * w;
}

std::pair<float, float> DualSegmentPolynomial::FindMinMaxIntegrated() const
{
    std::pair<float, float> range(0.0f, 0.0f);
    auto evaluate = [this](float t) { return EvaluateIntegrated(t); };
    AddIntegratedExtremes(segments[0], 0.0f, split, evaluate, range);
    AddIntegratedExtremes(segments[1], split, 1.0f, evaluate, range);
    return range;
}

std::pair<float, float> DualSegmentPolynomial::FindMinMaxDoubleIntegrated() const
{
    return SampleDoubleIntegrated([this](float t) { return EvaluateDoubleIntegrated(t); });
}

int SegmentedPolynomial::SegmentsNeeded(const AnimationCurve& curve)
{
    const int keyCount = curve.GetKeyCount();
    if (keyCount == 0)
        return 1;
    int needed = keyCount - 1;
    if (curve.GetKey(0).time != 0.0f)
        ++needed;
    if (curve.GetKey(keyCount - 1).time != 1.0f)
        ++needed;
    return std::max(needed, 1);
}

void SegmentedPolynomial::Build(const AnimationCurve& curve, float scale)
{
    *this = SegmentedPolynomial();
    segmentCount = 1;
    segmentEnd[0] = 1.01f;
    const int keyCount = curve.GetKeyCount();
    if (keyCount == 0)
        return;
    if (keyCount == 1)
    {
        segments[0].d = scale * curve.GetKey(0).value;
        return;
    }
    int n = 0;
    if (curve.GetKey(0).time != 0.0f)
    {
        segments[n].d = curve.GetKey(0).value;
        segmentEnd[n++] = curve.GetKey(0).time;
    }
    for (int i = 0; i + 1 < keyCount && n < kMaxSegments; ++i)
    {
        segments[n] = CurveSegment(curve, i);
        segmentEnd[n++] = curve.GetKey(i + 1).time;
    }
    if (curve.GetKey(keyCount - 1).time != 1.0f && n < kMaxSegments)
    {
        segments[n] = Polynomial{ 0.0f, 0.0f, 0.0f, curve.GetKey(keyCount - 1).value };
        segmentEnd[n++] = 1.0f;
    }
    segmentEnd[n - 1] = 1.01f;
    segmentCount = n;
    for (int i = 0; i < n; ++i)
        Scale(segments[i], scale);
}

void SegmentedPolynomial::BuildIntegrationCache()
{
    integrationCache[0] = 0.0f;
    for (int i = 1; i < segmentCount; ++i)
        integrationCache[i] = integrationCache[i - 1] + SegmentIntegral(segments[i - 1], segmentEnd[i - 1] - SegmentStart(i - 1));
}

void SegmentedPolynomial::Integrate()
{
    BuildIntegrationCache();
    for (int i = 0; i < segmentCount; ++i)
        IntegrateCoefficients(segments[i]);
}

void SegmentedPolynomial::DoubleIntegrate()
{
    BuildIntegrationCache();
    for (int i = 0; i < segmentCount; ++i)
        DoubleIntegrateCoefficients(segments[i]);
    float sum = 0.0f;
    for (int i = 0; i < segmentCount; ++i)
    {
        doubleIntegrationCache[i] = sum;
        const float length = std::max(0.0f, segmentEnd[i] - SegmentStart(i));
        sum += length * length * Horner(segments[i], length) + integrationCache[i] * length;
    }
}

int SegmentedPolynomial::FindSegment(float t) const
{
    for (int i = 0; i < segmentCount; ++i)
        if (t <= segmentEnd[i])
            return i;
    return -1;
}

float SegmentedPolynomial::EvaluateIntegrated(float t) const
{
    const int i = FindSegment(t);
    if (i < 0)
        return 1.0f;
    const float x = t - SegmentStart(i);
    return integrationCache[i] + x * Horner(segments[i], x);
}

float SegmentedPolynomial::EvaluateDoubleIntegrated(float t) const
{
    const int i = FindSegment(t);
    if (i < 0)
        return 1.0f;
    const float x = t - SegmentStart(i);
    return doubleIntegrationCache[i] + integrationCache[i] * x + x * x * Horner(segments[i], x);
}

std::pair<float, float> SegmentedPolynomial::FindMinMaxIntegrated() const
{
    std::pair<float, float> range(0.0f, 0.0f);
    auto evaluate = [this](float t) { return EvaluateIntegrated(t); };
    for (int i = 0; i < segmentCount; ++i)
        AddIntegratedExtremes(segments[i], SegmentStart(i), segmentEnd[i], evaluate, range);
    return range;
}

std::pair<float, float> SegmentedPolynomial::FindMinMaxDoubleIntegrated() const
{
    return SampleDoubleIntegrated([this](float t) { return EvaluateDoubleIntegrated(t); });
}

int SolveCubic(double a, double b, double c, double d, double roots[3])
{
    if (std::fabs(a) >= static_cast<double>(0.0001f))
    {
        const double f = b / a / 3.0;
        const double e = c / a;
        const double g = e / 3.0 - f * f;
        const double h = f * f * f - e * f / 2.0 + (d / a) / 2.0;
        const double D = g * g * g + h * h;
        double root;
        if (D >= 0.0)
        {
            const double s = std::sqrt(D) - h;
            const double k = std::copysign(std::pow(std::fabs(s), 1.0 / 3.0), s);
            root = -f - g / k + k;
        }
        else
        {
            const double m = std::sqrt(-g * g * g);
            const double phi = std::acos(-h / m);
            const double k = std::pow(m, 1.0 / 3.0);
            root = (k - g / k) * std::cos(phi / 3.0) - f;
        }
        roots[0] = root;
        const float fa = static_cast<float>(a);
        const float fr = static_cast<float>(root);
        const float p = fa * fr + static_cast<float>(b);
        const float q = static_cast<float>(b) * fr + static_cast<float>(c) + fa * fr * fr;
        if (std::fabs(fa) < kSmall)
        {
            if (std::fabs(p) > kSmall)
            {
                roots[1] = -q / p;
                return 2;
            }
            return 1;
        }
        const float disc = p * p - 4.0f * fa * q;
        if (disc < 0.0f)
            return 1;
        roots[1] = (std::sqrt(disc) - p) * 0.5f / fa;
        roots[2] = (-p - std::sqrt(disc)) * 0.5f / fa;
        return 3;
    }
    if (std::fabs(b) < kSmall)
    {
        if (std::fabs(c) > kSmall)
        {
            roots[0] = -d / c;
            return 1;
        }
        return 0;
    }
    const double disc = c * c - 4.0 * b * d;
    if (disc < 0.0)
        return 0;
    roots[0] = (std::sqrt(disc) - c) * 0.5 / b;
    roots[1] = (-c - std::sqrt(disc)) * 0.5 / b;
    return 2;
}

void AddCurveExtremes(const AnimationCurve& curve, float& smallest, float& largest)
{
    const int keyCount = curve.GetKeyCount();
    if (keyCount == 0)
        return;
    auto include = [&](float value) {
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    };
    include(curve.GetKey(0).value);
    for (int i = 0; i + 1 < keyCount; ++i)
    {
        const Polynomial p = CurveSegment(curve, i);
        const float startTime = curve.GetKey(i).time;
        const float endTime = curve.GetKey(i + 1).time;
        const float length = endTime - startTime;
        const float qa = 3.0f * p.a, qb = 2.0f * p.b;
        float roots[2];
        int count = 0;
        if (std::fabs(qa) < kSmall)
        {
            if (std::fabs(qb) > kSmall)
                roots[count++] = -p.c / qb;
        }
        else
        {
            const float disc = qb * qb - 4.0f * qa * p.c;
            if (disc >= 0.0f)
            {
                roots[count++] = (std::sqrt(disc) - qb) * 0.5f / qa;
                roots[count++] = (-std::sqrt(disc) - qb) * 0.5f / qa;
            }
        }
        for (int r = 0; r < count; ++r)
            if (roots[r] >= 0.0f && startTime + roots[r] < endTime)
                include(((p.a * roots[r] + p.b) * roots[r] + p.c) * roots[r] + p.d);
        include(((p.a * length + p.b) * length + p.c) * length + p.d);
    }
}
