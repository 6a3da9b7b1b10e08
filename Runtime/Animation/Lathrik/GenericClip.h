#pragma once
// Clip evaluation on a generic avatar: the clip's root (seven root curves) at the current time,
// conditioned like the motion start and stop, the root motion delta since the previous time (with
// the wrap of a looping clip), and every curve sampled into the clip's values.

#include <cstdint>

#include "Runtime/Animation/Lathrik/ClipStructures.h"

namespace lathrik
{
struct ClipInput
{
    float time = 0.0f;         // normalized state time now
    float previousTime = 0.0f; // at the previous evaluation
    int32_t targetSelector = 0;
    float targetNormalizedTime = 0.0f;
    bool reverse = false;
    bool mirror = false;
    float cycleOffset = 0.0f;
};

// The rotation about the vertical axis contained in q.
float4 YawOf(const float4& q);
// Normalized time x mapped into the clip cycle (u), and u's time in seconds.
float ClipCycleTime(const ClipMuscleConstant& constant, const ClipInput& input, float x, float& seconds);
// The transform of the seven curves of m_IndexArray from firstEntry on (t.x .. q.w) at a time in
// seconds; missing curves give the identity's values, the rotation is normalised.
void SampleIndexedXform(xform& destination, const ClipMuscleConstant& constant, MotionMemory& memory, float time, int firstEntry);
// The motion frame of a root x: yaw and translation after the constant's loop-blend, keep-original,
// level and orientation-offset settings, against a start transform; height and startHeight are the
// heights it uses for x and for the start. The scale stays x's.
xform ConditionRootX(const xform& x, float height, const xform& start, float startHeight, const ClipMuscleConstant& constant);
// The unconditioned root at a time in seconds; missing curves give the identity's values.
void SampleGenericRootX(xform& destination, const ClipMuscleConstant& constant, MotionMemory& memory, float time);
// deltaX, rootX, startX and stopX; nothing but identities for a clip without a root t.x curve.
void EvaluateGenericRootMotion(const ClipMuscleConstant& constant, const ClipInput& input, ClipOutput& output, MotionMemory& memory);
// The clip's values and normalizedTime.
void EvaluateClipValues(const ClipMuscleConstant& constant, const ClipInput& input, ClipOutput& output, MotionMemory& memory);
}
