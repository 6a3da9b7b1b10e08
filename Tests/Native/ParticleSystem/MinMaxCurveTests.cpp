/*
 * Checks curve evaluation against hand-computed numbers, against the curve's own EvaluateUncached
 * and against numeric integration, and sends a curve and a gradient through a transfer round trip.
 * Where a test changes the mode, keys or scalar of a MinMaxCurve, it calls Refresh before
 * evaluating, which brings isOptimized and the polynomials up to date. The polynomial types are
 * also built directly with a scale factor and then integrated in place. Random curves come from
 * fixed seeds, so a failing trial can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "Runtime/ParticleSystem/MinMaxCurve.h"
#include "Runtime/ParticleSystem/MinMaxGradient.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"

namespace
{
void SetKeys(AnimationCurve& curve, std::initializer_list<Keyframe> keys)
{
    std::vector<Keyframe> list(keys);
    curve.AssignKeys(list.data(), list.size());
}

// Random keys at 0, optionally inside, and at 1, with random values and slopes.
void RandomCurve(AnimationCurve& curve, std::mt19937& random, int keyCount, float firstTime = 0.0f, float lastTime = 1.0f)
{
    std::uniform_real_distribution<float> value(-3.0f, 3.0f);
    std::vector<Keyframe> keys;
    for (int i = 0; i < keyCount; ++i)
    {
        // A single key would divide by keyCount - 1 = 0, so it is placed at firstTime. Otherwise
        // the keys are evenly spaced with both ends included: three keys from 0.15 to 0.85 fall at
        // 0.15, 0.5 and 0.85.
        const float t = keyCount == 1 ? firstTime : firstTime + (lastTime - firstTime) * static_cast<float>(i) / static_cast<float>(keyCount - 1);
        keys.push_back(Keyframe(t, value(random), value(random), value(random)));
    }
    curve.AssignKeys(keys.data(), keys.size());
}

// Simpson's rule of f over [0, t].
template<class F> double Integrate(F f, double t, int n = 2000)
{
    // n must be even, since Simpson's rule works on pairs of intervals. With n = 4 the samples
    // weigh 1, 4, 2, 4, 1. For t = 0 the step is 0 and so is the result, which the nested double
    // integral below relies on.
    const double h = t / n;
    double sum = f(0.0) + f(t);
    for (int i = 1; i < n; ++i)
        sum += f(i * h) * (i % 2 ? 4.0 : 2.0);
    return sum * h / 3.0;
}
} // namespace

TEST(MinMaxCurve, ModesEvaluate)
{
    MinMaxCurve curve;
    for (float t : { 0.0f, 0.3f, 1.0f })
        for (float r : { 0.0f, 0.7f, 1.0f })
            EXPECT_FLOAT_EQ(1.0f, curve.Evaluate(t, r));
    curve.minMaxState = kMinMaxCurve;
    curve.Refresh();
    EXPECT_FLOAT_EQ(1.0f, curve.Evaluate(0.4f, 0.2f));

    curve.minMaxState = kMinMaxRandomBetweenScalars;
    // The random value picks between the two: 0 gives the min curve, 1 the max curve. The min
    // curve holds the larger number here, so sorting the pair would fail the test.
    SetKeys(curve.maxCurve, { Keyframe(0.0f, 2.0f, 0.0f, 0.0f) });
    SetKeys(curve.minCurve, { Keyframe(0.0f, 6.0f, 0.0f, 0.0f) });
    curve.Refresh();
    EXPECT_FLOAT_EQ(6.0f, curve.Evaluate(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(2.0f, curve.Evaluate(0.5f, 1.0f));

    // Between two curves: a ramp 0..2 and the constant 0, scaled by 3.
    curve.minMaxState = kMinMaxRandomBetweenCurves;
    curve.scalar = 3.0f;
    SetKeys(curve.maxCurve, { Keyframe(0.0f, 0.0f, 2.0f, 2.0f), Keyframe(1.0f, 2.0f, 2.0f, 2.0f) });
    SetKeys(curve.minCurve, { Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Keyframe(1.0f, 0.0f, 0.0f, 0.0f) });
    curve.Refresh();
    EXPECT_NEAR(3.0f * 1.0f * 0.25f, curve.Evaluate(0.5f, 0.25f), 1e-6f);
}

TEST(MinMaxCurve, OnlyShortCurvesSpanningTheUnitRangeAreOptimized)
{
    MinMaxCurve curve;
    curve.minMaxState = kMinMaxCurve;
    SetKeys(curve.maxCurve, { Keyframe(0.0f, 0.0f, 1.0f, 1.0f), Keyframe(0.5f, 2.0f, 0.0f, 0.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f) });
    curve.Refresh();
    EXPECT_TRUE(curve.isOptimized);
    EXPECT_FLOAT_EQ(0.5f, curve.maxPolynomial.split);

    // Four keys make three segments, one more than the split form holds, so Evaluate has to fall
    // back and still agree with the curve.
    SetKeys(curve.maxCurve, { Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Keyframe(0.3f, 1.0f, 0.0f, 0.0f), Keyframe(0.6f, 1.0f, 0.0f, 0.0f), Keyframe(1.0f, 0.0f, 0.0f, 0.0f) });
    curve.Refresh();
    EXPECT_FALSE(curve.isOptimized);
    EXPECT_NEAR(curve.maxCurve.EvaluateUncached(0.45f), curve.Evaluate(0.45f, 0.3f), 1e-6f);

    // Two keys are few enough, but the first lies at 0.1. The sample at 0.05 is taken in the gap
    // before it.
    SetKeys(curve.maxCurve, { Keyframe(0.1f, 0.0f, 0.0f, 0.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f) });
    curve.Refresh();
    EXPECT_FALSE(curve.isOptimized);
    EXPECT_NEAR(curve.maxCurve.EvaluateUncached(0.05f), curve.Evaluate(0.05f, 0.0f), 1e-6f);
}

TEST(MinMaxCurve, OptimizedEvaluationMatchesTheCurve)
{
    std::mt19937 random(7);
    for (int trial = 0; trial < 200; ++trial)
    {
        MinMaxCurve curve;
        curve.minMaxState = kMinMaxCurve;
        RandomCurve(curve.maxCurve, random, 1 + trial % 3);
        curve.Refresh();
        ASSERT_TRUE(curve.isOptimized);
        // 0.0625 is a power of two, so the sum is exact and the loop reaches 1.0 itself: 17
        // samples, among them 0.5, where the middle of three keys lies.
        for (float t = 0.0f; t <= 1.0f; t += 0.0625f)
            ASSERT_NEAR(curve.maxCurve.EvaluateUncached(t), curve.Evaluate(t, 0.5f), 1e-5f) << "trial " << trial << " t " << t;
    }
}

TEST(SegmentedPolynomial, SegmentsCoverTheKeysAndTheGapsAtTheEnds)
{
    AnimationCurve curve;
    SetKeys(curve, { Keyframe(0.2f, 1.0f, 0.0f, 0.0f), Keyframe(0.8f, 3.0f, 0.0f, 0.0f) });
    SegmentedPolynomial polynomial;
    // Two keys inside the range need three segments: a constant one up to 0.2, the span between
    // the keys, and a constant one from 0.8. The factor 2 turns the key values 1 and 3 into the 2
    // and 6 expected below.
    polynomial.Build(curve, 2.0f);
    ASSERT_EQ(3, polynomial.segmentCount);
    EXPECT_FLOAT_EQ(0.2f, polynomial.segmentEnd[0]);
    EXPECT_FLOAT_EQ(0.8f, polynomial.segmentEnd[1]);
    EXPECT_FLOAT_EQ(1.01f, polynomial.segmentEnd[2]);
    EXPECT_FLOAT_EQ(2.0f, polynomial.segments[0].d);
    EXPECT_FLOAT_EQ(6.0f, polynomial.segments[2].d);

    std::vector<Keyframe> keys;
    for (int i = 0; i < 8; ++i)
        keys.push_back(Keyframe(0.1f + 0.8f * static_cast<float>(i) / 7.0f, 1.0f, 0.0f, 0.0f));
    MinMaxCurve eightKeys;
    eightKeys.minMaxState = kMinMaxCurve;
    eightKeys.maxCurve.AssignKeys(keys.data(), keys.size());
    // Eight keys from 0.1 to 0.9 have seven spans, and the gaps before and after them bring it to
    // nine, which is too many. Dropping the last key leaves six spans and two gaps, and eight
    // segments are accepted.
    EXPECT_EQ(9, SegmentedPolynomial::SegmentsNeeded(eightKeys.maxCurve));
    EXPECT_FALSE(eightKeys.IsPolynomialCapable());
    keys.pop_back();
    eightKeys.maxCurve.AssignKeys(keys.data(), keys.size());
    EXPECT_TRUE(eightKeys.IsPolynomialCapable());
}

TEST(SolveCubic, Roots)
{
    struct Case
    {
        // Coefficients from the highest power down: 1, -6, 11, -6 stands for (x - 1)(x - 2)(x -
        // 3). Leading zeros lower the degree, so quadratic, linear and constant cases go through
        // the same call; 0 = 5 has no root.
        double a, b, c, d;
        int count;
        std::vector<double> roots;
    };
    const Case cases[] = {
        { 0, 0, 0, 5, 0, {} },
        { 0, 1, 0, -4, 2, { 2, -2 } },
        { 0, 0, 2, -3, 1, { 1.5 } },
        { 0, 1, 0, 4, 0, {} },
        { 1, -6, 11, -6, 3, { 1, 2, 3 } },  // three real roots
        { 1, 0, 0, -8, 1, { 2 } },          // one real root, the quadratic rest has none
    };
    for (const Case& c : cases)
    {
        double roots[3] = {};
        ASSERT_EQ(c.count, SolveCubic(c.a, c.b, c.c, c.d, roots)) << c.a << " " << c.b << " " << c.c << " " << c.d;
        std::vector<double> found(roots, roots + c.count);
        // Both lists are sorted, so the order in which the roots are returned does not matter.
        std::sort(found.begin(), found.end());
        std::vector<double> expected = c.roots;
        std::sort(expected.begin(), expected.end());
        for (int i = 0; i < c.count; ++i)
            EXPECT_NEAR(expected[i], found[i], 1e-3);
    }
}

TEST(Polynomials, IntegralsMatchNumericIntegration)
{
    std::mt19937 random(11);
    for (int trial = 0; trial < 60; ++trial)
    {
        AnimationCurve curve;
        RandomCurve(curve, random, 2 + trial % 2);
        DualSegmentPolynomial once, twice;
        ASSERT_TRUE(once.Build(curve, 1.5f));
        // Copied before integrating, because Integrate and DoubleIntegrate each turn the object
        // itself into its integral form.
        twice = once;
        once.Integrate();
        twice.DoubleIntegrate();

        // Keys not at the ends exercise the constant segments of the piecewise form.
        AnimationCurve inner;
        // Two to six keys: at most five spans plus the two end gaps, so seven segments, within the
        // eight accepted above.
        RandomCurve(inner, random, 2 + trial % 5, 0.15f, 0.85f);
        SegmentedPolynomial segmentedOnce, segmentedTwice;
        segmentedOnce.Build(inner, 1.5f);
        segmentedTwice = segmentedOnce;
        segmentedOnce.Integrate();
        segmentedTwice.DoubleIntegrate();

        auto value = [&curve](double t) { return 1.5 * curve.EvaluateUncached(static_cast<float>(t)); };
        auto innerValue = [&inner](double t) { return 1.5 * inner.EvaluateUncached(static_cast<float>(t)); };
        for (double t : { 0.1, 0.37, 0.5, 0.81, 1.0 })
        {
            EXPECT_NEAR(Integrate(value, t), once.EvaluateIntegrated(static_cast<float>(t)), 2e-3) << trial;
            EXPECT_NEAR(Integrate(innerValue, t), segmentedOnce.EvaluateIntegrated(static_cast<float>(t)), 2e-3) << trial;
            // Wraps a function into its running integral, so that integrating the wrapper gives
            // the double integral. Both levels use 200 steps: 201 x 201 = 40401 curve evaluations
            // per check instead of about four million with the default.
            auto integralOf = [](auto f) { return [f](double s) { return Integrate(f, s, 200); }; };
            EXPECT_NEAR(Integrate(integralOf(value), t, 200), twice.EvaluateDoubleIntegrated(static_cast<float>(t)), 2e-3) << trial;
            EXPECT_NEAR(Integrate(integralOf(innerValue), t, 200), segmentedTwice.EvaluateDoubleIntegrated(static_cast<float>(t)), 2e-3) << trial;
        }
    }
}

TEST(MinMaxCurve, RangesOfValuesAndIntegrals)
{
    MinMaxCurve constant;
    constant.scalar = 2.0f;
    constant.minMaxState = kMinMaxCurve;
    constant.Refresh();
    // The value is 2 throughout, so the integral is 2t, from 0 to 2, and the double integral is
    // t^2, from 0 to 1.
    std::pair<float, float> range = constant.FindMinMaxIntegrated();
    EXPECT_FLOAT_EQ(0.0f, range.first);
    EXPECT_NEAR(2.0f, range.second, 1e-5f);
    range = constant.FindMinMaxDoubleIntegrated();
    EXPECT_FLOAT_EQ(0.0f, range.first);
    EXPECT_NEAR(1.0f, range.second, 1e-5f);

    // A hump -4t^2 + 4t peaks at 1 inside its segment; the integral of t -> -(hump) falls below 0.
    MinMaxCurve hump;
    hump.minMaxState = kMinMaxCurve;
    SetKeys(hump.maxCurve, { Keyframe(0.0f, 0.0f, 4.0f, 4.0f), Keyframe(1.0f, 0.0f, -4.0f, -4.0f) });
    hump.Refresh();
    range = hump.FindMinMax();
    EXPECT_NEAR(0.0f, range.first, 1e-6f);
    EXPECT_NEAR(1.0f, range.second, 1e-5f);
    hump.scalar = -1.0f;
    hump.Refresh();
    range = hump.FindMinMaxIntegrated();
    // The integral of 4t - 4t^2 over [0, 1] is 2 - 4/3 = 2/3, negated by the scalar; the largest
    // value is the 0 at the start.
    EXPECT_NEAR(-2.0f / 3.0f, range.first, 1e-4f);
    EXPECT_FLOAT_EQ(0.0f, range.second);
    // The piecewise path (a curve that cannot be optimized) gives the same range.
    SetKeys(hump.maxCurve, { Keyframe(0.0f, 0.0f, 4.0f, 4.0f), Keyframe(0.25f, 0.75f, 2.0f, 2.0f), Keyframe(0.5f, 1.0f, 0.0f, 0.0f),
                             Keyframe(1.0f, 0.0f, -4.0f, -4.0f) });
    // The added keys lie on the same parabola, 0.75 with slope 2 at 0.25 and 1 with slope 0 at
    // 0.5, so the function stays the same and only the number of keys changes.
    hump.Refresh();
    ASSERT_FALSE(hump.isOptimized);
    range = hump.FindMinMaxIntegrated();
    EXPECT_NEAR(-2.0f / 3.0f, range.first, 1e-4f);
}

TEST(MinMaxCurve, RoundTripsThroughTheTransfers)
{
    MinMaxCurve source;
    source.scalar = 4.0f;
    source.minMaxState = kMinMaxRandomBetweenCurves;
    SetKeys(source.maxCurve, { Keyframe(0.0f, 1.0f, 0.0f, 2.0f), Keyframe(0.4f, 3.0f, 1.0f, -1.0f), Keyframe(1.0f, 0.5f, 0.0f, 0.0f) });
    SetKeys(source.minCurve, { Keyframe(0.0f, -1.0f, 0.0f, 0.0f), Keyframe(1.0f, 0.0f, 0.0f, 0.0f) });
    source.Refresh();
    MinMaxCurve target;
    TransferRoundTrip(source, target);
    EXPECT_EQ(source.minMaxState, target.minMaxState);
    EXPECT_EQ(3, target.maxCurve.GetKeyCount());
    // This test does not call Refresh on the target, so it has to come out of the round trip ready
    // to evaluate.
    EXPECT_TRUE(target.isOptimized);
    for (float t : { 0.0f, 0.2f, 0.4f, 0.9f })
        EXPECT_FLOAT_EQ(source.Evaluate(t, 0.3f), target.Evaluate(t, 0.3f));
}

TEST(MinMaxGradient, RoundTripsAndEvaluatesItsModes)
{
    MinMaxGradient source;
    source.minMaxState = kMinMaxGradientRandomBetweenColors;
    source.minColor = ColorRGBA32(0, 100, 200, 255);
    source.maxColor = ColorRGBA32(255, 0, 100, 55);
    source.maxGradient.m_Keys[0] = ColorRGBA32(10, 20, 30, 40);
    MinMaxGradient target;
    TransferRoundTrip(source, target);
    EXPECT_EQ(source.minColor.GetUInt32(), target.minColor.GetUInt32());
    EXPECT_EQ(source.maxColor.GetUInt32(), target.maxColor.GetUInt32());
    EXPECT_EQ(source.maxGradient.m_Keys[0].GetUInt32(), target.maxGradient.m_Keys[0].GetUInt32());
    EXPECT_EQ(kMinMaxGradientRandomBetweenColors, target.minMaxState);

    // lower + ((upper - lower) x byte) >> 8 per channel.
    const ColorRGBA32 blended = target.Evaluate(0.0f, 128);
    // With byte 128, red is (255 x 128) >> 8 = 127 and green is 100 + ((-100 x 128) >> 8) = 50.
    // The shift divides by 256, so byte 255 does not quite reach the upper colour: from 0 to 255
    // it gives 254.
    EXPECT_EQ(127, blended.r);
    EXPECT_EQ(50, blended.g);
    EXPECT_EQ(150, blended.b);
    EXPECT_EQ(155, blended.a);
    target.minMaxState = kMinMaxGradientColor;
    EXPECT_EQ(target.maxColor.GetUInt32(), target.Evaluate(0.5f, 7).GetUInt32());
}
