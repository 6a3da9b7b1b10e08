/*
 * Applies a human pose's IK requests, then carries the human skeleton's pose over to the avatar
 * skeleton. SolveAvatarIK leaves its result in workspace.humanLocalPose, which FinishAvatarPose
 * reads, so it has to run first. The second step starts from the layer's blended skeleton pose and
 * replaces the nodes that the index map names. Neither step does anything without a human.
 */
#include "Runtime/Animation/Lathrik/AvatarIK.h"

#include <algorithm>

#include "Runtime/Animation/Lathrik/HumanIK.h"
#include "Runtime/Animation/Lathrik/MusclesFromRotation.h"
#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
const Human* HumanOf(const AvatarConstant& avatar)
{
    const Human* human = avatar.m_Human.IsNull() ? nullptr : avatar.m_Human.Get();
    return human != nullptr && human->m_Skeleton->m_Count > 0 ? human : nullptr;
}

bool IKRequested(const HumanPose& pose)
{
    const float4& w = pose.m_LookAtWeight;
    if (w.x > 0.0f || w.y > 0.0f || w.z > 0.0f || w.w > 0.0f)
        return true;
    for (const HumanGoal& goal : pose.m_GoalArray)
        if (goal.m_WeightT > 0.0f || goal.m_WeightR > 0.0f)
            return true;
    return false;
}
}

void SolveAvatarIK(const AvatarConstant& avatar, const AvatarInput&, AvatarOutput& output, AvatarMemory& memory, AvatarWorkspace& workspace,
                   const ControllerConstant* controller)
{
    const Human* human = HumanOf(avatar);
    if (controller == nullptr || human == nullptr)
        return;
    HumanPose& pose = output.pose;
    // Written even when no IK is requested, because FinishAvatarPose copies this pose together
    // with its root.
    workspace.humanLocalPose->m_X[0] = pose.m_RootX;
    if (IKRequested(pose))
    {
        SkeletonPoseLocalToGlobal(*human->m_Skeleton, *workspace.humanLocalPose, *workspace.humanGlobalPose);
        SolveHumanIK(*human, pose, *workspace.humanLocalPose, *workspace.humanGlobalPose, *workspace.humanScratchPose);
    }
    memory.m_LeftFootX = pose.m_GoalArray[0].m_X;
    memory.m_RightFootX = pose.m_GoalArray[1].m_X;
    // The requests are used up here; weights left above zero would make IKRequested true again on
    // the next call.
    pose.m_LookAtWeight = {0.0f, 0.0f, 0.0f, 0.0f};
    for (HumanGoal& goal : pose.m_GoalArray)
    {
        goal.m_WeightT = 0.0f;
        goal.m_WeightR = 0.0f;
    }
}

void FinishAvatarPose(const AvatarConstant& avatar, const AvatarInput&, AvatarOutput& output, AvatarMemory& memory, AvatarWorkspace& workspace,
                      const ControllerConstant*)
{
    const Human* human = HumanOf(avatar);
    const int32_t* map = avatar.m_HumanSkeletonIndexArray.Get();
    // The map must name the human root's and the hips' avatar nodes.
    if (human == nullptr || avatar.m_HumanSkeletonIndexCount < 2 || map[0] < 0 || map[1] < 0)
        return;
    const Skeleton& avatarSkeleton = *avatar.m_AvatarSkeleton;
    const Skeleton& humanSkeleton = *human->m_Skeleton;
    const uint32_t count = std::min(avatar.m_HumanSkeletonIndexCount, humanSkeleton.m_Count);
    SkeletonPose& a = *workspace.humanGlobalPose;
    SkeletonPose& p = *output.skeletonPose;
    // The humanGlobalPose buffer is borrowed for a copy that still holds local transforms, so the
    // twist spread leaves humanLocalPose unchanged.
    CopySkeletonPose(*workspace.humanLocalPose, a);
    DistributeLimbTwists(*human, a, *workspace.humanScratchPose);
    CopySkeletonPose(*workspace.layerSkeletonPose, p);
    p.m_X[0] = ComposeXform(memory.m_AvatarX, p.m_X[0]);
    const int rootNode = map[0];
    // The hips keep their place under a different parent: both chains go to global space, the
    // human root takes the avatar node's transform, and the hips' local transform is then worked
    // out against it.
    SkeletonPoseLocalToGlobalChain(avatarSkeleton, p, p, rootNode, 0);
    SkeletonPoseLocalToGlobalChain(humanSkeleton, a, a, 1, 1);
    a.m_X[0] = p.m_X[rootNode];
    SkeletonPoseGlobalToLocalChain(avatarSkeleton, p, p, rootNode, 0);
    SkeletonPoseGlobalToLocalChain(humanSkeleton, a, a, 1, 1);
    // The scatter below writes human node 0 to map[0], so it must hold that node's local transform
    // by then.
    a.m_X[0] = p.m_X[rootNode];
    SkeletonPoseScatter(a, p, count, map);
    MarkNodeAndAncestors(avatarSkeleton, workspace.nodeMask, map[1], 0, kNodeMaskTranslationWritten | kNodeMaskRotationWritten);
    for (uint32_t i = 2; i < count; ++i)
        if (map[i] >= 0)
            workspace.nodeMask[map[i]] |= kNodeMaskTranslationWritten | kNodeMaskRotationWritten;
}

void SkeletonPoseScatter(const SkeletonPose& source, SkeletonPose& destination, uint32_t count, const int32_t* map)
{
    // With map {3, -1, 5}, source nodes 0 and 2 land in 3 and 5, and node 1 is dropped.
    for (uint32_t i = 0; i < count; ++i)
        if (map[i] >= 0)
            destination.m_X[map[i]] = source.m_X[i];
}

void MarkNodeAndAncestors(const Skeleton& skeleton, uint32_t* mask, int node, int stopNode, uint32_t bits)
{
    // A negative node marks nothing. Where 5 has parent 2 and 2 has parent 0, stopping at 2 marks
    // 5 and 2.
    for (int n = node; n >= 0; n = skeleton.m_Node[n].m_ParentId)
    {
        mask[n] |= bits;
        if (n == stopNode)
            break;
    }
}
}
