#pragma once
// Inverse kinematics of a human skeleton: the look-at (body, head and eyes aimed at a target,
// each with its weight, the target optionally pulled toward the head's forward direction), then
// the four limb goals. Keeps the local and global poses consistent for every bone it moves.

#include "Runtime/Animation/Lathrik/AvatarConstant.h"
#include "Runtime/Animation/Lathrik/ClipMuscleConstant.h"

namespace lathrik
{
void SolveHumanIK(const Human& human, const HumanPose& pose, SkeletonPose& local, SkeletonPose& global, SkeletonPose& scratch);
// The rotation about pivot, shortened by weight.z, that ends a ray from origin along
// -rotate(frame, axis), as long as the distance to the target, at the target.
float4 AimRotation(const float4& pivot, const float4& origin, const float4& frame, const float4& axis, const float4& target, const float4& weight);
// The look-at target pulled toward the head's forward direction f from the eye centre c when it
// lies more than (1 - k) x 180 degrees away from it.
float4 ClampLookAtTarget(const float4& target, const float4& c, const float4& f, float k);
}
