// Evaluation of the float curve under the wrap modes, steps, the Hermite segment, and the caches.
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "Runtime/Math/AnimationCurve.h"

namespace
{
// As a slope, plus infinity turns a segment into a step; as a time, it marks the start of an empty
// curve's key span.
const float kInf = std::numeric_limits<float>::infinity();

// Mode 0 holds the end values, 2 repeats the key range and 4 ping-pongs over it, as the table rows
// below show. An empty list is allowed and gives a curve with no keys.
AnimationCurve MakeCurve(std::initializer_list<Keyframe> keys, int preScript = 0, int postScript = 0)
{
    AnimationCurve curve;
    std::vector<Keyframe> list(keys);
    curve.SetKeys(list.data(), list.size());
    curve.SetPreWrapMode(preScript);
    curve.SetPostWrapMode(postScript);
    return curve;
}

// Reference value worked out from two keys alone, without the curve class. Slopes are per unit of
// time while u runs from 0 to 1, so both are multiplied by dx. Only the left key's out slope and
// the right key's in slope count, and the key times must differ because dx is a divisor.
float Hermite(const Keyframe& l, const Keyframe& r, float t)
{
    const float dx = r.time - l.time, u = (t - l.time) / dx;
    return (2 * u * u * u - 3 * u * u + 1) * l.value + (u * u * u - 2 * u * u + u) * l.outSlope * dx + (u * u * u - u * u) * r.inSlope * dx +
           (-2 * u * u * u + 3 * u * u) * r.value;
}
}

TEST(AnimationCurveEvaluate, WrapModesAndEndsFollowTheTable)
{
    struct Case
    {
        const char* what;
        AnimationCurve curve;
        float time;
        float expected;
        bool uncachedAgrees = true;
    };
    // On these keys value equals time with slope 1, so a wrapped result is simply the folded time:
    // ping-pong at 1.25 gives 2 - 1.25 = 0.75, and repeat over 0..2 at 4.5 gives 4.5 - 4 = 0.5.
    const Keyframe a(0, 0, 1, 1), b(1, 1, 1, 1), c(2, 2, 1, 1);
    Case cases[] = {
        {"no keys", MakeCurve({}), 3.0f, 0.0f},
        {"one key, before", MakeCurve({Keyframe(1, 7, 0, 0)}), -5.0f, 7.0f},
        {"one key, after", MakeCurve({Keyframe(1, 7, 0, 0)}, 2, 2), 5.0f, 7.0f},
        {"clamp at the last key", MakeCurve({a, Keyframe(1, 5, 0, 0)}), 1.0f, 5.0f},
        // The uncached path folds only times strictly after the last key.
        {"repeat at the last key", MakeCurve({Keyframe(0, 3, 0, 0), Keyframe(1, 5, 0, 0)}, 2, 2), 1.0f, 3.0f, false},
        {"clamp after", MakeCurve({a, b}), 9.0f, 1.0f},
        {"clamp before", MakeCurve({a, b}), -9.0f, 0.0f},
        {"ping-pong 0..1 at 1.25", MakeCurve({a, b}, 4, 4), 1.25f, 0.75f},
        {"ping-pong 0..1 at -0.25", MakeCurve({a, b}, 4, 4), -0.25f, 0.25f},
        {"repeat 0..2 at -0.5", MakeCurve({a, c}, 2, 2), -0.5f, 1.5f},
        {"repeat 0..2 at 4.5", MakeCurve({a, c}, 2, 2), 4.5f, 0.5f},
        {"equal key times repeat to the first value", MakeCurve({Keyframe(1, 4, 0, 0), Keyframe(1, 6, 0, 0)}, 2, 2), 3.0f, 4.0f},
        {"equal key times ping-pong to the first value", MakeCurve({Keyframe(1, 4, 0, 0), Keyframe(1, 6, 0, 0)}, 4, 4), 3.0f, 4.0f},
    };
    for (Case& c : cases)
    {
        EXPECT_NEAR(c.expected, c.curve.Evaluate(c.time), 1e-5f) << c.what;
        if (c.uncachedAgrees)
            EXPECT_NEAR(c.expected, c.curve.EvaluateUncached(c.time), 1e-5f) << c.what << " (uncached)";
        // The rows with both keys at time 1 have a range of length zero, where folding by that
        // length would produce NaN.
        EXPECT_FALSE(std::isnan(c.curve.Evaluate(c.time))) << c.what;
    }
}

