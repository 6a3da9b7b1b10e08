// Lathrik clip slot blending, generic clip root motion and writing clip curves into skeleton poses.
#include <cmath>

#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "LathrikExpectations.h"
#include "LathrikRig.h"
#include "Runtime/Animation/Lathrik/ClipToSkeletonPose.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/GenericClip.h"
#include "Runtime/Animation/Lathrik/SlotBlending.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
const float kHalfSqrt2 = std::sqrt(0.5f);

class LathrikSlots : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildCrc32Table(); }
    CountingAllocator allocator;
};
}

TEST_F(LathrikSlots, XformSlotsFillMissingWeightWithTheIdentityAndKeepOneHemisphere)
{
    const xform x = Xform({1, 2, 3, 0}, {kHalfSqrt2, 0, 0, kHalfSqrt2}, {4, 1, 9, 1});
    const float w06 = 0.6f;
    const xform one = BlendXformSlots(&x, &w06, 1);
    ExpectFloat4({0.6f, 1.2f, 1.8f, 0}, one.t, "t is 0.6 t");
    ExpectFloat4(QuatNormalize({0.6f * kHalfSqrt2, 0, 0, 0.6f * kHalfSqrt2 + 0.4f}), one.q, "40 % towards the identity");
    ExpectFloat4({std::pow(4.0f, 0.6f), 1, std::pow(9.0f, 0.6f), 1}, one.s, "s^0.6");

    xform pair[2] = {x, x};
    pair[1].q = x.q * -1.0f;
    const float half[2] = {0.5f, 0.5f};
    ExpectFloat4(x.q, BlendXformSlots(pair, half, 2).q, "q and -q blend to q");
    const float heavy[2] = {1.0f, 1.0f};
    pair[1].q = QuatIdentity();
    ExpectFloat4(QuatNormalize(x.q + QuatIdentity()), BlendXformSlots(pair, heavy, 2).q, "weights above 1 add no identity");

    LathrikBlob blob;
    AvatarConstant* avatar = BuildGenericAvatar(blob, {{-1, "a", x}, {0, "a/b", x}});
    SkeletonPose* destination = CreateSkeletonPose(*avatar->m_AvatarSkeleton, allocator);
    destination->m_X[1].t.x = 7;
    BlendSkeletonPoseSlots(*destination, nullptr, nullptr, 0);
    ExpectFloat4({0, 0, 0, 0}, destination->m_X[1].t, "n = 0: t 0");
    ExpectFloat4({0, 0, 0, 1}, destination->m_X[1].q, "n = 0: the identity rotation");
    SkeletonPose* sources[1] = {avatar->m_DefaultPose.Get()};
    BlendSkeletonPoseSlots(*destination, sources, &w06, 1);
    ExpectFloat4(one.q, destination->m_X[1].q, "each node as BlendXformSlots");
    DestroySkeletonPose(destination, allocator);
}

TEST_F(LathrikSlots, FloatValueSlotsUseTheDefaultForAClipWithoutTheValue)
{
    LathrikBlob blob;
    ClipDesc withValue;
    withValue.curves = {{"Other", 0, {{0, 1}}}, {"Value", 0, {{0, 8}}}};
    ClipDesc without;
    without.curves = {{"Other", 0, {{0, 1}}}};
    const ClipMuscleConstant* a = BuildMuscleClip(blob, without);
    const ClipMuscleConstant* b = BuildMuscleClip(blob, withValue);
    ControllerDesc desc;
    desc.parameters = {{"Flag", kBoolType}, {"Value", kFloatType, 2.0f}};
    desc.layers = {};
    ControllerConstant* controller = BuildController(blob, desc);
    ValueArray* values[2] = {CreateValueArray(*a->m_Clip->m_Binding, allocator), CreateValueArray(*b->m_Clip->m_Binding, allocator)};
    values[1]->m_FloatValues[1] = 8.0f;
    const ValueArrayConstant* constants[2] = {a->m_Clip->m_Binding.Get(), b->m_Clip->m_Binding.Get()};
    const float w[2] = {0.25f, 0.75f};
    ValueArray* destination = CreateValueArray(*controller->m_Values, allocator);
    float weights[2] = {9, 9};
    BlendFloatValueSlots(constants, values, w, 2, *controller->m_Values, *controller->m_DefaultValues, *destination, weights);
    EXPECT_FLOAT_EQ(0.25f * 2.0f + 0.75f * 8.0f, destination->m_FloatValues[0]);
    EXPECT_FLOAT_EQ(1.0f, weights[1]);
    EXPECT_EQ(0.0f, weights[0]) << "other types keep weight 0";

    const int32_t listed[1] = {1};
    destination->m_FloatValues[0] = 5.0f;
    CopyValuesByIndex(constants[0], values[0], listed, 1, controller->m_Values.Get(), *destination, weights);
    EXPECT_EQ(5.0f, destination->m_FloatValues[0]) << "a listed entry the source lacks copies nothing";
    EXPECT_EQ(0.0f, weights[1]);
    CopyValuesByIndex(constants[1], values[1], listed, 1, controller->m_Values.Get(), *destination, weights);
    EXPECT_EQ(8.0f, destination->m_FloatValues[0]);
    EXPECT_EQ(1.0f, weights[1]);
    EXPECT_EQ(0.0f, weights[0]);
    for (ValueArray* v : {values[0], values[1], destination})
        DestroyValueArray(v, allocator);
}

