#pragma once
// The layers of a controller, evaluated in order and folded into the avatar output: layer 0 taken
// whole, each further layer interpolated (override) or added (additive) with its weight,
// restricted by its skeleton mask and, on human avatars, its human pose mask. Human avatars then
// get the pivot and the frame's avatar transform (RootMotion.h).

#include <cstdint>

#include "Runtime/Animation/Lathrik/AvatarStructures.h"

namespace lathrik
{
// Bits 0-58 of a human pose mask: root, 52 muscles, 4 goals, the two hands.
const uint64_t kFullHumanPoseMask = 0x07FFFFFFFFFFFFFFull;

void BlendControllerLayers(const AvatarConstant& avatar, const AvatarInput& input, AvatarOutput& output, AvatarMemory& memory,
                           AvatarWorkspace& workspace, const ControllerConstant& controller, const ClipBindingTable& bindings,
                           const MotionMemoryTable& motionMemories);

// a towards b by w; rotations on one hemisphere, scales as powers.
xform InterpolateXform(const xform& a, const xform& b, float w);
// w of x: translation and rotation axis scaled, scale as a power.
xform PartialXform(const xform& x, float w);

// Parameters flagged as clip-driven start from their defaults.
void ResetAdditionalValues(ValueArray& values, const ValueArrayConstant& constant, const ValueArray& defaults, const bool* flags);
void LerpFloatValues(const ValueArrayConstant& constant, ValueArray& destination, const ValueArray& source, float weight, const float* weights,
                     const bool* flags);
void AddFloatValues(const ValueArrayConstant& constant, ValueArray& destination, const ValueArray& source, float weight, const float* weights,
                    const bool* flags);
void CopyHumanPoseMasked(HumanPose& destination, const HumanPose& source, uint64_t mask);
void BlendHumanPose(HumanPose& destination, const HumanPose& source, float weight, uint64_t mask);
void AddHumanPose(HumanPose& destination, const HumanPose& source, float weight, uint64_t mask);
void CopySkeletonPoseMasked(const SkeletonPose& source, SkeletonPose& destination, const uint32_t* nodeMask);
void BlendSkeletonPose(SkeletonPose& destination, const SkeletonPose& source, const float4& weight, const uint32_t* nodeMask);
void AddSkeletonPose(SkeletonPose& destination, const SkeletonPose& source, const float4& weight, const uint32_t* nodeMask);
// Muscles 18-33 (mask bits 19-34) all set.
bool MaskHasBothLegs(uint64_t mask);
}
