#pragma once
// The IK step of a human avatar: the pose's look-at and limb goal requests applied to the human
// skeleton and consumed, then the human skeleton's pose written into the avatar skeleton pose
// (limb twist spread, the hips re-expressed under their avatar parent), its nodes flagged for
// writing to the bound Transforms.

#include "Runtime/Animation/Lathrik/AvatarStructures.h"

namespace lathrik
{
// Node mask bits: translation x, y, z and rotation x, y, z, w written this frame.
const uint32_t kNodeMaskTranslationWritten = 0x7000u;
const uint32_t kNodeMaskRotationWritten = 0xF0000u;

void SolveAvatarIK(const AvatarConstant& avatar, const AvatarInput& input, AvatarOutput& output, AvatarMemory& memory, AvatarWorkspace& workspace,
                   const ControllerConstant* controller);
void FinishAvatarPose(const AvatarConstant& avatar, const AvatarInput& input, AvatarOutput& output, AvatarMemory& memory, AvatarWorkspace& workspace,
                      const ControllerConstant* controller);

// destination node map[i] = source node i for i below count (entries of -1 skipped).
void SkeletonPoseScatter(const SkeletonPose& source, SkeletonPose& destination, uint32_t count, const int32_t* map);
// bits ORed into node's word and its ancestors' up to stopNode (marked) or the root.
void MarkNodeAndAncestors(const Skeleton& skeleton, uint32_t* mask, int node, int stopNode, uint32_t bits);
}
