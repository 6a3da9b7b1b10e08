// Lathrik pose operations (muscle rotations, local and global chains) and clip sampling (streamed
// seeks, dense rows).
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Runtime/Animation/Lathrik/ClipStructures.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/Animation/Lathrik/TarnuLathrikAllocator.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
// Components are compared with their sign, so a quaternion and its negative fail here although
// they mean the same rotation.
void ExpectQuat(const float4& expected, const float4& actual, const char* what, float tolerance = 2e-4f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << what;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << what;
    EXPECT_NEAR(expected.w, actual.w, tolerance) << what;
}

class LathrikPose : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildCrc32Table(); }

    // One node with axes of the type; returns its rotation for the muscle values.
    float4 Rotation(uint32_t type, float4 muscles, Axes axes = Axes())
    {
        // The axes are passed by value, so setting the type leaves the caller's copy as it was.
        axes.m_Type = type;
        LathrikBlob blob;
        AvatarConstant* avatar = BuildGenericAvatar(blob, {{-1, "n", Xform({1, 2, 3, 0}), 0}}, -1, {axes});
        SkeletonPose* pose = CreateSkeletonPose(*avatar->m_AvatarSkeleton, allocator);
        SetMuscleRotation(*avatar->m_AvatarSkeleton, *pose, muscles, 0);
        const float4 q = pose->m_X[0].q;
        // The new pose starts at zero while the avatar's default is (1, 2, 3). Still reading 0
        // shows that setting muscles neither writes the translation nor takes it from the default
        // pose.
        EXPECT_EQ(0.0f, pose->m_X[0].t.x) << "the translation is left alone";
        DestroySkeletonPose(pose, allocator);
        return q;
    }

    TarnuLathrikAllocator allocator{kMemAnimation};
};
}

TEST_F(LathrikPose, MuscleRotationsOfEveryAxesType)
{
    // With one muscle in use the four types agree: 0.5 * 1 is an angle of 0.5 rad, so x = sin 0.25
    // = 0.2474 and w = cos 0.25 = 0.9689.
    for (uint32_t type : {1u, 2u, 3u, 0u})
        ExpectQuat({0.24740f, 0, 0, 0.96891f}, Rotation(type, {0.5f, 0, 0, 0}), "0.5 at upper limit 1");
    const float4 v = {0.3f, 0.2f, -0.4f, 0};
    ExpectQuat({0.14576f, 0.06722f, -0.21012f, 0.96441f}, Rotation(1, v), "type 1");
    ExpectQuat({0.14576f, 0.12631f, -0.18087f, 0.96441f}, Rotation(2, v), "type 2");
    ExpectQuat({0.16534f, 0.06720f, -0.21008f, 0.96126f}, Rotation(3, v), "type 3");
    // Here each half angle becomes a tangent: (0.1511, 0.1003, -0.2027, 1) divided by its length
    // of 1.0364 gives these numbers.
    ExpectQuat({0.14584f, 0.09682f, -0.19560f, 0.96493f}, Rotation(7, v), "other types");

    // Each axis has its own case: x has ordinary limits, y a lower limit of 0, and z limits whose
    // signs are swapped.
    Axes lower;
    lower.m_LowerLimit = {-0.5f, 0.0f, 0.5f, 0};
    lower.m_UpperLimit = {1.0f, 1.0f, -1.0f, 0};
    // A negative muscle is scaled by the size of the lower limit: -0.5 * 0.5 = -0.25 rad.
    const float4 negative = Rotation(0, {-0.5f, 0, 0, 0}, lower);
    EXPECT_NEAR(-0.25f, 2.0f * std::atan2(negative.x, negative.w), 1e-3f) << "v -0.5 at lower limit -0.5 is the angle -0.25";
    // The sign acts after the limit is chosen: the muscle is still negative and uses the lower
    // limit, and then the angle is turned round.
    lower.m_Sgn = {-1, 1, 1, 1};
    const float4 signed_ = Rotation(0, {-0.5f, 0, 0, 0}, lower);
    EXPECT_NEAR(0.25f, 2.0f * std::atan2(signed_.x, signed_.w), 1e-3f) << "sign -1 turns it to +0.25";
    ExpectQuat({0, 0, 0, 1}, Rotation(0, {0, -0.7f, 0, 0}, lower), "a lower limit of 0 gives angle 0 for negative values");
    // The upper limit on z is -1. The muscle 0.3 is not scaled by it but becomes an angle of 0.3
    // rad directly.
    const float4 through = Rotation(0, {0, 0, 0.3f, 0}, lower);
    EXPECT_NEAR(0.3f, 2.0f * std::atan2(through.z, through.w), 2e-3f) << "a negative upper limit passes the value through";

    LathrikBlob blob;
    AvatarConstant* avatar = BuildGenericAvatar(blob, {{-1, "n", Xform({0, 0, 0, 0})}});
    SkeletonPose* pose = CreateSkeletonPose(*avatar->m_AvatarSkeleton, allocator);
    SetMuscleRotation(*avatar->m_AvatarSkeleton, *pose, {1, 0, 0, 0}, 0);
    ExpectQuat({0.70711f, 0, 0, 0.70711f}, pose->m_X[0].q, "no axes: normalize (v, 1)");
    DestroySkeletonPose(pose, allocator);
    // A plain tangent would wrap round past a quarter turn, and tan(100) is about -0.59; a large
    // positive value shows that the input is capped instead.
    EXPECT_TRUE(std::isfinite(HalfAngleTangent(100.0f)) && HalfAngleTangent(100.0f) > 3000.0f);
    // The exact tangent of 1.5 is about 14.101, so the function is an approximation; the check
    // pins its value, not the exact one.
    EXPECT_NEAR(14.068f, HalfAngleTangent(1.5f), 0.01f);
}

