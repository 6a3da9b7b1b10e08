#pragma once
// The inverse of SetMuscleRotation (a node's local rotation back to its three muscle values),
// rotation-only operations on chains of bones, and the moving of twist (a bone's rotation about
// its own length axis, its first muscle) between a limb bone and its child. Only rotations change.

#include "Runtime/Animation/Lathrik/AvatarConstant.h"

namespace lathrik
{
// q followed by the post-rotation of the node's axes, and back.
float4 NodeFrameRotation(const Human& human, int node, const float4& q);
float4 NodeRotationFromFrame(const Human& human, int node, const float4& f);

void SkeletonPoseLocalToGlobalRotationChain(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, int node, int stopNode);
void SkeletonPoseGlobalToLocalRotationChain(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local, int node, int stopNode);

// The muscle values (x, y, z, 0) of the node's local rotation in pose.
float4 NodeMusclesFromRotation(const Skeleton& skeleton, const SkeletonPose& pose, int node);
// Turns rotation so that the node's length axis points as under reference; its twist stays.
void AlignNodeAxis(const Skeleton& skeleton, const float4& reference, float4& rotation, int node);
// The shortest-arc rotation from u to v; the identity when a vector is zero or they are opposite.
float4 ShortestArc(const float4& u, const float4& v);

// Slot A keeps factor.x of its twist, its child slot B takes the rest without turning in space.
void DistributeTwist(const Human& human, SkeletonPose& pose, SkeletonPose& scratch, int slotA, int slotB, const float4& factor);
// Both forearms, arms, legs and upper legs with the human's twist factors.
void DistributeLimbTwists(const Human& human, SkeletonPose& pose, SkeletonPose& scratch);
// After an end bone (slot B) was turned, its parent (slot A) takes the twist it needs.
void RedistributeEndTwist(const Human& human, SkeletonPose& pose, SkeletonPose& scratch, int slotA, int slotB);
}
