/*
 * Turns a human pose into a skeleton pose whose body frame, a mass centre with an orientation,
 * lands on the pose's root. Muscles are applied to a copy of the default skeleton, the body frame
 * is measured on the result, and the hips are re-expressed relative to it before node 0 receives
 * the root. A second pose may then replace the muscles and goals while the first still decides
 * where the body is. Muscles of missing bones are folded into neighbours before each application.
 */
#include "Runtime/Animation/Lathrik/HumanSkeletonPose.h"

#include <cmath>

#include "Runtime/Animation/Lathrik/FootStabilization.h"
#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
// Muscle feeding the x, y and z inputs of each bone slot's rotation, -1 = none.
const int8_t kBoneMuscles[Human::kBoneCount][3] = {
    {-1, -1, -1}, {20, 19, 18}, {28, 27, 26}, {22, -1, 21}, {30, -1, 29}, {-1, 24, 23}, {-1, 32, 31}, {2, 1, 0},
    {5, 4, 3},    {8, 7, 6},    {11, 10, 9},  {-1, 35, 34}, {-1, 44, 43}, {38, 37, 36}, {47, 46, 45}, {40, -1, 39},
    {49, -1, 48}, {-1, 42, 41}, {-1, 51, 50}, {-1, -1, 25}, {-1, -1, 33}, {-1, 13, 12}, {-1, 15, 14}, {-1, 17, 16},
};


// The rotation of the matrix with columns x, y, z (trace method, else the largest diagonal).
float4 QuatFromColumns(const float4& x, const float4& y, const float4& z)
{
    // Each branch keeps the divisor s well away from zero. A half turn about y has trace -1 and
    // its largest diagonal in y, so s = 4 and q = (0, 1, 0, 0).
    const float trace = x.x + y.y + z.z;
    float4 q;
    if (trace > 0.0f)
    {
        const float s = 2.0f * std::sqrt(trace + 1.0f);
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
    }
    else if (x.x > y.y && x.x > z.z)
    {
        const float s = 2.0f * std::sqrt(1.0f + x.x - y.y - z.z);
        q = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    }
    else if (y.y > z.z)
    {
        const float s = 2.0f * std::sqrt(1.0f + y.y - x.x - z.z);
        q = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    }
    else
    {
        const float s = 2.0f * std::sqrt(1.0f + z.z - x.x - y.y);
        q = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
    }
    return QuatNormalize(q);
}

// Scales only the translation, from the pose's normalised units to the skeleton's size, before
// placing it under the avatar.
xform ScaledInAvatar(const xform& avatarX, const xform& x, float scale)
{
    xform scaled = x;
    scaled.t = x.t * scale;
    return ComposeXform(avatarX, scaled);
}

// Returns 0 for a missing node or one without axes, which turns the foot offset that uses it into
// no offset.
float AxesLength(const Skeleton& skeleton, int node)
{
    if (node < 0)
        return 0.0f;
    const int axes = skeleton.m_Node[node].m_AxesId;
    return axes >= 0 ? skeleton.m_AxesArray[axes].m_Length : 0.0f;
}

void CopyMuscles(HumanPose& destination, const HumanPose& source) { CopyHumanPose(destination, source, true); }
}

void ApplyHumanPose(const AvatarConstant& avatar, const AvatarInput& input, AvatarOutput& output, AvatarMemory& memory, AvatarWorkspace& workspace,
                    const ControllerConstant* controller)
{
    if (controller == nullptr || avatar.m_Human.IsNull())
        return;
    const xform avatarX = memory.m_AvatarX;
    HumanPose muscles;
    const HumanPose* musclePose = nullptr;
    if (input.useFullPose)
        CopyHumanPose(output.motionPose, output.pose, false);
    else if (controller->m_LayerCount >= 2)
    {
        // A copy is needed because output.pose is also the target, which BuildHumanSkeletonPose
        // overwrites before it reads the muscle pose's goals.
        CopyHumanPose(muscles, output.pose, false);
        musclePose = &muscles;
    }
    BuildHumanSkeletonPose(*avatar.m_Human, output.motionPose, musclePose, avatarX, output.pose, *workspace.humanLocalPose, *workspace.humanGlobalPose);
    if (workspace.m_StateFlag)
    {
        StabilizeFoot(true, avatar, input, memory, workspace, output);
        StabilizeFoot(false, avatar, input, memory, workspace, output);
    }
    CopySkeletonPose(*output.skeletonPose, *workspace.layerSkeletonPose);
}

