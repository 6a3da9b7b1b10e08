#pragma once
// Operations on human, hand and skeleton poses shared by the evaluation steps: reset and copy,
// local <-> global conversion of a whole skeleton or one chain, muscle values to a node's local
// rotation, and the fixed orientation constants. Pure functions; nothing allocates.

#include "Runtime/Animation/Lathrik/ClipMuscleConstant.h"
#include "Runtime/Animation/Lathrik/Skeleton.h"

namespace lathrik
{
void ResetHandPose(HandPose& pose);
void ResetHumanPose(HumanPose& pose);
// Muscles and both hands' finger muscles; unless musclesOnly, the root and the goals' transforms.
void CopyHumanPose(HumanPose& destination, const HumanPose& source, bool musclesOnly);
// The 20 finger muscles only.
void CopyHandPose(const HandPose& source, HandPose& destination);
// The first min(source, destination) node transforms.
void CopySkeletonPose(const SkeletonPose& source, SkeletonPose& destination);

void SkeletonPoseLocalToGlobal(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global);
// Globals of node and its ancestors up to stopNode (or the root when stopNode is no ancestor);
// the global of stopNode's parent must be valid.
void SkeletonPoseLocalToGlobalChain(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, int node, int stopNode);
// Locals of node and its ancestors from their globals, up to and including stopNode or the root.
void SkeletonPoseGlobalToLocalChain(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local, int node, int stopNode);

// The node's local rotation from three muscle values (x, y, z) through its axes.
void SetMuscleRotation(const Skeleton& skeleton, SkeletonPose& pose, const float4& muscles, int node);
// The tangent approximation used for limited axes (argument clamped below the pole).
float HalfAngleTangent(float h);
// Constant 0-3 of the fixed orientation table.
float4 FixedOrientation(int index);
}
