// Editing the curve (keys, slopes, wrap modes) and its serialized form for the three value types.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"

namespace
{
// Lets a test compare all key times in stored order with one expectation.
std::vector<float> Times(const AnimationCurve& curve)
{
    std::vector<float> times;
    for (const Keyframe& key : curve.GetKeys())
        times.push_back(key.time);
    return times;
}
}

// AddKey returns the index at which the key was sorted in, or -1 when a key already has that time.
// The refused key at time 1 must not overwrite the old value either.
TEST(AnimationCurveEditing, AddKeyRefusesAnExistingTimeAndSortedInsertion)
{
    AnimationCurve curve;
    EXPECT_EQ(0, curve.AddKey(Keyframe(1, 1, 0, 0)));
    EXPECT_EQ(0, curve.AddKey(Keyframe(0, 0, 0, 0)));
    EXPECT_EQ(2, curve.AddKey(Keyframe(2, 4, 0, 0)));
    EXPECT_EQ(-1, curve.AddKey(Keyframe(1, 9, 9, 9)));
    EXPECT_EQ((std::vector<float>{0, 1, 2}), Times(curve));
    EXPECT_EQ(1.0f, curve.GetKey(1).value);

    // Smoothed keys take the slopes of their neighbours.
    EXPECT_EQ(-1, curve.AddKeySmoothed(2, 0));
    // The new key has one neighbour and takes the slope to it: (7 - 4) / (3 - 2) = 3. Key 2 gets
    // recomputed too, since it now has a neighbour on its right: both sides have slope 3, and so
    // has their mean.
    EXPECT_EQ(3, curve.AddKeySmoothed(3, 7));
    EXPECT_FLOAT_EQ(3.0f, curve.GetKey(3).inSlope);
    EXPECT_FLOAT_EQ(0.5f * 3.0f + 0.5f * 3.0f, curve.GetKey(2).outSlope);
}

// Unlike AddKey, SetKeys accepts two keys at the same time and keeps both. Only the times are
// compared, so the order of the two equal ones is left open.
TEST(AnimationCurveEditing, SetKeysSortsAndKeepsEqualTimes)
{
    AnimationCurve curve;
    const Keyframe keys[] = {Keyframe(3, 0, 0, 0), Keyframe(1, 0, 0, 0), Keyframe(2, 0, 0, 0), Keyframe(1, 5, 0, 0)};
    curve.SetKeys(keys, 4);
    EXPECT_EQ((std::vector<float>{1, 1, 2, 3}), Times(curve));
}

// A move can change the index, and the returned index is the one to use afterwards. Nearly
// touching a neighbour keeps the old time but takes the new value; landing exactly on another key
// fails with -1 and leaves the curve unchanged.
TEST(AnimationCurveEditing, MoveKeySnapsToNeighboursAndKeepsTheKeyOnFailure)
{
    // Each case starts from a fresh curve, since a successful move changes the keys.
    auto make = [] {
        AnimationCurve curve;
        const Keyframe keys[] = {Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0), Keyframe(2, 2, 0, 0), Keyframe(3, 3, 0, 0)};
        curve.SetKeys(keys, 4);
        return curve;
    };
    AnimationCurve curve = make();
    EXPECT_EQ(1, curve.MoveKey(1, Keyframe(1.9999995f, 8, 0, 0))) << "within 0.00001 of key 2: the old time stays";
    EXPECT_EQ((std::vector<float>{0, 1, 2, 3}), Times(curve));
    EXPECT_EQ(8.0f, curve.GetKey(1).value);

    curve = make();
    // Going from 1 to 2.5 passes the key at 2, so the moved key ends up at index 2 and the passed
    // one drops to 1.
    EXPECT_EQ(2, curve.MoveKey(1, Keyframe(2.5f, 8, 0, 0)));
    EXPECT_EQ((std::vector<float>{0, 2, 2.5f, 3}), Times(curve));

    curve = make();
    EXPECT_EQ(-1, curve.MoveKey(1, Keyframe(3, 8, 0, 0))) << "exactly on the last key";
    EXPECT_EQ((std::vector<float>{0, 1, 2, 3}), Times(curve)) << "the moved key is put back";
    EXPECT_EQ(1.0f, curve.GetKey(1).value);

    // The end index is exclusive: keys 1 and 2 go, key 3 stays.
    curve.RemoveKeys(1, 3);
    EXPECT_EQ((std::vector<float>{0, 3}), Times(curve));
}

