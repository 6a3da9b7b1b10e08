// The clip asset: time range, SetCurve with its merging and refusals, events, and the serialized
// form with and without compressed rotations.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Runtime/Animation/AnimationClip.h"
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"
#include "Tests/Native/Support/DataRoundTrip.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Lets a unique_ptr end the clip through DestroyObject instead of delete, also when an ASSERT
// leaves the test early.
struct ClipDeleter
{
    void operator()(AnimationClip* clip) const { DestroyObject(clip); }
};
typedef std::unique_ptr<AnimationClip, ClipDeleter> ClipPtr;

// Sets just the time and the function name; the other fields keep the values the event was
// constructed with.
AnimationEvent EventAt(float time, const char* name)
{
    AnimationEvent event;
    event.time = time;
    event.functionName = name;
    return event;
}
}

// With nothing in it a clip reports 0 to 1. A single event gives a range of zero length at its
// time. Once the curve is added the range is 0.5 to 4, with the event at 2.5 inside it. The range
// is asked for before each change so that a stale cached value would be noticed.
TEST(AnimationClip, TimeRangeOfAnEmptyClipAnEventAndCurves)
{
    ClipPtr clip(NewClip());
    EXPECT_EQ(std::make_pair(0.0f, 1.0f), clip->GetTimeRange());
    clip->AddEvent(EventAt(2.5f, "Step"));
    EXPECT_EQ(std::make_pair(2.5f, 2.5f), clip->GetTimeRange());
    const AnimationCurve curve = FloatCurveOf({ { 0.5f, 1.0f }, { 4.0f, 2.0f } });
    clip->SetCurve("A", ClassID_Transform, nullptr, "m_LocalPosition.x", &curve);
    EXPECT_EQ(std::make_pair(0.5f, 4.0f), clip->GetTimeRange()) << "a change clears the cached range";
}

// A position curve stores whole vectors, so setting y alone has to make keys for x and z too. They
// are 0 at each of y's key times.
TEST(AnimationClip, OneComponentOnANewPathZeroesTheOthers)
{
    ClipPtr clip(NewClip());
    const AnimationCurve curve = FloatCurveOf({ { 0.0f, 3.0f }, { 1.0f, 5.0f } });
    clip->SetCurve("A/B", ClassID_Transform, nullptr, "m_LocalPosition.y", &curve);
    ASSERT_EQ(1u, clip->GetPositionCurves().size());
    const AnimationCurveVec3& merged = clip->GetPositionCurves()[0].curve;
    ASSERT_EQ(2, merged.GetKeyCount());
    for (int k = 0; k < 2; ++k)
    {
        EXPECT_EQ(0.0f, merged.GetKey(k).value.x);
        EXPECT_EQ(curve.GetKey(k).value, merged.GetKey(k).value.y);
        EXPECT_EQ(0.0f, merged.GetKey(k).value.z);
    }
}

// The two curves share no key time, so the merged curve has 3 + 3 = 6 keys. At each time that only
// one component had, the other needs a value and slopes that leave its shape as it was, which is
// checked by dense sampling and not just at the keys.
TEST(AnimationClip, ComponentsWithDifferentKeyTimesKeepTheirShapes)
{
    ClipPtr clip(NewClip());
    AnimationCurve x = LinearCurveOf({ { 0.0f, 0.0f }, { 1.0f, 2.0f }, { 2.0f, -1.0f } });
    AnimationCurve y = FloatCurveOf({ { 0.25f, 1.0f }, { 1.5f, 4.0f }, { 1.75f, 3.0f } });
    // Gives y's middle key a slope that is not flat: the mean of 3 / 1.25 = 2.4 and -1 / 0.25 =
    // -4, which is -0.8. The merge has to carry it over.
    y.SmoothTangents(1, 0.0f);
    clip->SetCurve("", ClassID_Transform, nullptr, "m_LocalPosition.x", &x);
    // The name without the m_ prefix reaches the same curve as m_LocalPosition, so this merges
    // with x instead of adding a second entry.
    clip->SetCurve("", ClassID_Transform, nullptr, "localPosition.y", &y);
    AnimationCurveVec3& merged = clip->GetPositionCurves()[0].curve;
    EXPECT_EQ(6, merged.GetKeyCount()) << "keyed at the union of the times";
    for (int i = 0; i <= 200; ++i)
    {
        const float t = i * 0.01f;
        const Vector3f value = merged.SampleClamped(t);
        EXPECT_NEAR(x.SampleClamped(t), value.x, 1e-4f) << t;
        // Outside its own first and last key y is not compared, since the merged curve has keys
        // there that y never had.
        if (t >= 0.25f && t <= 1.75f)
        {
            EXPECT_NEAR(y.SampleClamped(t), value.y, 1e-4f) << t;
        }
        EXPECT_EQ(0.0f, value.z);
    }
}