TEST_F(LathrikPose, GlobalAndLocalChainsRoundTrip)
{
    const float r = std::sqrt(0.5f);
    LathrikBlob blob;
    // Parents stand before their children. The root turns 90 degrees about y and scales by 2, b
    // has an uneven scale, and c is a second branch off the root.
    AvatarConstant* avatar = BuildGenericAvatar(blob, {{-1, "r", Xform({1, 0, 0, 0}, {0, r, 0, r}, {2, 2, 2, 1})},
                                                       {0, "r/a", Xform({0, 1, 0, 0}, {r, 0, 0, r})},
                                                       {1, "r/a/b", Xform({0, 0, 1, 0}, {0, 0, r, r}, {1, 3, 1, 1})},
                                                       {0, "r/c", Xform({5, 0, 0, 0})}});
    const Skeleton& skeleton = *avatar->m_AvatarSkeleton;
    const SkeletonPose& local = *avatar->m_DefaultPose;
    SkeletonPose* global = CreateSkeletonPose(skeleton, allocator);
    SkeletonPose* chain = CreateSkeletonPose(skeleton, allocator);
    SkeletonPose* back = CreateSkeletonPose(skeleton, allocator);
    SkeletonPoseLocalToGlobal(skeleton, local, *global);
    // The offset (0, 1, 0) is doubled and then turned about y, which leaves it alone, so the root
    // at (1, 0, 0) puts the child at (1, 2, 0).
    EXPECT_NEAR(1.0f, global->m_X[1].t.x, 1e-5f);
    EXPECT_NEAR(2.0f, global->m_X[1].t.y, 1e-5f) << "the child's translation takes the root's scale";
    // Walks from node 2 up past the root, with -1 as the end, and must agree with the conversion
    // of the whole skeleton.
    SkeletonPoseLocalToGlobalChain(skeleton, local, *chain, 2, -1);
    // Reads an xform as twelve floats in a row, which relies on its three float4 members lying
    // next to each other.
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR((&global->m_X[2].t.x)[k], (&chain->m_X[2].t.x)[k], 1e-5f) << "component " << k;
    // Filled with the local pose first, so nodes that the chain does not write hold usable values.
    CopySkeletonPose(local, *back);
    SkeletonPoseGlobalToLocalChain(skeleton, *global, *back, 2, 0);
    // The result is compared in global space, so local values count as right when they put the
    // node in the same place.
    SkeletonPoseLocalToGlobalChain(skeleton, *back, *chain, 2, 0);
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR((&global->m_X[2].t.x)[k], (&chain->m_X[2].t.x)[k], 1e-4f) << "round trip, component " << k;

    LathrikBlob one;
    AvatarConstant* single = BuildGenericAvatar(one, {{-1, "n", Xform({3, 4, 5, 0})}});
    SkeletonPose* singleGlobal = CreateSkeletonPose(*single->m_AvatarSkeleton, allocator);
    SkeletonPoseLocalToGlobal(*single->m_AvatarSkeleton, *single->m_DefaultPose, *singleGlobal);
    EXPECT_EQ(4.0f, singleGlobal->m_X[0].t.y);
    // The source has one node and the target four. Node 0 takes the new y of 4, while node 1 keeps
    // the y of 1 from the round trip.
    CopySkeletonPose(*singleGlobal, *back);
    EXPECT_EQ(4.0f, back->m_X[0].t.y);
    EXPECT_NEAR(1.0f, back->m_X[1].t.y, 1e-5f) << "only the smaller count is copied";
    for (SkeletonPose* pose : {global, chain, back, singleGlobal})
        DestroySkeletonPose(pose, allocator);
}

