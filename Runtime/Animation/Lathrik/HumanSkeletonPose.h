#pragma once
// The blended human pose turned into the human skeleton's transforms: the pose root and the IK
// goals placed in avatar space, every bone's local rotation driven by its muscles, the hips moved
// so that the body's mass centre and orientation meet the pose root, and the feet stabilised.

#include "Runtime/Animation/Lathrik/AvatarStructures.h"

namespace lathrik
{
// The second evaluation step; nothing without a controller or on a generic avatar.
void ApplyHumanPose(const AvatarConstant& avatar, const AvatarInput& input, AvatarOutput& output, AvatarMemory& memory, AvatarWorkspace& workspace,
                    const ControllerConstant* controller);
// target's root, goals and muscles from source (goals from musclePose when given), placed by
// avatarX; local and global become the human skeleton's pose.
void BuildHumanSkeletonPose(const Human& human, const HumanPose& source, const HumanPose* musclePose, const xform& avatarX, HumanPose& target,
                            SkeletonPose& local, SkeletonPose& global);

// Muscles of missing optional bones (slots 8, 9, 11, 12) moved into their neighbours.
void FoldMissingBoneMuscles(const Human& human, HumanPose& pose);
void ApplyMusclesToSkeleton(const Human& human, const HumanPose& pose, SkeletonPose& local);
void ApplyBoneMuscles(const Human& human, const HumanPose& pose, SkeletonPose& local, int slot);
void ApplyFingerMuscles(const Hand& hand, const Skeleton& skeleton, const HandPose& pose, SkeletonPose& local);

// The mass centre and orientation of the body in the global pose.
xform ComputeBodyFrame(const Human& human, const SkeletonPose& global);
float4 BodyPartCenter(const Human& human, const SkeletonPose& global, int slot);
float4 BodyOrientation(const Human& human, const SkeletonPose& global);
}
