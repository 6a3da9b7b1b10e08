/*
 * Evaluates a clip on a generic avatar: root motion between two normalized times, and the curve
 * values at the current one. ClipCycleTime turns state time into clip seconds for both, so root
 * and values belong to the same instant. EvaluateGenericRootMotion samples the root at the
 * previous and current times, passes both and the clip's start and stop frames through
 * ConditionRootX, and takes the delta between the results. Sampling goes through the clip memory
 * held in MotionMemory, which must therefore be set.
 */
#include "Runtime/Animation/Lathrik/GenericClip.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
const float kDegreesToRadians = 0.017453292f;
const float kHalfTurnLimit = 1.5707954f;

// The constant's curve of entry e, or -1 when it has none or names a curve the clip lacks.
int32_t EntryCurve(const ClipMuscleConstant& constant, int e)
{
    const int32_t curve = constant.m_IndexArray[e];
    return curve >= 0 && static_cast<uint32_t>(curve) < ClipCurveCount(*constant.m_Clip) ? curve : -1;
}
}

// Dropping x and z and normalising leaves the part of the rotation that turns about y.
float4 YawOf(const float4& q) { return QuatNormalize({0.0f, q.y, 0.0f, q.w}); }

float ClipCycleTime(const ClipMuscleConstant& constant, const ClipInput& input, float x, float& seconds)
{
    float u;
    if (constant.m_LoopBlend)
    {
        float whole;
        // Only the fraction counts: 2.25 plus offsets of 0.5 gives u 0.75. Time 1 without offsets
        // wraps to 0 here, while the clamped branch holds it at 1.
        u = std::modf(x + constant.m_CycleOffset + input.cycleOffset, &whole); // modff's sign rule
    }
    else
        u = std::min(std::max(x, 0.0f), 1.0f);
    if (input.reverse)
        u = 1.0f - u;
    // With start 1 s and stop 3 s, u 0.25 is 1.5 s.
    seconds = constant.m_StartTime + u * (constant.m_StopTime - constant.m_StartTime);
    return u;
}

xform ConditionRootX(const xform& x, float height, const xform& start, float startHeight, const ClipMuscleConstant& c)
{
    xform r = x;
    const float4 startYaw = YawOf(start.q);
    r.q = c.m_LoopBlendOrientation ? startYaw : YawOf(x.q);
    // With both orientation flags set the yaws cancel, and only the offset below remains.
    if (c.m_KeepOriginalOrientation)
        r.q = QuatMul(QuatConj(startYaw), r.q);
    // h is half the offset angle, since (0, tan h, 0, 1) normalised is a yaw of 2h: 90 degrees
    // gives tan h = 1. The clamp stops just short of a quarter turn, where the tangent would blow
    // up.
    const float h = std::min(std::max(c.m_OrientationOffsetY * kDegreesToRadians * 0.5f, -kHalfTurnLimit), kHalfTurnLimit);
    r.q = QuatMul(r.q, QuatNormalize({0.0f, std::tan(h), 0.0f, 1.0f}));
    float y = c.m_LoopBlendPositionY ? startHeight : height;
    if (c.m_KeepOriginalPositionY)
        y -= startHeight;
    r.t.y = y + c.m_Level;
    if (c.m_LoopBlendPositionXZ)
    {
        r.t.x = start.t.x;
        r.t.z = start.t.z;
    }
    if (c.m_KeepOriginalPositionXZ)
    {
        r.t.x -= start.t.x;
        r.t.z -= start.t.z;
    }
    return r;
}

void SampleIndexedXform(xform& destination, const ClipMuscleConstant& constant, MotionMemory& memory, float time, int firstEntry)
{
    float values[7];
    for (int k = 0; k < 7; ++k)
    {
        const int32_t curve = EntryCurve(constant, firstEntry + k);
        // Entry 6 is q.w; its default of 1 keeps a clip without rotation curves at the identity
        // instead of a zero quaternion.
        values[k] = curve >= 0 ? SampleClipCurve(*constant.m_Clip, time, *memory.clipMemory, curve) : (k == 6 ? 1.0f : 0.0f);
    }
    destination = xform();
    destination.t = {values[0], values[1], values[2], 0.0f};
    destination.q = QuatNormalize({values[3], values[4], values[5], values[6]});
}

void SampleGenericRootX(xform& destination, const ClipMuscleConstant& constant, MotionMemory& memory, float time)
{
    SampleIndexedXform(destination, constant, memory, time, 0);
}

void EvaluateGenericRootMotion(const ClipMuscleConstant& c, const ClipInput& input, ClipOutput& output, MotionMemory& memory)
{
    output.deltaX = xform();
    output.rootX = xform();
    if (EntryCurve(c, 0) < 0)
        return;
    float previousSeconds;
    float nowSeconds;
    const float uPrevious = ClipCycleTime(c, input, input.previousTime, previousSeconds);
    const float uNow = ClipCycleTime(c, input, input.time, nowSeconds);
    xform p;
    xform n;
    SampleGenericRootX(p, c, memory, previousSeconds);
    SampleGenericRootX(n, c, memory, nowSeconds);
    xform s = c.m_MotionStartX;
    xform e = c.m_MotionStopX;
    // All four frames get the same conditioning, so they can be combined across the loop seam. s
    // and e are copies; the constant stays untouched.
    for (xform* x : {&p, &n, &s, &e})
        *x = ConditionRootX(*x, x->t.y, c.m_MotionStartX, c.m_MotionStartX.t.y, c);
    output.rootX = n;
    output.startX = s;
    output.stopX = e;

    xform delta;
    if (c.m_LoopBlend)
    {
        const float d = std::fabs(uNow - uPrevious);
        // A jump of more than half a cycle counts as a wrap. From 0.9 to 0.1 the delta runs from p
        // to the stop, then from the start to n; from 0.1 to 0.9 it runs backwards through the
        // start.
        if (d > 0.5f)
            delta = uNow < uPrevious ? ComposeXform(InverseComposeXform(p, e), InverseComposeXform(s, n))
                                     : ComposeXform(InverseComposeXform(p, s), InverseComposeXform(e, n));
        else if (uNow != uPrevious)
            delta = InverseComposeXform(p, n);
    }
    else if (input.time != input.previousTime)
        delta = InverseComposeXform(p, n);
    // Dividing by w and renormalising keeps only the yaw of the delta; the small substitute avoids
    // a division by zero at a half turn.
    const float w = delta.q.w != 0.0f ? delta.q.w : 0.000001f;
    delta.q = QuatNormalize({0.0f, delta.q.y / w, 0.0f, 1.0f});
    // ConditionRootX already gave held components one common value; forcing them to exactly zero
    // motion keeps rounding from accumulating as drift.
    if (c.m_LoopBlendOrientation)
        delta.q = QuatIdentity();
    if (c.m_LoopBlendPositionY)
        delta.t.y = 0.0f;
    if (c.m_LoopBlendPositionXZ)
    {
        delta.t.x = 0.0f;
        delta.t.z = 0.0f;
    }
    output.deltaX = delta;
}

void EvaluateClipValues(const ClipMuscleConstant& constant, const ClipInput& input, ClipOutput& output, MotionMemory& memory)
{
    float seconds;
    // normalizedTime is written even when there is no value array to sample into.
    output.normalizedTime = ClipCycleTime(constant, input, input.time, seconds);
    if (output.clipValues != nullptr && output.clipValues->m_Values != nullptr)
        SampleClip(*constant.m_Clip, seconds, *memory.clipMemory, *output.clipValues->m_Values);
}
}