// The global pose serves to measure the body frame. It is not rebuilt after the hips, the second
// muscles and the root change the local pose, so read local for the final result.
void BuildHumanSkeletonPose(const Human& human, const HumanPose& source, const HumanPose* musclePose, const xform& avatarX, HumanPose& target,
                            SkeletonPose& local, SkeletonPose& global)
{
    const Skeleton& skeleton = *human.m_Skeleton;
    CopyHumanPose(target, source, false);
    target.m_RootX = ScaledInAvatar(avatarX, source.m_RootX, human.m_Scale);
    const HumanPose& goals = musclePose != nullptr ? *musclePose : source;
    for (int k = 0; k < HumanPose::kGoalCount; ++k)
    {
        xform& goal = target.m_GoalArray[k].m_X;
        goal = ScaledInAvatar(avatarX, goals.m_GoalArray[k].m_X, human.m_Scale);
        if (k < 2)
        {
            // Slots 5 and 6 are the feet. Their goals move back along their own x axis by the
            // foot's axis length: with length 0.1 and scale 1, by 0.1. This comes after the
            // scaling into the avatar, so the length is used as stored.
            const float length = AxesLength(skeleton, human.m_HumanBoneIndex[5 + k]);
            goal.t = goal.t + QuatRotate(goal.q, {-length * goal.s.x, 0.0f, 0.0f, 0.0f});
        }
    }
    // The source comes first here, the reverse of CopyHumanPose.
    CopySkeletonPose(*human.m_SkeletonPose, local);
    FoldMissingBoneMuscles(human, target);
    ApplyMusclesToSkeleton(human, target, local);
    SkeletonPoseLocalToGlobal(skeleton, local, global);
    const xform body = ComputeBodyFrame(human, global);
    const int hips = human.m_HumanBoneIndex[0];
    // With the hips relative to the body frame, setting node 0 to the root at the end places the
    // body frame, not the hips, on that root.
    if (hips >= 0)
        local.m_X[hips] = InverseComposeXform(body, global.m_X[hips]);
    // The body frame was measured with the source's muscles and stays so. The hips set above
    // survive this second pass because ApplyMusclesToSkeleton starts at slot 1.
    if (musclePose != nullptr)
    {
        CopyMuscles(target, *musclePose);
        // The copied muscles are unfolded again, so the fold has to be repeated.
        FoldMissingBoneMuscles(human, target);
        ApplyMusclesToSkeleton(human, target, local);
    }
    local.m_X[0] = target.m_RootX;
}

// Moves the muscles of absent bones to a present neighbour so their motion isn't lost: slot 9 into
// 10, 8 into 7, and 11 and 12 into 13 and 14 at reduced strength. With slot 11 missing, a value of
// 1 in muscle 34 adds 0.15 to muscle 36. Each source is zeroed, so folding twice adds nothing.
void FoldMissingBoneMuscles(const Human& human, HumanPose& pose)
{
    float* m = pose.m_DoFArray;
    auto fold = [m](int into, int from, float k) {
        m[into] += k * m[from];
        m[from] = 0.0f;
    };
    if (human.m_HumanBoneIndex[9] == -1)
        for (int i = 0; i < 3; ++i)
            fold(9 + i, 6 + i, 1.0f);
    if (human.m_HumanBoneIndex[8] == -1)
        for (int i = 0; i < 3; ++i)
            fold(0 + i, 3 + i, 1.0f);
    if (human.m_HumanBoneIndex[11] == -1)
    {
        fold(36, 34, 0.15f);
        fold(37, 35, 0.28125f);
    }
    if (human.m_HumanBoneIndex[12] == -1)
    {
        fold(45, 43, 0.15f);
        fold(46, 44, 0.28125f);
    }
}

void ApplyMusclesToSkeleton(const Human& human, const HumanPose& pose, SkeletonPose& local)
{
    for (int slot = 1; slot < Human::kBoneCount; ++slot)
        ApplyBoneMuscles(human, pose, local, slot);
    if (human.m_HasLeftHand && !human.m_LeftHand.IsNull())
        ApplyFingerMuscles(*human.m_LeftHand, *human.m_Skeleton, pose.m_LeftHandPose, local);
    if (human.m_HasRightHand && !human.m_RightHand.IsNull())
        ApplyFingerMuscles(*human.m_RightHand, *human.m_Skeleton, pose.m_RightHandPose, local);
}

void ApplyBoneMuscles(const Human& human, const HumanPose& pose, SkeletonPose& local, int slot)
{
    const int node = human.m_HumanBoneIndex[slot];
    if (node == -1)
        return;
    float v[3];
    // Inputs without a muscle stay 0. Slot 3, for example, reads muscle 22 for x, nothing for y
    // and 21 for z.
    for (int k = 0; k < 3; ++k)
        v[k] = kBoneMuscles[slot][k] >= 0 ? pose.m_DoFArray[kBoneMuscles[slot][k]] : 0.0f;
    SetMuscleRotation(*human.m_Skeleton, local, {v[0], v[1], v[2], 0.0f}, node);
}

