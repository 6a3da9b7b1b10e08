// Cutting a time range out of a clip's curves.

#include <gtest/gtest.h>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationCurveMerge.h"
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"

namespace
{
// Reads the keys by index, so the result also shows the order in which they are stored.
std::vector<float> TimesOf(const AnimationCurve& curve)
{
    std::vector<float> times;
    for (int k = 0; k < curve.GetKeyCount(); ++k)
        times.push_back(curve.GetKey(k).time);
    return times;
}
}

// The cut from 1 to 2 holds one source key, at 1.5, which moves to 0.5 since times are counted
// from the start of the cut. Both ends fall between keys and get new keys with the sampled values.
// On these straight pieces each end is 2: halfway from 1 to 3, and a third of the way from 3 down
// to 0.
TEST(ClipRangeExtraction, InteriorCutInterpolatesItsEnds)
{
    AnimationCurve source = LinearCurveOf({ { 0.0f, 0.0f }, { 0.5f, 1.0f }, { 1.5f, 3.0f }, { 3.0f, 0.0f } });
    AnimationCurve cut;
    ASSERT_TRUE(ExtractRange<float>(source, cut, 1.0f, 2.0f));
    EXPECT_EQ((std::vector<float>{ 0.0f, 0.5f, 1.0f }), TimesOf(cut));
    EXPECT_FLOAT_EQ(source.SampleClamped(1.0f), cut.GetKey(0).value);
    EXPECT_FLOAT_EQ(3.0f, cut.GetKey(1).value);
    EXPECT_FLOAT_EQ(source.SampleClamped(2.0f), cut.GetKey(2).value);
}

TEST(ClipRangeExtraction, CutsAtKeyTimesCopyTheKeys)
{
    AnimationCurve source = FloatCurveOf({ { 0.0f, 0.0f }, { 1.0f, 2.0f }, { 2.0f, 5.0f }, { 3.0f, 1.0f } });
    // Different slopes on the two sides tell a copied key from an interpolated one, whose two
    // slopes are equal.
    source.GetKey(1).inSlope = 7.0f;
    source.GetKey(1).outSlope = -3.0f;
    AnimationCurve cut;
    ASSERT_TRUE(ExtractRange<float>(source, cut, 1.0f, 2.0f));
    ASSERT_EQ(2, cut.GetKeyCount());
    EXPECT_EQ(7.0f, cut.GetKey(0).inSlope);
    EXPECT_EQ(-3.0f, cut.GetKey(0).outSlope);
    EXPECT_EQ(5.0f, cut.GetKey(1).value);
}

// The cut starts 0.75 before the first key, and that gap is kept: 1 - 0.25 = 0.75 and 2 - 0.25 =
// 1.75. No key is made up at either end of the cut, although it reaches past the keys on both
// sides.
TEST(ClipRangeExtraction, StartBeforeTheFirstKeyKeepsTheDistance)
{
    AnimationCurve source = FloatCurveOf({ { 1.0f, 0.0f }, { 2.0f, 1.0f } });
    AnimationCurve cut;
    ASSERT_TRUE(ExtractRange<float>(source, cut, 0.25f, 3.0f));
    EXPECT_EQ((std::vector<float>{ 0.75f, 1.75f }), TimesOf(cut));
}

TEST(ClipRangeExtraction, ShortCutsAndSingleKeysGiveNoCurve)
{
    AnimationClip* source = NewClip("source");
    const AnimationCurve single = FloatCurveOf({ { 0.5f, 1.0f } });
    const AnimationCurve two = FloatCurveOf({ { 0.0f, 1.0f }, { 2.0f, 3.0f } });
    source->SetCurve("A", ClassID_Transform, nullptr, "m_LocalPosition.x", &single);
    source->SetCurve("B", 23, nullptr, "m_Enabled", &two);
    AnimationClip* destination = NewClip("cut");
    // A range of half a millisecond is too short to give a curve, even for the two-key source.
    AnimationClip::ExtractTimeRange(*source, *destination, 1.0f, 1.0005f, false);
    EXPECT_TRUE(destination->GetFloatCurves().empty());
    // The ends are given in reverse and still cut 0.5 to 1.5, which is why the expected times run
    // from 0 to 1.
    AnimationClip::ExtractTimeRange(*source, *destination, 1.5f, 0.5f, false);
    EXPECT_TRUE(destination->GetPositionCurves().empty()) << "a one-key curve is not carried over";
    ASSERT_EQ(1u, destination->GetFloatCurves().size());
    const FloatCurve& entry = destination->GetFloatCurves()[0];
    EXPECT_EQ("B", entry.path);
    EXPECT_EQ(23, entry.classID);
    EXPECT_EQ((std::vector<float>{ 0.0f, 1.0f }), TimesOf(entry.curve));
    EXPECT_EQ(kClamp, entry.curve.GetStoredPreInfinity());
    EXPECT_EQ(kClamp, entry.curve.GetStoredPostInfinity());
    DestroyObject(destination);
    DestroyObject(source);
}

// With the loop flag a cut of one second at 30 frames per second gets a third key at 1 + 1/30,
// holding the first key's value, so playback runs back to its start within one frame.
TEST(ClipRangeExtraction, TheLoopKeyRepeatsTheFirstKeyOneFrameLater)
{
    AnimationClip* source = NewClip("source");
    source->SetSampleRate(30.0f);
    const AnimationCurve curve = LinearCurveOf({ { 0.0f, 1.0f }, { 1.0f, 2.0f }, { 2.0f, 0.0f } });
    source->SetCurve("", ClassID_Transform, nullptr, "m_LocalScale.y", &curve);
    const AnimationCurve rotation = LinearCurveOf({ { 0.0f, 1.0f }, { 2.0f, -1.0f } });
    source->SetCurve("", ClassID_Transform, nullptr, "m_LocalRotation.w", &rotation);
    AnimationClip* destination = NewClip("loop");
    AnimationClip::ExtractTimeRange(*source, *destination, 0.0f, 1.0f, true);
    ASSERT_EQ(1u, destination->GetScaleCurves().size());
    const AnimationCurveVec3& scale = destination->GetScaleCurves()[0].curve;
    ASSERT_EQ(3, scale.GetKeyCount());
    EXPECT_FLOAT_EQ(1.0f + 1.0f / 30.0f, scale.GetKey(2).time);
    EXPECT_EQ(scale.GetKey(0).value.y, scale.GetKey(2).value.y);
    ASSERT_EQ(1u, destination->GetRotationCurves().size());
    const AnimationCurveQuat& loop = destination->GetRotationCurves()[0].curve;
    // Only w is keyed, so the product of the two w values has the sign of the quaternions' dot
    // product. Source w falls from 1 to -1 over two seconds and is about 0 where the cut ends,
    // hence the small negative tolerance.
    EXPECT_GT(loop.GetKey(loop.GetKeyCount() - 1).value.w * loop.GetKey(loop.GetKeyCount() - 2).value.w, -1e-6f)
        << "the last rotation key lies in its predecessor's hemisphere";
    DestroyObject(destination);
    DestroyObject(source);
}
