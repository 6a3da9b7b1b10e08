/*
 * Turns a frame's delta into avatar movement. UpdatePivotAndAvatarX first corrects the delta and
 * previews the result in the workspace, and IntegrateRootMotion later applies the same delta to
 * the stored transform, so the stored transform must not change in between.
 */
#include "Runtime/Animation/Lathrik/RootMotion.h"

#include <algorithm>

#include "Runtime/Animation/Lathrik/ClipToSkeletonPose.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
float HumanScale(const AvatarConstant& avatar) { return IsHumanAvatar(avatar) ? avatar.m_Human->m_Scale : 1.0f; }

xform ScaledDelta(const xform& delta, float scale)
{
    xform scaled = delta;
    scaled.t = delta.t * scale;
    return scaled;
}
}

void UpdatePivotAndAvatarX(const AvatarConstant& avatar, const AvatarInput& input, AvatarOutput& output, AvatarMemory& memory,
                           AvatarWorkspace& workspace, const xform& leftFoot, const xform& rightFoot)
{
    xform& delta = output.deltaX;
    if (!memory.m_FirstEval)
    {
        // Uses the weight stored with the old pivot, so it must run before the new weight is
        // written. The first evaluation has no old pivot to hold.
        const float4 p = leftFoot.t + (rightFoot.t - leftFoot.t) * memory.m_PivotWeight;
        float4 d = memory.m_Pivot - p;
        d.y = 0.0f;
        delta.t = delta.t + QuatRotate(delta.q, d * input.pivotFactor * delta.s);
    }
    const float4 speeds = workspace.footSpeeds;
    // The added constants avoid a zero division at rest and give 0.5 there. With x = 0 and z = 1
    // the weight is 0.25 / 1.5, about 0.17, close to the left goal.
    const float w = std::min(std::max((speeds.x + 0.25f) / (speeds.x + speeds.z + 0.5f), 0.0f), 1.0f);
    memory.m_PivotWeight = w;
    const float4 left = output.pose.m_GoalArray[0].m_X.t;
    const float4 right = output.pose.m_GoalArray[1].m_X.t;
    memory.m_Pivot = left + (right - left) * w;
    workspace.avatarX = ComposeXform(memory.m_AvatarX, ScaledDelta(delta, HumanScale(avatar)));
}

void IntegrateRootMotion(const AvatarConstant& avatar, const AvatarInput&, const AvatarOutput& output, AvatarMemory& memory,
                         const AvatarWorkspace& workspace)
{
    // The first matching source wins. The two delta cases accumulate, the last two replace the
    // transform with node 0's, and if none applies it stays as it was.
    if (IsHumanAvatar(avatar))
        memory.m_AvatarX = ComposeXform(memory.m_AvatarX, ScaledDelta(output.deltaX, HumanScale(avatar)));
    else if (avatar.m_RootMotionBoneIndex != -1)
        memory.m_AvatarX = ComposeXform(memory.m_AvatarX, output.deltaX);
    else if (workspace.nodeMask != nullptr && output.skeletonPose->m_Count > 0 && (workspace.nodeMask[0] & kNodeMaskFrameComponents) != 0)
        memory.m_AvatarX = output.skeletonPose->m_X[0];
    else if (memory.m_FirstEval && avatar.m_DefaultPose->m_Count > 0)
        memory.m_AvatarX = avatar.m_DefaultPose->m_X[0];
}
}