TEST_F(LathrikSlots, PoseDifferencesAgainstAReference)
{
    HumanPose pose;
    pose.m_RootX = Xform({1, 2, 3, 0}, {0, kHalfSqrt2, 0, kHalfSqrt2}, {2, 2, 2, 1});
    pose.m_GoalArray[1].m_X.t.x = 3;
    pose.m_DoFArray[4] = 0.5f;
    pose.m_RightHandPose.m_DoFArray[2] = 0.25f;
    HumanPose difference = pose;
    SubtractHumanPose(difference, difference, pose);
    ExpectFloat4({0, 0, 0, 0}, difference.m_RootX.t, "identity root");
    ExpectFloat4({0, 0, 0, 1}, difference.m_RootX.q, "identity root");
    ExpectFloat4({1, 1, 1, 1}, difference.m_RootX.s, "identity root");
    EXPECT_EQ(0.0f, difference.m_GoalArray[1].m_X.t.x);
    EXPECT_EQ(0.0f, difference.m_DoFArray[4]);
    EXPECT_EQ(0.0f, difference.m_RightHandPose.m_DoFArray[2]);
    HumanPose* sources[1] = {&pose};
    const float w = 1.0f;
    HumanPose blended;
    BlendHumanPoseSlots(blended, sources, &w, 1);
    EXPECT_FLOAT_EQ(0.5f, blended.m_DoFArray[4]);
    EXPECT_FLOAT_EQ(3.0f, blended.m_GoalArray[1].m_X.t.x);
    BlendHumanPoseSlots(blended, sources, &w, 0);
    EXPECT_EQ(0.0f, blended.m_DoFArray[4]) << "n = 0: muscles 0";
}

namespace
{
// A clip whose root moves 10 units along x over its cycle.
ClipDesc RootClip(bool loop)
{
    ClipDesc desc;
    desc.curves = {{"RootT.x", 0, {{0.0f, 0.0f}, {1.0f, 10.0f}}}};
    desc.rootCurves[0] = 0;
    desc.loopBlend = loop;
    return desc;
}

struct RootMotion
{
    RootMotion(bool loop, float orientationOffset = 0.0f) : constant(BuildMuscleClip(blob, RootClip(loop)))
    {
        constant->m_MotionStopX.t.x = 10.0f;
        constant->m_OrientationOffsetY = orientationOffset;
        output = CreateClipOutput(*constant, allocator);
        memory = CreateMotionMemory(*constant, false, nullptr, allocator);
    }
    ~RootMotion()
    {
        DestroyClipOutput(output, allocator);
        DestroyMotionMemory(memory, allocator);
    }
    const ClipOutput& Evaluate(float previous, float time, bool reverse = false)
    {
        ClipInput input;
        input.previousTime = previous;
        input.time = time;
        input.reverse = reverse;
        EvaluateGenericRootMotion(*constant, input, *output, *memory);
        EvaluateClipValues(*constant, input, *output, *memory);
        return *output;
    }
    LathrikBlob blob;
    ClipMuscleConstant* constant;
    CountingAllocator allocator;
    ClipOutput* output;
    MotionMemory* memory;
};
}

