/*
 * Bends, aims and stretches a limb's three joints toward a goal, and turns its end bone to the
 * goal's rotation. Results are written to the local pose, while the global pose serves as working
 * data that each goal rebuilds from the hips down to its end bone. Position goals belong before
 * rotation goals, because moving the top and middle joints also turns the end bone.
 */
#include "Runtime/Animation/Lathrik/LimbGoalSolve.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Animation/Lathrik/MusclesFromRotation.h"
#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/Animation/Lathrik/XformMath.h"
#include "Runtime/Math/MathUtility.h"

namespace lathrik
{
const int32_t IkGoalChains[4][4] = {{5, 1, 3, 5}, {6, 2, 4, 6}, {17, 13, 15, 17}, {18, 14, 16, 18}};

namespace
{
// Share of the middle joint's z muscle kept before solving: 0.5 becomes 0.45.
const float kMiddleBendKeep = 0.9f;

float Distance(const float4& a, const float4& b) { return Length3(a - b); }

// Every slot of the goal's chain has a node.
bool ChainPresent(const Human& human, int goal)
{
    // Optional bones have index -1 or lower here; one such slot makes both solvers skip the goal.
    for (int k = 0; k < 4; ++k)
        if (human.m_HumanBoneIndex[IkGoalChains[goal][k]] < 0)
            return false;
    return true;
}
}

float4 QuatNlerp(const float4& p, const float4& q, float t)
{
    // q and -q are the same rotation; without the flip the blend could take the long way round, or
    // cancel to zero halfway when q = -p.
    const float4 side = Dot4(p, q) < 0.0f ? q * -1.0f : q;
    return QuatNormalize(p + (side - p) * t);
}

// Lengthens both bones by one factor that grows smoothly once the target is farther than 1 - s of
// the limb's length. With length 1 and s = 0.1, a distance of 1 gives k = 0.5 and f = 1.025; from
// 1.1 on k is 1 and f stays 1.1. Only local changes, so the caller has to refresh global.
void StretchLimb(const Skeleton&, int top, int middle, int end, const float4& target, const float4& stretch, SkeletonPose& local, SkeletonPose& global)
{
    const float a = Distance(global.m_X[middle].t, global.m_X[top].t);
    const float b = Distance(global.m_X[end].t, global.m_X[middle].t);
    const float d = Distance(target, global.m_X[top].t);
    const float s = stretch.x;
    // Also keeps the divisions by a + b and 2s below from dividing by zero.
    if (s <= 0.0f || a + b <= 0.0f)
        return;
    const float ratio = d / (a + b);
    if (ratio <= 1.0f - s)
        return;
    const float k = Clamp01((ratio - (1.0f - s)) / (2.0f * s));
    const float f = 1.0f + s * k * k;
    local.m_X[middle].t = local.m_X[middle].t * f;
    local.m_X[end].t = local.m_X[end].t * f;
}

// Needs global to be current for the chain on entry. The limb is solved for the full goal and then
// blended back by w; on return, global no longer matches the top joint's final rotation.
void SolveLimb(const Skeleton& skeleton, int top, int middle, int end, const xform& goal, float w, SkeletonPose& local, SkeletonPose& global)
{
    const float4 rT = local.m_X[top].q;
    const float4 rM = local.m_X[middle].q;
    const float4 m = NodeMusclesFromRotation(skeleton, local, middle);
    SetMuscleRotation(skeleton, local, {m.x, 0.0f, kMiddleBendKeep * m.z, 0.0f}, middle);
    SkeletonPoseLocalToGlobalChain(skeleton, local, global, end, middle);

    const float4 topT = global.m_X[top].t;
    const float4 middleT = global.m_X[middle].t;
    const float4 endT = global.m_X[end].t;
    const float a = Distance(middleT, topT);
    const float b = Distance(endT, middleT);
    const float d = Distance(endT, topT);
    const float D = Distance(goal.t, topT);
    // A bone of length 0 has no angle at the middle joint: only the top joint aims.
    if (a > 0.0f && b > 0.0f)
    {
        const float theta1 = std::acos(std::min(std::max((a * a + b * b - d * d) / (2.0f * a * b), -1.0f), 1.0f));
        const float theta2 = std::acos(std::min(std::max((a * a + b * b - D * D) / (2.0f * a * b), -1.0f), 1.0f));
        const float4 n = Normalize3(Cross3(middleT - topT, endT - middleT));
        const float half = 0.5f * (theta1 - theta2);
        const float4 bend = {n.x * std::sin(half), n.y * std::sin(half), n.z * std::sin(half), std::cos(half)};
        // A straight limb bent by a half turn has no axis: the bend would be the zero rotation.
        if (Dot4(bend, bend) > 0.0f)
        {
            global.m_X[middle].q = QuatNormalize(QuatMul(bend, global.m_X[middle].q));
            SkeletonPoseGlobalToLocalChain(skeleton, global, local, middle, middle);
        }
    }
    // rM was read before the muscle change above, so w = 0 restores the original rotation.
    local.m_X[middle].q = QuatNlerp(rM, local.m_X[middle].q, w);
    SkeletonPoseLocalToGlobalChain(skeleton, local, global, end, middle);
    global.m_X[top].q = QuatNormalize(QuatMul(ShortestArc(global.m_X[end].t - topT, goal.t - topT), global.m_X[top].q));
    SkeletonPoseGlobalToLocalChain(skeleton, global, local, top, top);
    // The top joint lets go of its old rotation much faster than the middle one: at w = 0.5 only
    // 0.0625 of it is kept, at w = 1 none.
    const float keep = std::pow(1.0f - w, 4.0f);
    local.m_X[top].q = QuatNlerp(local.m_X[top].q, rT, keep);
}

void SetEndRotation(const Human& human, const float4& rotation, int goal, SkeletonPose& local, SkeletonPose& global, SkeletonPose& scratch)
{
    // The parent's global rotation must be current, since the wanted global rotation is made local
    // against it; a root bone uses the identity.
    const int end = human.m_HumanBoneIndex[IkGoalChains[goal][0]];
    const int parent = human.m_Skeleton->m_Node[end].m_ParentId;
    const float4 parentQ = parent >= 0 ? global.m_X[parent].q : QuatIdentity();
    local.m_X[end].q = QuatNormalize(QuatMul(QuatConj(parentQ), rotation));
    RedistributeEndTwist(human, local, scratch, IkGoalChains[goal][2], IkGoalChains[goal][3]);
}

void SolveLimbPositionGoals(const Human& human, const HumanPose& pose, SkeletonPose& local, SkeletonPose& global)
{
    const Skeleton& skeleton = *human.m_Skeleton;
    const int hips = human.m_HumanBoneIndex[0];
    for (int i = 0; i < HumanPose::kGoalCount; ++i)
    {
        const HumanGoal& goal = pose.m_GoalArray[i];
        // Written as a negated test so that a NaN weight is skipped as well.
        if (!(goal.m_WeightT > 0.0f) || !ChainPresent(human, i))
            continue;
        const int top = human.m_HumanBoneIndex[IkGoalChains[i][1]];
        const int middle = human.m_HumanBoneIndex[IkGoalChains[i][2]];
        const int end = human.m_HumanBoneIndex[IkGoalChains[i][3]];
        SkeletonPoseLocalToGlobalChain(skeleton, local, global, end, hips);
        const float w = Clamp01(goal.m_WeightT);
        // The stretch works toward the weighted target, so a faint goal far away doesn't lengthen
        // the limb fully.
        const float4 target = global.m_X[end].t + (goal.m_X.t - global.m_X[end].t) * w;
        const float stretch = w * (i < 2 ? human.m_LegStretch : human.m_ArmStretch);
        StretchLimb(skeleton, top, middle, end, target, {stretch, stretch, stretch, stretch}, local, global);
        SkeletonPoseLocalToGlobalChain(skeleton, local, global, end, top);
        SolveLimb(skeleton, top, middle, end, goal.m_X, w, local, global);
    }
}

void SolveLimbRotationGoals(const Human& human, const HumanPose& pose, SkeletonPose& local, SkeletonPose& global, SkeletonPose& scratch)
{
    const Skeleton& skeleton = *human.m_Skeleton;
    const int hips = human.m_HumanBoneIndex[0];
    for (int i = 0; i < HumanPose::kGoalCount; ++i)
    {
        const HumanGoal& goal = pose.m_GoalArray[i];
        if (!(goal.m_WeightR > 0.0f) || !ChainPresent(human, i))
            continue;
        const int end = human.m_HumanBoneIndex[IkGoalChains[i][0]];
        SkeletonPoseLocalToGlobalChain(skeleton, local, global, end, hips);
        // The blend takes place in the frame the goal's rotation is given in, then the result is
        // turned back into a node rotation.
        float4 f = NodeFrameRotation(human, end, global.m_X[end].q);
        f = QuatNlerp(f, goal.m_X.q, Clamp01(goal.m_WeightR));
        SetEndRotation(human, NodeRotationFromFrame(human, end, f), i, local, global, scratch);
    }
}
}
