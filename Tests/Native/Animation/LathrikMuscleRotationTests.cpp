// Lathrik rotations back to muscle values, and twist moved between limb bones.
#include <cmath>

#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "LathrikExpectations.h"
#include "LathrikRig.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/MusclesFromRotation.h"
#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
class LathrikMuscles : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildCrc32Table(); }
};

// One node with the given axes and local rotation.
struct OneNode
{
    // The node refers to entry 0 of the axes list. The pose is the avatar's default pose inside
    // the blob, so the rotation given here is what Muscles reads, and writing to the pose changes
    // the avatar.
    OneNode(const Axes& axes, const float4& q)
    {
        avatar = BuildGenericAvatar(blob, {{-1, "n", Xform({0, 0, 0, 0}, q), 0}}, -1, {axes});
        pose = avatar->m_DefaultPose.Get();
    }
    float4 Muscles() const { return NodeMusclesFromRotation(*avatar->m_AvatarSkeleton, *pose, 0); }
    LathrikBlob blob;
    AvatarConstant* avatar;
    SkeletonPose* pose;
};

// m_PreQ and m_PostQ keep their defaults; a caller that needs them sets them afterwards.
Axes MakeAxes(uint32_t type, float4 lower, float4 upper, float4 sign = {1, 1, 1, 1})
{
    Axes axes;
    axes.m_Type = type;
    axes.m_LowerLimit = lower;
    axes.m_UpperLimit = upper;
    axes.m_Sgn = sign;
    return axes;
}
}

TEST_F(LathrikMuscles, RotationsGiveTheMusclesOfEachAxesType)
{
    // A turn of 0.6 rad about x. Dividing by the upper limit 2 gives 0.3. With sign -1 the angle
    // is -0.6, so the lower limit is used by its size: -0.6 / 1.
    const float4 turn = {std::sin(0.3f), 0, 0, std::cos(0.3f)};
    ExpectFloat4({0.3f, 0, 0, 0}, OneNode(MakeAxes(0, {-1, -1, -1, 0}, {2, 1, 1, 0}), turn).Muscles(), "0.6 over the upper limit 2");
    ExpectFloat4({-0.6f, 0, 0, 0}, OneNode(MakeAxes(0, {-1, -1, -1, 0}, {2, 1, 1, 0}, {-1, 1, 1, 1}), turn).Muscles(), "sign -1: -0.6 over 1");
    // An upper limit of 0 would be a division by zero, so the muscle is defined as 0.
    ExpectFloat4({0, 0, 0, 0}, OneNode(MakeAxes(0, {-1, -1, -1, 0}, {0, 1, 1, 0}), turn).Muscles(), "a limit of 0 gives 0");

    // Limits of 10 make each muscle a tenth of its angle. For type 0 each component stands alone:
    // x is 2 * atan(0.2058 / 0.7411) = 0.5417, which gives 0.05417. Types 1 and 2 share that x and
    // differ in y and z; type 3 differs in x too.
    const float4 q = QuatNormalize({0.2058f, 0.405f, 0.4944f, 0.7411f});
    const struct
    {
        uint32_t type;
        float4 muscles;
    } cases[] = {
        {1, {0.05417f, 0.06472f, 0.13001f, 0}},
        {2, {0.05417f, 0.11935f, 0.08925f, 0}},
        {3, {0.08766f, 0.04080f, 0.13700f, 0}},
        {0, {0.05417f, 0.10003f, 0.11766f, 0}},
    };
    for (const auto& c : cases)
        ExpectFloat4(c.muscles, OneNode(MakeAxes(c.type, {-10, -10, -10, 0}, {10, 10, 10, 0}), q).Muscles(), "type " + std::to_string(c.type), 1e-4f);

    LathrikBlob blob;
    // Without axes the muscle is x / w. Here w is 0, and the expected 500000 shows that 1e-6 takes
    // its place as the divisor.
    AvatarConstant* bare = BuildGenericAvatar(blob, {{-1, "n", Xform({0, 0, 0, 0}, {0.5f, 0, 0, 0})}});
    EXPECT_FLOAT_EQ(0.5f / 1e-6f, NodeMusclesFromRotation(*bare->m_AvatarSkeleton, *bare->m_DefaultPose, 0).x) << "w = 0 without axes";
}

