#pragma once
// Hands and feet brought to the four IK goals of a human pose: a two-bone solve per limb toward
// the goal's position (stretching the limb when the goal is out of reach), then the end bone
// turned toward the goal's rotation, its parent taking over the twist.

#include "Runtime/Animation/Lathrik/AvatarConstant.h"
#include "Runtime/Animation/Lathrik/ClipMuscleConstant.h"

namespace lathrik
{
// Bone slots per goal (left foot, right foot, left hand, right hand): end, top, middle, end.
extern const int32_t IkGoalChains[4][4];

void StretchLimb(const Skeleton& skeleton, int top, int middle, int end, const float4& target, const float4& stretch, SkeletonPose& local,
                 SkeletonPose& global);
void SolveLimb(const Skeleton& skeleton, int top, int middle, int end, const xform& goal, float weight, SkeletonPose& local, SkeletonPose& global);
void SetEndRotation(const Human& human, const float4& rotation, int goal, SkeletonPose& local, SkeletonPose& global, SkeletonPose& scratch);

// The position goals of the pose with m_WeightT above 0, in goal order.
void SolveLimbPositionGoals(const Human& human, const HumanPose& pose, SkeletonPose& local, SkeletonPose& global);
// The rotation goals with m_WeightR above 0, in goal order.
void SolveLimbRotationGoals(const Human& human, const HumanPose& pose, SkeletonPose& local, SkeletonPose& global, SkeletonPose& scratch);
// normalise (p + t (sigma q - p)), sigma keeping q on p's hemisphere.
float4 QuatNlerp(const float4& p, const float4& q, float t);
}