TEST(AnimationCurveEvaluate, HermiteSegmentMatchesTheClosedFormAndStepsOnlyOnPlusInfinity)
{
    // The 1.5 s spacing makes a forgotten dx visible. At t = 1.25, u is 0.5 and the terms are 0.5
    // + 0.375 + 0.5625 - 0.5 = 0.9375; without dx the sum would be 0.625.
    const Keyframe l(0.5f, 1.0f, 0.0f, 2.0f), r(2.0f, -1.0f, -3.0f, 0.0f);
    AnimationCurve curve = MakeCurve({l, r});
    for (float t = 0.5f; t < 2.0f; t += 0.125f)
    {
        EXPECT_NEAR(Hermite(l, r, t), curve.Evaluate(t), 1e-5f) << t;
        EXPECT_NEAR(Hermite(l, r, t), curve.SampleClamped(t), 1e-5f) << t;
    }

    // An infinite slope on either side of the segment is enough to hold the left key's value,
    // right up to the next key.
    AnimationCurve stepOut = MakeCurve({Keyframe(0, 1, 0, kInf), Keyframe(1, 3, 0, 0)});
    AnimationCurve stepIn = MakeCurve({Keyframe(0, 1, 0, 0), Keyframe(1, 3, kInf, 0)});
    AnimationCurve minusInf = MakeCurve({Keyframe(0, 1, 0, -kInf), Keyframe(1, 3, 0, 0)});
    EXPECT_EQ(1.0f, stepOut.Evaluate(0.6f));
    EXPECT_EQ(1.0f, stepIn.EvaluateUncached(0.6f));
    EXPECT_EQ(1.0f, stepIn.SampleClamped(0.99f));
    // This only shows that the left value is not held; it would pass for an infinite or NaN result
    // too.
    EXPECT_NE(1.0f, minusInf.Evaluate(0.6f));

    AnimationCurveVec3 vectors;
    vectors.AddKey(KeyframeTpl<Vector3f>(0, Vector3f(0, 0, 0), Vector3f(), Vector3f(kInf, 0, 0)));
    vectors.AddKey(KeyframeTpl<Vector3f>(1, Vector3f(2, 2, 2), Vector3f(), Vector3f()));
    const Vector3f v = vectors.SampleClamped(0.5f);
    EXPECT_EQ(0.0f, v.x) << "the step is per component";
    EXPECT_NEAR(1.0f, v.y, 1e-6f);

    // Only z has the infinite slope here, yet the whole first key is returned, unlike the vector
    // above, where y and z still interpolate to 1.
    AnimationCurveQuat rotations;
    rotations.AddKey(KeyframeTpl<Quaternionf>(0, Quaternionf(0, 0, 0, 1), Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, kInf, 0)));
    rotations.AddKey(KeyframeTpl<Quaternionf>(1, Quaternionf(1, 0, 0, 0), Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, 0, 0)));
    const Quaternionf q = rotations.SampleClamped(0.5f);
    EXPECT_EQ(Quaternionf(0, 0, 0, 1), q) << "one component's step holds all four";
}

TEST(AnimationCurveEvaluate, SampleClampedHoldsTheEndsWhateverTheWrapModes)
{
    AnimationCurve curve = MakeCurve({Keyframe(0, 2, 0, 0), Keyframe(1, 5, 0, 0)}, 2, 4);
    EXPECT_EQ(5.0f, curve.SampleClamped(1.0f));
    EXPECT_EQ(5.0f, curve.SampleClamped(7.0f));
    EXPECT_EQ(2.0f, curve.SampleClamped(-7.0f));
    EXPECT_EQ(0.0f, AnimationCurve().SampleClamped(1.0f));
    // The empty span is inverted, so merging it with another by minimum and maximum leaves the
    // other one unchanged.
    const std::pair<float, float> empty = AnimationCurve().KeyTimeSpan();
    EXPECT_EQ(kInf, empty.first);
    EXPECT_EQ(-kInf, empty.second);
}

TEST(AnimationCurveEvaluate, WarmCachesNeverChangeAResult)
{
    std::mt19937 random(52);
    std::uniform_real_distribution<float> value(-3.0f, 3.0f);
    for (int modes : {0, 2, 4})
    {
        std::vector<Keyframe> keys;
        float time = 0.0f;
        for (int i = 0; i < 12; ++i)
        {
            // The minimum step of 0.05 keeps the key times strictly increasing.
            time += std::uniform_real_distribution<float>(0.05f, 0.7f)(random);
            // Key 5 starts a step segment, so the caches are also tried on a held value.
            keys.push_back(Keyframe(time, value(random), value(random), i == 5 ? kInf : value(random)));
        }
        AnimationCurve warm, cold;
        warm.SetKeys(keys.data(), keys.size());
        warm.SetPreWrapMode(modes);
        warm.SetPostWrapMode(modes == 0 ? 2 : modes);
        // Reaching 4 s past both sides brings in the wrapped times before the first key and after
        // the last.
        std::uniform_real_distribution<float> at(-4.0f, time + 4.0f);
        float t = at(random);
        for (int i = 0; i < 4000; ++i)
        {
            // Mostly small steps (cache hits), sometimes jumps.
            t = i % 7 == 0 ? at(random) : t + std::uniform_real_distribution<float>(-0.05f, 0.1f)(random);
            // The cache is cleared after the assignment, so cold answers from the keys alone
            // whatever the copy brought along. warm keeps its state over all 4000 rounds and
            // serves both Evaluate and SampleClamped, so a cache left by one call is there for the
            // other.
            cold = warm;
            cold.ClearEvaluationCache();
            // A repeated segment cached from another lap differs by rounding only.
            ASSERT_NEAR(cold.Evaluate(t), warm.Evaluate(t), 2e-4f) << "mode " << modes << " at " << t;
            ASSERT_NEAR(cold.SampleClamped(t), warm.SampleClamped(t), 2e-4f) << "at " << t;
        }
    }
}