// The slopes on either side of the middle key are 2 / 1 = 2 and -2 / 2 = -1. Weight 0 averages
// them to 0.5, and weight 1 takes the left one alone. An end key has one neighbour and uses that
// slope whatever the weight.
TEST(AnimationCurveEditing, SlopesAreRecomputedFromNeighboursWithoutDividingByZero)
{
    AnimationCurve curve;
    const Keyframe keys[] = {Keyframe(0, 0, 0, 0), Keyframe(1, 2, 0, 0), Keyframe(3, 0, 0, 0)};
    curve.SetKeys(keys, 3);
    curve.SmoothTangents(1, 0.0f);
    EXPECT_FLOAT_EQ(0.5f * 2.0f + 0.5f * -1.0f, curve.GetKey(1).outSlope);
    curve.SmoothTangents(1, 1.0f);
    EXPECT_FLOAT_EQ(2.0f, curve.GetKey(1).inSlope);
    curve.RecomputeKeySlope(0, 0.0f);
    EXPECT_FLOAT_EQ(2.0f, curve.GetKey(0).outSlope);

    // Two keys at one time have no slope between them, and the result must be 0 and not infinity,
    // which would spoil every later evaluation.
    const Keyframe same[] = {Keyframe(1, 0, 0, 0), Keyframe(1, 5, 0, 0)};
    curve.SetKeys(same, 2);
    curve.RecomputeKeySlope(0, 0.0f);
    curve.RecomputeKeySlope(1, 0.0f);
    EXPECT_EQ(0.0f, curve.GetKey(0).outSlope);
    EXPECT_EQ(0.0f, curve.GetKey(1).inSlope);
}

// Scripts and storage use different numbers. Only 2 and 4 have modes of their own; every other
// number tried is stored as clamp. Clamp reads back as 8, so 0 and 1 do not come back as they were
// set.
TEST(AnimationCurveEditing, WrapModesMapScriptNumbers)
{
    const struct
    {
        int set;
        int stored;
        int readBack;
    } cases[] = {{0, kClamp, 8}, {1, kClamp, 8}, {2, kRepeat, 2}, {4, kPingPong, 4}, {8, kClamp, 8}, {-3, kClamp, 8}};
    for (const auto& c : cases)
    {
        AnimationCurve curve;
        curve.SetPreWrapMode(c.set);
        curve.SetPostWrapMode(c.set);
        EXPECT_EQ(c.stored, curve.GetStoredPreInfinity()) << c.set;
        EXPECT_EQ(c.readBack, curve.GetPreWrapMode()) << c.set;
        EXPECT_EQ(c.readBack, curve.GetPostWrapMode()) << c.set;
    }
    AnimationCurve loaded;
    loaded.SetStoredWrapModes(7, 7);
    EXPECT_EQ(8, loaded.GetPreWrapMode());
    const Keyframe keys[] = {Keyframe(0, 0, 1, 1), Keyframe(2, 2, 1, 1)};
    loaded.SetKeys(keys, 2);
    // Reading the mode and evaluating treat an unknown stored number differently: it reads back as
    // 8, yet 2.5 wraps around the two-second curve to 0.5, where the straight line has the value
    // 0.5.
    EXPECT_NEAR(0.5f, loaded.Evaluate(2.5f), 1e-5f) << "an unknown stored mode repeats";
}