void ApplyFingerMuscles(const Hand& hand, const Skeleton& skeleton, const HandPose& pose, SkeletonPose& local)
{
    // Four muscles drive three bones: the first bone takes two, the others one each. Finger 2
    // reads muscles 8 to 11 and turns the nodes at 6 to 8.
    for (int f = 0; f < 5; ++f)
    {
        const float* m = pose.m_DoFArray + 4 * f;
        const float4 phalanges[3] = {{0.0f, m[1], m[0], 0.0f}, {0.0f, 0.0f, m[2], 0.0f}, {0.0f, 0.0f, m[3], 0.0f}};
        for (int p = 0; p < 3; ++p)
        {
            const int node = hand.m_HandBoneIndex[3 * f + p];
            if (node != -1)
                SetMuscleRotation(skeleton, local, phalanges[p], node);
        }
    }
}

xform ComputeBodyFrame(const Human& human, const SkeletonPose& global)
{
    float4 sum = {0.0f, 0.0f, 0.0f, 0.0f};
    float total = 0.0f;
    int present = 0;
    float4 unweighted = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int slot = 0; slot < Human::kBoneCount; ++slot)
    {
        // Absent slots add neither position nor mass, so the mean is taken over the present parts
        // alone.
        if (human.m_HumanBoneIndex[slot] == -1)
            continue;
        const float4 c = BodyPartCenter(human, global, slot);
        sum = sum + c * human.m_HumanBoneMass[slot];
        total += human.m_HumanBoneMass[slot];
        unweighted = unweighted + c;
        ++present;
    }
    xform frame;
    // Without masses every present part weighs the same.
    if (total > 0.0f)
        frame.t = sum * (1.0f / total);
    else if (present > 0)
        frame.t = unweighted * (1.0f / static_cast<float>(present));
    frame.t.w = 0.0f;
    frame.q = BodyOrientation(human, global);
    return frame;
}

// P indexes without a check, so the slots read unconditionally must exist: 1, 2 and 7 for the
// hips, and 13 and 14 for the fallbacks of 7 and 8.
float4 BodyPartCenter(const Human& human, const SkeletonPose& global, int slot)
{
    const int32_t* nodes = human.m_HumanBoneIndex;
    auto P = [&](int k) { return global.m_X[nodes[k]].t; };
    auto present = [&](int k) { return nodes[k] != -1; };
    // A part whose far end is missing has its centre at its own node.
    auto half = [&](int a, int b) { return present(b) ? (P(a) + P(b)) * 0.5f : P(a); };
    switch (slot)
    {
    case 0:
        return (P(1) + P(2) + P(7)) * 0.33333334f;
    case 1: case 2: case 3: case 4:
    case 11: case 12: case 13: case 14: case 15: case 16:
        // The far end of a limb segment is two slots on, on the same side: 1 pairs with 3, 3 with
        // 5, 11 with 13.
        return half(slot, slot + 2);
    case 7:
        // The fallback weights add up to 1. With slot 7 at height 1.0 and slots 13 and 14 at 1.4,
        // the centre is 0.1 + 1.26 = 1.36.
        return present(8) ? (P(7) + P(8)) * 0.5f : P(7) * 0.1f + (P(13) + P(14)) * 0.45f;
    case 8:
        return present(9) && present(11) && present(12) ? (P(8) + P(9) + P(11) + P(12)) * 0.25f : (P(8) + P(13) + P(14)) * 0.33333334f;
    case 9:
        return half(9, 10);
    default:
        return P(slot);
    }
}

// Needs slots 1, 2, 13 and 14. The side vector adds the hip and shoulder directions, so a twist
// between them is averaged.
float4 BodyOrientation(const Human& human, const SkeletonPose& global)
{
    const int32_t* nodes = human.m_HumanBoneIndex;
    auto P = [&](int k) { return global.m_X[nodes[k]].t; };
    const float4 side = Normalize3((P(2) - P(1)) + (P(14) - P(13)));
    const float4 up = Normalize3((P(13) + P(14)) * 0.5f - (P(1) + P(2)) * 0.5f);
    // Up is kept as measured and x is rebuilt from it, since side and up need not be perpendicular
    // in a leaning pose.
    const float4 z = Cross3(side, up);
    const float4 x = Cross3(up, z);
    // Removing m_RootX_q on the right makes the result the identity when the measured axes match
    // that stored rotation.
    return QuatNormalize(QuatMul(QuatFromColumns(x, up, z), QuatConj(human.m_RootX_q)));
}
}