TEST_F(LathrikMuscles, MusclesToRotationAndBackRoundTrip)
{
    const float4 muscles = {0.3f, -0.4f, 0.2f, 0};
    for (uint32_t type : {0u, 1u, 2u, 3u})
    {
        // The sign of y is reversed and both extra rotations differ from the identity, so the way
        // back has to undo each of them. With plain axes an error in their order would not show.
        Axes axes = MakeAxes(type, {-1, -1, -1, 0}, {1, 1, 1, 0}, {1, -1, 1, 1});
        axes.m_PreQ = QuatNormalize({0.1f, 0.2f, 0, 1});
        axes.m_PostQ = QuatNormalize({0, -0.3f, 0.1f, 1});
        OneNode node(axes, QuatIdentity());
        SetMuscleRotation(*node.avatar->m_AvatarSkeleton, *node.pose, muscles, 0);
        // The tolerance is wider than elsewhere in these checks because the two conversions need
        // not be exact inverses.
        ExpectFloat4(muscles, node.Muscles(), "type " + std::to_string(type), 2e-3f);
        float4 rotation = node.pose->m_X[0].q;
        // The same variable is passed as both arguments, so the call also has to work when its
        // input and its result are one object.
        AlignNodeAxis(*node.avatar->m_AvatarSkeleton, rotation, rotation, 0);
        ExpectFloat4(node.pose->m_X[0].q, rotation, "aligning to itself changes nothing");
    }
}

TEST_F(LathrikMuscles, TwistMovesToTheChildWithoutTurningIt)
{
    LathrikBlob blob;
    AvatarConstant& avatar = *BuildHumanAvatar(blob);
    const Human& human = *avatar.m_Human;
    CountingAllocator allocator;
    // Both poses are made for the human's skeleton, since the bone slots used below point to its
    // nodes.
    SkeletonPose* pose = CreateSkeletonPose(*human.m_Skeleton, allocator);
    SkeletonPose* scratch = CreateSkeletonPose(*human.m_Skeleton, allocator);
    CopySkeletonPose(*human.m_SkeletonPose, *pose);
    const int a = human.m_HumanBoneIndex[15];
    const int b = human.m_HumanBoneIndex[17];
    pose->m_X[a].q = QuatNormalize({0.3f, 0.1f, -0.2f, 1});
    pose->m_X[b].q = QuatNormalize({-0.1f, 0.2f, 0.1f, 1});
    // The two local rotations multiplied give the child's orientation as seen from above the
    // parent. Twist may move between the factors as long as this product stays.
    const float4 before = QuatMul(pose->m_X[a].q, pose->m_X[b].q);

    DistributeTwist(human, *pose, *scratch, 15, 17, {1, 1, 1, 1});
    ExpectFloat4(QuatNormalize({0.3f, 0.1f, -0.2f, 1}), pose->m_X[a].q, "factor 1 keeps the twist", 1e-5f);

    // Works on the pose the first call left. Factor 1 changed nothing there, so the product taken
    // before it still applies.
    DistributeTwist(human, *pose, *scratch, 15, 17, {0, 0, 0, 0});
    EXPECT_NEAR(0.0f, NodeMusclesFromRotation(*human.m_Skeleton, *pose, a).x, 1e-6f) << "the parent gives up its first muscle";
    ExpectFloat4(before, QuatMul(pose->m_X[a].q, pose->m_X[b].q), "the child keeps its orientation", 1e-5f);

    // Follows directly on the pose whose twist has just moved to the child, so the product has to
    // survive both steps.
    RedistributeEndTwist(human, *pose, *scratch, 15, 17);
    ExpectFloat4(before, QuatMul(pose->m_X[a].q, pose->m_X[b].q), "the hand keeps its orientation", 1e-5f);
    DestroySkeletonPose(pose, allocator);
    DestroySkeletonPose(scratch, allocator);
}
