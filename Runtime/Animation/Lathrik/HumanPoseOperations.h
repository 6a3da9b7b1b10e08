#pragma once
// The operations with which a human clip is read into transforms and into a HumanPose, and with
// which human poses are weighted, composed and mirrored left to right. Only the root, the goals'
// transforms and the muscles take part: look-at, goal weights and the hands' grab transform and
// scalars are never touched.

#include "Runtime/Animation/Lathrik/ClipStructures.h"

namespace lathrik
{
// The mirror fixes applied on the right of a mirrored rotation.
const float4 kMirrorIdentityFix = {0.0f, 0.0f, 0.0f, 1.0f};
const float4 kMirrorFootFix = {0.0f, 1.0f, 0.0f, 0.0f};
const float4 kMirrorSecondPairFix = {0.0f, 0.0f, 1.0f, 0.0f};

// The human root at a time in seconds (curves missing give the identity's values).
void SampleHumanRootX(xform& destination, const ClipMuscleConstant& constant, MotionMemory& memory, float time);
// Goal g (0..3), relative to the human root, at a time in seconds.
void SampleHumanGoalX(xform& destination, const ClipMuscleConstant& constant, MotionMemory& memory, float time, int goal);
// Root, goal transforms (scale kept) and muscles of the output's pose from its sampled values.
void FillHumanPoseFromValues(const ClipMuscleConstant& constant, ClipOutput& output);

// x scaled by w: translation times w, rotation (w x, w y, w z, w) normalised, scale to the power w.
xform WeightXform(const xform& x, float w);
void HumanPoseWeight(HumanPose& destination, const HumanPose& source, float w);
// a then b for every transform, a + b for every muscle; destination may be a.
void HumanPoseAdd(HumanPose& destination, const HumanPose& a, const HumanPose& b);
// Muscles only: destination += w x source.
void HumanPoseAddWeightedMuscles(HumanPose& destination, const HumanPose& source, float w);

xform MirrorXform(const xform& x, const float4& fix = kMirrorIdentityFix);
void HumanPoseMirror(HumanPose& pose);
}