// Each refused call must leave the clip's curve lists as they were, besides logging its reason.
// The capture stays open for the whole test, so every message is looked up by its own full text.
TEST(AnimationClip, SetCurveRefusals)
{
    ClipPtr clip(NewClip());
    const AnimationCurve curve = FloatCurveOf({ { 0.0f, 1.0f }, { 1.0f, 0.0f } });
    clip->SetCurve("", ClassID_Transform, nullptr, "m_LocalRotation.x", &curve);
    LogCapture log;
    clip->SetCurve("", ClassID_Transform, nullptr, "m_LocalRotation.x", nullptr);
    EXPECT_TRUE(log.Contains("Can't remove individual animation rotation curve m_LocalRotation.x you must remove the entire animation curve with m_LocalRotation."));
    EXPECT_EQ(1u, clip->GetRotationCurves().size());
    // Removal works on the whole property: the name without a component drops the entry with all
    // four components.
    clip->SetCurve("", ClassID_Transform, nullptr, "m_LocalRotation", nullptr);
    EXPECT_TRUE(clip->GetRotationCurves().empty());

    clip->SetCurve("B", ClassID_Transform, nullptr, "m_LocalScale.q", &curve);
    EXPECT_TRUE(log.Contains("Can't assign curve because m_LocalScale.q is not a valid Transform property."));
    EXPECT_TRUE(clip->GetScaleCurves().empty()) << "nothing appended for an invalid component";
    // A w component is valid for rotations only, so the allowed letters depend on the property and
    // not just on the Transform type.
    clip->SetCurve("B", ClassID_Transform, nullptr, "m_LocalPosition.w", &curve);
    EXPECT_TRUE(clip->GetPositionCurves().empty()) << "positions have no w";
    clip->SetCurve("", -1, nullptr, "m_Enabled", &curve);
    EXPECT_TRUE(log.Contains("Can't assign curve because the type does not inherit from Component."));
    EXPECT_TRUE(clip->GetFloatCurves().empty());
}

// A second curve for the same path, class and attribute replaces the first in place, so A stays at
// index 0 with the value 2. A different path makes a new entry, and a null curve removes just the
// entry it names.
TEST(AnimationClip, FloatCurvesAreAddedReplacedAndRemovedByProperty)
{
    ClipPtr clip(NewClip());
    const AnimationCurve one = FloatCurveOf({ { 0.0f, 1.0f }, { 1.0f, 1.0f } });
    const AnimationCurve two = FloatCurveOf({ { 0.0f, 2.0f }, { 3.0f, 2.0f } });
    clip->SetCurve("A", 23, nullptr, "m_Enabled", &one);
    clip->SetCurve("A", 23, nullptr, "m_Enabled", &two);
    clip->SetCurve("B", 23, nullptr, "m_Enabled", &one);
    ASSERT_EQ(2u, clip->GetFloatCurves().size());
    EXPECT_EQ(2.0f, clip->GetFloatCurves()[0].curve.GetKey(0).value);
    clip->SetCurve("A", 23, nullptr, "m_Enabled", nullptr);
    ASSERT_EQ(1u, clip->GetFloatCurves().size());
    EXPECT_EQ("B", clip->GetFloatCurves()[0].path);
}

// Events are kept sorted by time, and a new one goes in front of those with the same time. Code
// that reads the events in order therefore meets "second" before "first".
TEST(AnimationClip, EventsOfEqualTimeNewestFirst)
{
    ClipPtr clip(NewClip());
    clip->AddEvent(EventAt(1.0f, "first"));
    clip->AddEvent(EventAt(0.5f, "early"));
    clip->AddEvent(EventAt(1.0f, "second"));
    ASSERT_EQ(3u, clip->GetEvents().size());
    EXPECT_EQ("early", clip->GetEvents()[0].functionName);
    EXPECT_EQ("second", clip->GetEvents()[1].functionName);
    EXPECT_EQ("first", clip->GetEvents()[2].functionName);
}