TEST_F(LathrikPose, HumanPoseCopiesAndFixedOrientations)
{
    // Each part that may or may not be copied gets a value other than its default, so a wrong copy
    // shows.
    HumanPose source;
    source.m_RootX.t = {1, 2, 3, 0};
    source.m_GoalArray[2].m_X.t.x = 4;
    source.m_GoalArray[2].m_WeightT = 1;
    source.m_DoFArray[51] = 0.5f;
    source.m_LeftHandPose.m_DoFArray[19] = 0.25f;
    source.m_LeftHandPose.m_Grab = 1;
    source.m_LookAtWeight.x = 1;
    HumanPose muscles;
    // With true the muscles of body and hands are copied and the root stays at zero.
    CopyHumanPose(muscles, source, true);
    EXPECT_EQ(0.5f, muscles.m_DoFArray[51]);
    EXPECT_EQ(0.25f, muscles.m_LeftHandPose.m_DoFArray[19]);
    EXPECT_EQ(0.0f, muscles.m_RootX.t.x);
    HumanPose whole;
    // With false the root and the goals' transforms come along too, but not the weights, the grab
    // or the look-at weight.
    CopyHumanPose(whole, source, false);
    EXPECT_EQ(1.0f, whole.m_RootX.t.x);
    EXPECT_EQ(4.0f, whole.m_GoalArray[2].m_X.t.x);
    EXPECT_EQ(0.0f, whole.m_GoalArray[2].m_WeightT) << "weights are never copied";
    EXPECT_EQ(0.0f, whole.m_LeftHandPose.m_Grab);
    EXPECT_EQ(0.0f, whole.m_LookAtWeight.x);
    ResetHumanPose(whole);
    EXPECT_EQ(0.0f, whole.m_DoFArray[51]);
    EXPECT_EQ(1.0f, whole.m_RootX.q.w);
    // The bits are compared because a check with a tolerance would accept neighbouring floats.
    // memcpy reads them without breaking the aliasing rules.
    EXPECT_EQ(0x3F3504F7u, [] { float f = FixedOrientation(3).y; uint32_t b; std::memcpy(&b, &f, 4); return b; }());
    ExpectQuat({0.5f, -0.5f, 0.5f, 0.5f}, FixedOrientation(1), "orientation 1", 0.0f);
}

