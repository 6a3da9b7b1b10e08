#pragma once
// Writing a sampled clip into a full pose of the avatar skeleton: bound curves drive their node
// components, the rest comes from the default pose, the root motion is taken out under the root
// motion node, and looping clips are corrected towards a seamless loop. Records in the node
// mask words which components the clip animates.

#include <cstdint>

#include "Runtime/Animation/Lathrik/AvatarConstant.h"
#include "Runtime/Animation/Lathrik/ClipStructures.h"

namespace lathrik
{
// Node mask bits: the clip's components (0-11, t.x .. s.w), the frame's (12-23), in the layer's
// skeleton mask (24), written by the current layer (25).
const uint32_t kNodeMaskComponents = 0x7F7u;
const uint32_t kNodeMaskFrameComponents = 0x7F7000u;
const uint32_t kNodeMaskInLayerMask = 0x01000000u;
const uint32_t kNodeMaskWrittenByLayer = 0x02000000u;

// Every pose has the avatar skeleton's node count; the three scratch poses end with no meaning.
void WriteClipToSkeletonPose(const AvatarConstant& avatar, SkeletonPose& pose, SkeletonPose& globalScratch, uint32_t* nodeMask,
                             SkeletonPose& loopStartPose, SkeletonPose& loopStopPose, const SkeletonPose& defaultPose,
                             const ClipMuscleConstant& constant, const ClipOutput& output, const ClipMemory& memory);
}