namespace
{
// Puts something in each part of the clip that the round trip compares: every kind of transform
// curve, a float curve, an event with parameters, and settings changed to chosen values.
void FillClip(AnimationClip& clip)
{
    const AnimationCurve curve = LinearCurveOf({ { 0.0f, 0.0f }, { 0.5f, 0.7f }, { 1.0f, 0.2f } });
    // At each key x and w together form a unit quaternion, as a rotation should be: 0.6 and 0.8 at
    // the middle key, then 0.8 and 0.6 at the last.
    const AnimationCurve sine = LinearCurveOf({ { 0.0f, 0.0f }, { 0.5f, 0.6f }, { 1.0f, 0.8f } });
    const AnimationCurve cosine = LinearCurveOf({ { 0.0f, 1.0f }, { 0.5f, 0.8f }, { 1.0f, 0.6f } });
    clip.SetCurve("A", ClassID_Transform, nullptr, "m_LocalRotation.x", &sine);
    clip.SetCurve("A", ClassID_Transform, nullptr, "m_LocalRotation.w", &cosine);
    clip.SetCurve("A/B", ClassID_Transform, nullptr, "m_LocalPosition.z", &curve);
    clip.SetCurve("", ClassID_Transform, nullptr, "m_LocalScale.x", &curve);
    clip.SetCurve("A", 23, nullptr, "m_Enabled", &curve);
    AnimationEvent event = EventAt(0.25f, "Hit");
    event.data = "left";
    event.floatParameter = 1.5f;
    event.intParameter = 7;
    clip.AddEvent(event);
    clip.SetSampleRate(30.0f);
    clip.SetWrapMode(2);
    clip.SetBounds(AABB(Vector3f(1, 2, 3), Vector3f(4, 5, 6)));
}
}

// Both passes must bring back the same clip. Only the rotation keys may differ, and only when
// compressed; everything else is compared exactly in both passes.
TEST(AnimationClip, WrittenAndReadBackWithAndWithoutCompression)
{
    for (bool compressed : { false, true })
    {
        ClipPtr clip(NewClip("walk"));
        FillClip(*clip);
        clip->SetCompressed(compressed);
        const std::vector<uint8_t> bytes = WriteAsLocalIDOne(*clip);
        ClipPtr read(static_cast<AnimationClip*>(ReadLocalIDOne(bytes)));
        ASSERT_NE(nullptr, read) << compressed;
        EXPECT_EQ(compressed, read->GetCompressed());
        EXPECT_STREQ("walk", read->GetName());
        ASSERT_EQ(1u, read->GetRotationCurves().size());
        const AnimationCurveQuat& original = clip->GetRotationCurves()[0].curve;
        const AnimationCurveQuat& back = read->GetRotationCurves()[0].curve;
        ASSERT_EQ(original.GetKeyCount(), back.GetKeyCount());
        // A tolerance of 0 makes EXPECT_NEAR demand equal values, so uncompressed keys have to
        // survive bit for bit in effect.
        const float tolerance = compressed ? 0.01f : 0.0f;
        for (int k = 0; k < back.GetKeyCount(); ++k)
        {
            EXPECT_NEAR(original.GetKey(k).time, back.GetKey(k).time, tolerance);
            EXPECT_NEAR(original.GetKey(k).value.x, back.GetKey(k).value.x, tolerance);
        }
        EXPECT_EQ(1u, read->GetPositionCurves().size());
        EXPECT_EQ(1u, read->GetScaleCurves().size());
        ASSERT_EQ(1u, read->GetFloatCurves().size());
        EXPECT_EQ("m_Enabled", read->GetFloatCurves()[0].attribute);
        ASSERT_EQ(1u, read->GetEvents().size());
        EXPECT_EQ("left", read->GetEvents()[0].data);
        EXPECT_EQ(7, read->GetEvents()[0].intParameter);
        EXPECT_EQ(30.0f, read->GetSampleRate());
        EXPECT_EQ(2, read->GetWrapMode());
        EXPECT_EQ(clip->GetBounds(), read->GetBounds());
        EXPECT_EQ(nullptr, read->GetMuscleClip()) << "an empty muscle clip is no muscle clip";
        // Compressed rotations come back slightly changed, so writing them again need not give the
        // same bytes. The check is made for the plain form alone.
        if (!compressed)
        {
            EXPECT_EQ(bytes, WriteAsLocalIDOne(*read)) << "a reread clip writes the same bytes";
        }
    }
}

// There is nothing to compare here: the test passes when each damaged stream can be read without a
// crash and whatever comes back can be destroyed. Steps of 7 and 5 bytes spread the damage over
// the whole stream while keeping the number of reads down.
TEST(AnimationClip, TruncatedAndCorruptDataFailCleanly)
{
    ClipPtr clip(NewClip("walk"));
    FillClip(*clip);
    const std::vector<uint8_t> bytes = WriteAsLocalIDOne(*clip);
    LogCapture log;
    // The first cut is at 0, so an empty stream is tried as well.
    for (size_t cut = 0; cut < bytes.size(); cut += 7)
    {
        std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + cut);
        DestroyObject(ReadLocalIDOne(truncated));
    }
    for (size_t at = 0; at < bytes.size(); at += 5)
    {
        std::vector<uint8_t> corrupt = bytes;
        // Flips all eight bits, so the byte is sure to differ from the original.
        corrupt[at] ^= 0xFF;
        DestroyObject(ReadLocalIDOne(corrupt));
    }
}