namespace
{
class LathrikSampling : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildCrc32Table(); }
    TarnuLathrikAllocator allocator{kMemAnimation};
};

// Frames (time, keys): the first frame early, one per key time, an end frame at infinity.
ClipDesc TwoCurveClip(bool streamed)
{
    // Both kinds of clip get the same curves. At a rate of 2, dense rows fall at 0, 0.5 and 1,
    // exactly on the keys of curve a, while curve b passes 15 in the middle.
    ClipDesc desc;
    desc.streamed = streamed;
    desc.curves = {{"a", 0, {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 3.0f}}}, {"b", 0, {{0.0f, 10.0f}, {1.0f, 20.0f}}}};
    desc.denseSampleRate = 2.0f;
    return desc;
}
}

TEST_F(LathrikSampling, StreamedSeeksReadOnlyNewFramesForwardAndRestartBackward)
{
    LathrikBlob blob;
    ClipMuscleConstant* constant = BuildMuscleClip(blob, TwoCurveClip(true));
    const Clip& clip = *constant->m_Clip;
    EXPECT_TRUE(ValidateClipCurves(clip));
    // The memory carries the read position and the last time from call to call, so the checks
    // below depend on their order.
    ClipMemory* memory = CreateClipMemory(clip, allocator);
    ClipValues* values = CreateClipValues(clip, allocator);
    // Frames: -1 (2 keys), 0.5 (1 key), 1.0 (2 keys), infinity.
    const int32_t frame0 = 8 + 2 * 20, frame1 = 8 + 20;
    EXPECT_NEAR(0.5f, SampleClipCurve(clip, 0.25f, *memory, 0), 1e-6f);
    EXPECT_EQ(frame0, memory->streamed.readOffset);
    EXPECT_NEAR(12.5f, SampleClipCurve(clip, 0.25f, *memory, 1), 1e-5f);
    EXPECT_EQ(frame0, memory->streamed.readOffset) << "the same time reads nothing";
    // Between the keys 1 at 0.5 and 3 at 1.0, halfway gives 2. The read position moves from 48 to
    // 76.
    EXPECT_NEAR(2.0f, SampleClipCurve(clip, 0.75f, *memory, 0), 1e-6f);
    EXPECT_EQ(frame0 + frame1, memory->streamed.readOffset) << "forward reads only the new frame";
    // The time is below the last one, so reading starts over. This call fills both curves: 0.1 * 2
    // = 0.2 and 10 + 0.1 * 10 = 11.
    SampleClip(clip, 0.1f, *memory, *values->m_Values);
    EXPECT_EQ(frame0, memory->streamed.readOffset) << "backward restarts from the first frame";
    EXPECT_NEAR(0.2f, values->m_Values->m_FloatValues[0], 1e-6f);
    EXPECT_NEAR(11.0f, values->m_Values->m_FloatValues[1], 1e-5f);
    // The frame at 0.5 counts as reached when the time equals it.
    EXPECT_NEAR(1.0f, SampleClipCurve(clip, 0.5f, *memory, 0), 1e-6f) << "a key at the frame time gives its value";
    // Past the last key the value holds, and the end frame at infinity is still ahead of any
    // finite time.
    EXPECT_NEAR(3.0f, SampleClipCurve(clip, 100.0f, *memory, 0), 1e-6f);
    EXPECT_EQ(0.0f, SampleClipCurve(clip, 100.0f, *memory, 7)) << "a curve beyond the clip reads 0";
    DestroyClipValues(values, allocator);
    DestroyClipMemory(memory, allocator);
}