TEST(AnimationCurveEditing, RotationContinuityAndLoopKeys)
{
    AnimationCurveQuat curve;
    curve.AddKey(KeyframeTpl<Quaternionf>(0, Quaternionf(0, 0, 0, 1), Quaternionf(), Quaternionf()));
    curve.AddKey(KeyframeTpl<Quaternionf>(1, Quaternionf(0, 0, 0, -1), Quaternionf(), Quaternionf()));
    curve.AddKey(KeyframeTpl<Quaternionf>(2, Quaternionf(0, 0, 0, 1), Quaternionf(), Quaternionf()));
    // A quaternion and its negative are the same rotation, but interpolating from one to the other
    // would pass through zero. Key 1 is negated to agree with key 0, key 2 then agrees already,
    // and with equal values the slopes come out as 0.
    curve.EnsureQuaternionContinuity();
    EXPECT_EQ(1.0f, curve.GetKey(0).value.w);
    EXPECT_EQ(1.0f, curve.GetKey(1).value.w);
    EXPECT_EQ(1.0f, curve.GetKey(2).value.w);
    EXPECT_EQ(0.0f, curve.GetKey(1).inSlope.w);

    AnimationCurve loop;
    const Keyframe keys[] = {Keyframe(0, 1, 0, 0.5f), Keyframe(1, 3, 0, 0)};
    loop.SetKeys(keys, 2);
    // Appends a key at time 2 with key 0's value and recomputes the slope there, replacing the 0.5
    // that key 0 was given. The left part is -2 / -1 = 2 and the right part is 2 / 1 = 2, so the
    // seam gets slope 2.
    loop.AddLoopKey(2);
    ASSERT_EQ(3, loop.GetKeyCount());
    EXPECT_EQ(1.0f, loop.GetKey(2).value);
    // Key 0's neighbour before it is key count - 2 (at time 1, value 3): a negative time difference.
    EXPECT_FLOAT_EQ(0.5f * ((1.0f - 3.0f) / (0.0f - 1.0f)) + 0.5f * 2.0f, loop.GetKey(0).outSlope);
}

// FindInteriorSegment gives -1 at the first and at the last key's time. FindSegmentNear takes a
// key index to start from and must find the segment whether it lies there, further on or further
// back.
TEST(AnimationCurveEditing, SearchesAndInterpolatedKeys)
{
    AnimationCurve curve;
    const Keyframe keys[] = {Keyframe(0, 0, 0, 0), Keyframe(1, 1, 1, 1), Keyframe(2, 0, 0, 0), Keyframe(3, 0, 0, 0), Keyframe(4, 0, 0, 0)};
    curve.SetKeys(keys, 5);
    EXPECT_EQ(-1, curve.FindInteriorSegment(0));
    EXPECT_EQ(-1, curve.FindInteriorSegment(4));
    EXPECT_EQ(1, curve.FindInteriorSegment(1.5f));
    EXPECT_EQ(0, curve.FindSegmentNear(0, 0.5f));
    EXPECT_EQ(2, curve.FindSegmentNear(0, 2.5f));
    EXPECT_EQ(3, curve.FindSegmentNear(4, 3.5f));
    EXPECT_EQ(1, curve.FindClosestKey(1.5f)) << "a tie goes to the earlier key";
    EXPECT_EQ(2, curve.FindClosestKey(1.6f));
    // A time past the end gives the last key, not a failure.
    EXPECT_EQ(4, curve.FindClosestKey(9.0f));

    // A key made inside a segment lies on the curve and has one slope for both sides, so inserting
    // it leaves no corner. Beyond the right key the result is that key's value with slope 0, as
    // for a clamped curve.
    const Keyframe inserted = AnimationCurve::InterpolateKey(keys[0], keys[1], 0.5f);
    EXPECT_FLOAT_EQ(curve.EvaluateUncached(0.5f), inserted.value);
    EXPECT_EQ(inserted.inSlope, inserted.outSlope);
    EXPECT_EQ(0.0f, AnimationCurve::InterpolateKey(keys[0], keys[1], 1.5f).outSlope);
    EXPECT_EQ(1.0f, AnimationCurve::InterpolateKey(keys[0], keys[1], 1.5f).value);
}