TEST_F(LathrikSlots, GenericRootMotionWrapsLoopsForwardAndBackward)
{
    const struct
    {
        bool loop;
        float previous, time;
        bool reverse;
        float delta, root;
        const char* what;
    } cases[] = {
        {true, 0.9f, 0.1f, false, 2.0f, 1.0f, "a forward wrap: to the stop, then from the start"},
        {true, 0.5f, 1.0f, false, -5.0f, 0.0f, "d = 0.5 exactly is no wrap"},
        {true, 0.1f, 2.3f, false, 2.0f, 3.0f, "whole cycles between add no motion"},
        {true, 0.9f, 0.1f, true, -2.0f, 9.0f, "a backward wrap"},
        {false, 0.9f, 1.25f, false, 1.0f, 10.0f, "a clip without loop clamps at its end"},
        {true, 0.3f, 0.3f, false, 0.0f, 3.0f, "no time passed"},
    };
    for (const auto& c : cases)
    {
        RootMotion clip(c.loop);
        const ClipOutput& output = clip.Evaluate(c.previous, c.time, c.reverse);
        EXPECT_NEAR(c.delta, output.deltaX.t.x, 1e-4f) << c.what;
        EXPECT_NEAR(c.root, output.rootX.t.x, 1e-4f) << c.what;
        ExpectFloat4({0, 0, 0, 1}, output.deltaX.q, c.what);
    }
    RootMotion clip(true);
    EXPECT_NEAR(-2.5f, clip.Evaluate(0.0f, -0.25f).rootX.t.x, 1e-4f) << "a negative time samples before the start";
    EXPECT_FLOAT_EQ(-0.25f, clip.output->normalizedTime);
    EXPECT_NEAR(-2.5f, clip.output->clipValues->m_Values->m_FloatValues[0], 1e-4f);
}

TEST_F(LathrikSlots, OrientationOffsetsTurnTheRootAndTheDeltaTranslation)
{
    RootMotion quarter(false, 90.0f);
    const ClipOutput& output = quarter.Evaluate(0.4f, 0.5f);
    ExpectFloat4({0, kHalfSqrt2, 0, kHalfSqrt2}, output.rootX.q, "rootX a quarter turn about y");
    ExpectFloat4({0, kHalfSqrt2, 0, kHalfSqrt2}, output.startX.q, "startX too");
    ExpectFloat4({0, 0, 1, 0}, output.deltaX.t, "the delta's translation turned by -90 degrees", 1e-4f);
    ExpectFloat4({0, 0, 0, 1}, output.deltaX.q, "the delta's rotation unchanged");
    RootMotion beyond(false, 190.0f);
    const float4 q = beyond.Evaluate(0.4f, 0.5f).rootX.q;
    EXPECT_NEAR(1.0f, std::fabs(q.y), 1e-3f) << "190 acts as 180";
    RootMotion noRoot(false);
    noRoot.constant->m_IndexArray[0] = 5;
    noRoot.output->startX.t.x = 42.0f;
    EXPECT_EQ(0.0f, noRoot.Evaluate(0.1f, 0.5f).deltaX.t.x) << "a root curve beyond the clip counts as none";
    EXPECT_EQ(42.0f, noRoot.output->startX.t.x) << "start keeps what it held";
}