TEST_F(LathrikSampling, CorruptStreamsStopAtTheDataEndAndSkipBadCurves)
{
    LathrikBlob blob;
    ClipMuscleConstant* constant = BuildMuscleClip(blob, TwoCurveClip(true));
    Clip& clip = *constant->m_Clip;
    ClipMemory* memory = CreateClipMemory(clip, allocator);
    uint32_t* words = clip.m_StreamedClip.data.Get();
    // The first frame is 48 bytes, or 12 words, so word 12 is the second frame's time and word 13
    // its key count.
    words[2] = 9;  // the first key names curve 9
    words[13] = 1000; // the second frame claims 1000 keys
    {
        LogCapture log;
        EXPECT_FALSE(ValidateClipCurves(clip));
        // One message is logged although two things are wrong in the data.
        EXPECT_EQ(1u, log.Count());
    }
    EXPECT_EQ(0.0f, SampleClipCurve(clip, 5.0f, *memory, 0)) << "the bad key is skipped; curve 0 keeps its zeroed cache";
    EXPECT_EQ(8 + 2 * 20, memory->streamed.readOffset) << "the overrunning frame is never consumed";
    clip.m_StreamedClip.dataSize = 3; // shorter than one frame
    // Puts the memory back to its start by hand; otherwise the time of 5 would equal the last one
    // and nothing would be read at all.
    memory->streamed.lastTime = -std::numeric_limits<float>::infinity();
    memory->streamed.readOffset = 0;
    SampleClipCurve(clip, 5.0f, *memory, 1);
    EXPECT_EQ(0, memory->streamed.readOffset);
    DestroyClipMemory(memory, allocator);
}

TEST_F(LathrikSampling, DenseClipsExtrapolateBeforeTheFirstFrameAndClampAfterTheLast)
{
    LathrikBlob blob;
    ClipMuscleConstant* constant = BuildMuscleClip(blob, TwoCurveClip(false));
    Clip& clip = *constant->m_Clip;
    ASSERT_EQ(3, clip.m_DenseClip.m_FrameCount);
    ClipMemory* memory = CreateClipMemory(clip, allocator);
    // The time multiplied by the rate gives the position in frames: 0.75 is 1.5, halfway between 1
    // and 3 for a. -0.25 is -0.5, which gives 0 - 0.5 * 1 and 10 - 0.5 * 5 = 7.5. -0.75 is -1.5,
    // more than one frame early, so frame 0 is used.
    const struct
    {
        float time, a, b;
        const char* what;
    } cases[] = {
        {0.25f, 0.5f, 12.5f, "between frames 0 and 1"},
        {-0.25f, -0.5f, 7.5f, "within a frame before the start: extrapolated from frames 0 and 1"},
        {-0.75f, 0.0f, 10.0f, "earlier: frame 0"},
        {0.75f, 2.0f, 17.5f, "between frames 1 and 2"},
        {5.0f, 3.0f, 20.0f, "after the last frame: the last frame"},
    };
    // One memory serves these jumps back and forth in time without a reset between them.
    for (const auto& c : cases)
    {
        EXPECT_NEAR(c.a, SampleClipCurve(clip, c.time, *memory, 0), 1e-5f) << c.what;
        EXPECT_NEAR(c.b, SampleClipCurve(clip, c.time, *memory, 1), 1e-5f) << c.what;
    }
    ValueArray* values = CreateValueArray(*clip.m_Binding, allocator);
    // A value other than 0 is put in first, so the zero below must have been written by the call.
    values->m_FloatValues[0] = 7.0f;
    clip.m_DenseClip.m_FrameCount = 0;
    SampleClip(clip, 0.5f, *memory, *values);
    EXPECT_EQ(0.0f, values->m_FloatValues[0]) << "a clip without frames gives zeros";
    EXPECT_EQ(0.0f, SampleClipCurve(clip, 0.5f, *memory, 1));
    // Four rows of two curves need 8 samples, but three rows were built, which is 6; sampling by
    // this count would read past the end.
    clip.m_DenseClip.m_FrameCount = 4;
    LogCapture log;
    EXPECT_FALSE(ValidateClipCurves(clip)) << "more frames than samples";
    DestroyValueArray(values, allocator);
    DestroyClipMemory(memory, allocator);
}
