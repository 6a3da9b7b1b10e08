#pragma once
// Merging the clip slots of a layer by weight (transforms, skeleton poses, human poses, float
// values), copying the values one clip drives, and the pose differences of additive layers. All
// in place on caller-owned structures; nothing allocates.

#include <cstdint>

#include "Runtime/Animation/Lathrik/ClipMuscleConstant.h"
#include "Runtime/Animation/Lathrik/Skeleton.h"
#include "Runtime/Animation/Lathrik/ValueArray.h"

namespace lathrik
{
// The weighted blend of n transforms: missing weight up to 1 goes to the identity rotation, each
// rotation enters on the hemisphere of the running sum, scales multiply as powers.
xform BlendXformSlots(const xform* x, const float* w, uint32_t n);
// The sources hold at least the destination's node count.
void BlendSkeletonPoseSlots(SkeletonPose& destination, SkeletonPose* const* sources, const float* w, uint32_t n);
void BlendHumanPoseSlots(HumanPose& destination, HumanPose* const* sources, const float* w, uint32_t n);
// Float values: a slot without a value contributes the default with its weight; value weights
// are the sums of the slot weights.
void BlendFloatValueSlots(const ValueArrayConstant* const* slotConstants, ValueArray* const* slotValues, const float* w, uint32_t n,
                          const ValueArrayConstant& destinationConstant, const ValueArray& defaultValues, ValueArray& destination,
                          float* valueWeights);
// The listed source values (all count when indices is null) into the matching destination
// values of the same type; mask, when given, marks the copied ones 1 and the others 0.
void CopyValuesByIndex(const ValueArrayConstant* sourceConstant, const ValueArray* source, const int32_t* indices, uint32_t count,
                       const ValueArrayConstant* destinationConstant, ValueArray& destination, float* mask);
// destination = reference^-1 pose, node by node; destination may be pose.
void SubtractSkeletonPose(SkeletonPose& destination, const SkeletonPose& pose, const SkeletonPose& reference);
void SubtractHumanPose(HumanPose& destination, const HumanPose& pose, const HumanPose& reference);
// The 52 body and 40 finger muscles become 0.
void ClearHumanPoseMuscles(HumanPose& pose);
}