namespace
{
struct WrittenClip
{
    WrittenClip(int rootMotionNode, ClipDesc desc) : constant(BuildMuscleClip(blob, desc))
    {
        avatar = BuildGenericAvatar(avatarBlob,
                                    {{-1, "r", Xform({0, 0, 0, 0})}, {0, "r/a", Xform({0, 1, 0, 0})}, {1, "r/a/b", Xform({0, 1, 0, 0}, {0, 0, 0, 2})},
                                     {2, "r/a/b/c", Xform({0, 1, 0, 0})}},
                                    rootMotionNode);
        output = CreateClipOutput(*constant, allocator);
        memory = CreateClipMemory(*constant->m_Clip, allocator);
        const Skeleton& skeleton = *avatar->m_AvatarSkeleton;
        for (SkeletonPose** pose : {&slot, &global, &start, &stop})
            *pose = CreateSkeletonPose(skeleton, allocator);
        mask.assign(4, 0u);
    }
    ~WrittenClip()
    {
        for (SkeletonPose* pose : {slot, global, start, stop})
            DestroySkeletonPose(pose, allocator);
        DestroyClipOutput(output, allocator);
        DestroyClipMemory(memory, allocator);
    }
    void Write(std::vector<float> values, float normalizedTime = 0.0f)
    {
        for (size_t k = 0; k < values.size(); ++k)
            output->clipValues->m_Values->m_FloatValues[k] = values[k];
        output->normalizedTime = normalizedTime;
        WriteClipToSkeletonPose(*avatar, *slot, *global, mask.data(), *start, *stop, *avatar->m_DefaultPose, *constant, *output, *memory);
    }
    LathrikBlob blob;
    LathrikBlob avatarBlob;
    ClipMuscleConstant* constant;
    AvatarConstant* avatar;
    CountingAllocator allocator;
    ClipOutput* output;
    ClipMemory* memory;
    SkeletonPose *slot, *global, *start, *stop;
    std::vector<uint32_t> mask;
};

ClipDesc Curves(size_t count)
{
    ClipDesc desc;
    for (size_t k = 0; k < count; ++k)
        desc.curves.push_back({"c" + std::to_string(k), 0, {{0, 0}}});
    return desc;
}
}

TEST_F(LathrikSlots, CurvesDriveTheirComponentsAndTheRestComesFromTheDefaultPose)
{
    WrittenClip clip(-1, Curves(1));
    clip.memory->curveTargets[0] = {2, 5};
    clip.Write({2.0f});
    EXPECT_EQ((1u << 5) | (1u << 17) | (1u << 25), clip.mask[2]);
    ExpectFloat4(QuatNormalize({0, 2, 0, 2}), clip.slot->m_X[2].q, "q.y from the curve, the other lanes from the default");
    ExpectFloat4({0, 1, 0, 0}, clip.slot->m_X[3].t, "an untouched node is the default");
    EXPECT_EQ(0u, clip.mask[3]);
    clip.memory->curveTargets[0] = {9, 5};
    clip.Write({2.0f});
    EXPECT_EQ(0u, clip.mask[3]) << "a target beyond the skeleton is ignored";

    WrittenClip rerooted(3, Curves(2));
    rerooted.memory->curveTargets[0] = {1, 0};
    rerooted.memory->curveTargets[1] = {3, 1};
    rerooted.output->rootX.t = {0, 5, 0, 0};
    rerooted.Write({7.0f, 4.0f});
    ExpectFloat4({0, 1, 0, 0}, rerooted.slot->m_X[1].t, "nodes above the root motion node keep the default");
    EXPECT_EQ(1u << 12 | (1u << 25), rerooted.mask[1]) << "their component bits are dropped";
    ExpectFloat4({0, 0, 0, 1}, rerooted.slot->m_X[0].q, "the root is reset");
    EXPECT_NEAR(6.0f - (5.0f + 2.0f), rerooted.slot->m_X[3].t.y, 1e-5f) << "node 3 keeps its global height 6 under a root at rootX (5)";
}

TEST_F(LathrikSlots, LoopCorrectionsShiftByTheStartStopDifference)
{
    ClipDesc desc = Curves(2);
    desc.loopBlend = true;
    desc.curves[0].start = 10.0f;
    desc.curves[0].stop = 20.0f;
    desc.curves[1].start = 2.0f;
    desc.curves[1].stop = 1.0f;
    WrittenClip at25(-1, desc);
    at25.memory->curveTargets[0] = {3, 0};
    at25.memory->curveTargets[1] = {3, 8};
    at25.Write({15.0f, 1.5f}, 0.25f);
    EXPECT_NEAR(15.0f - 2.5f, at25.slot->m_X[3].t.x, 1e-5f);
    WrittenClip at50(-1, desc);
    at50.memory->curveTargets[0] = {3, 0};
    at50.memory->curveTargets[1] = {3, 8};
    at50.Write({15.0f, 1.5f}, 0.5f);
    EXPECT_NEAR(1.5f * std::sqrt(2.0f), at50.slot->m_X[3].s.x, 1e-5f);
    at50.Write({15.0f, 1.5f}, 0.0f);
    EXPECT_NEAR(15.0f, at50.slot->m_X[3].t.x, 1e-5f) << "u = 0 changes nothing";
}