// The layout is the key count, then for each key its time, value, in slope and out slope, then the
// two wrap modes. That makes 4 floats per key for a float, 10 for a vector and 13 for a
// quaternion. Hand-built bytes catch a change made to reading and writing alike, which a round
// trip would miss.
TEST(AnimationCurveTransfer, StreamsMatchHandBuiltBytesForEachValueType)
{
    AnimationCurve floats;
    floats.AddKey(Keyframe(0.5f, 1, 2, 3));
    floats.SetPostWrapMode(2);
    StreamBuilder floatBytes;
    floatBytes.Put<int32_t>(1).Floats({0.5f, 1, 2, 3}).Put<int32_t>(kClamp).Put<int32_t>(kRepeat);
    EXPECT_EQ(floatBytes.Bytes(), ToVector(WriteToBytes(floats)));

    AnimationCurveVec3 vectors;
    vectors.AddKey(KeyframeTpl<Vector3f>(1, Vector3f(1, 2, 3), Vector3f(4, 5, 6), Vector3f(7, 8, 9)));
    StreamBuilder vectorBytes;
    vectorBytes.Put<int32_t>(1).Floats({1, 1, 2, 3, 4, 5, 6, 7, 8, 9}).Put<int32_t>(kClamp).Put<int32_t>(kClamp);
    EXPECT_EQ(vectorBytes.Bytes(), ToVector(WriteToBytes(vectors)));

    StreamBuilder rotationBytes;
    rotationBytes.Put<int32_t>(2)
        .Floats({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0})
        .Floats({1, 0, 1, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2})
        .Put<int32_t>(kPingPong)
        .Put<int32_t>(kRepeat);
    dynamic_array<uint8_t> bytes = rotationBytes.Array();
    AnimationCurveQuat rotations;
    rotations.AddKey(KeyframeTpl<Quaternionf>(0, Quaternionf(1, 0, 0, 0), Quaternionf(), Quaternionf()));
    rotations.AddKey(KeyframeTpl<Quaternionf>(1, Quaternionf(1, 0, 0, 0), Quaternionf(), Quaternionf()));
    // Samples the old keys first so that the curve has a filled cache when it is read into.
    // Without clearing it, the sample after the read could still come from the old rotation.
    rotations.SampleClamped(0.5f);
    ReadFromBytes(bytes, rotations);
    ASSERT_EQ(2, rotations.GetKeyCount());
    EXPECT_EQ(Quaternionf(0, 1, 0, 0), rotations.GetKey(1).value);
    EXPECT_EQ(Quaternionf(2, 2, 2, 2), rotations.GetKey(1).outSlope);
    EXPECT_EQ(4, rotations.GetPreWrapMode());
    EXPECT_EQ(2, rotations.GetPostWrapMode());
    // Halfway between (0, 0, 0, 1) and (0, 1, 0, 0) with flat slopes each part is the plain mean,
    // and the result is not normalized. Key 1's out slope of 2 plays no part, since it belongs to
    // the segment after it.
    EXPECT_EQ(Quaternionf(0, 0.5f, 0, 0.5f), rotations.SampleClamped(0.5f)) << "reading cleared the cache";
    EXPECT_EQ(rotationBytes.Bytes(), ToVector(WriteToBytes(rotations)));
}

// The tree is built from the same transfer code that writes the data, so its names, order and
// version describe the stored form. Renaming a field or changing the version changes what this
// test sees.
TEST(AnimationCurveTransfer, TypeTreeNamesTheFieldsWithVersionAndFlags)
{
    AnimationCurve curve;
    TypeTree tree;
    TypeTreeBuildTransfer transfer(tree, 0, &curve, sizeof(curve));
    transfer.TransferRoot(curve, "AnimationCurve");
    ASSERT_EQ(3u, tree.m_Children.size());
    EXPECT_EQ(2, tree.m_Version);
    const char* names[] = {"m_Curve", "m_PreInfinity", "m_PostInfinity"};
    int i = 0;
    for (const TypeTree& child : tree.m_Children)
    {
        EXPECT_EQ(names[i++], child.m_Name);
        EXPECT_EQ(1u, child.m_MetaFlag & 1u);
    }
    // Goes from m_Curve to its first child, the array, and on to the array's last child, which
    // describes one element. Its 16 bytes are four floats: time, value and the two slopes.
    const TypeTree& key = tree.m_Children.front().m_Children.front().m_Children.back();
    EXPECT_EQ("Keyframe", key.m_Type);
    EXPECT_EQ(16, key.m_ByteSize);
}

// The stream announces 1000 keys but holds the data of one. The curve must end up with no keys at
// all, not even the complete one, and still evaluate to 0 without touching a key.
TEST(AnimationCurveTransfer, ATruncatedStreamReadsNoGarbageKeys)
{
    StreamBuilder stream;
    stream.Put<int32_t>(1000).Floats({0, 1, 2, 3});
    dynamic_array<uint8_t> bytes = stream.Array();
    AnimationCurve curve;
    LogCapture log;
    ReadFromBytes(bytes, curve);
    EXPECT_EQ(0, curve.GetKeyCount());
    EXPECT_EQ(0.0f, curve.Evaluate(1.0f));
}
