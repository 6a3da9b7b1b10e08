/*
 * Mixes weighted slots into one pose or value set, copies values between differently laid out sets
 * and forms the difference of two poses. Transforms go through three steps: BlendStart, one
 * Accumulate per slot, then Finish with the sum of the weights. Muscles and floats are plain
 * weighted sums. Values are matched by id through their constants, which map an id to a type and
 * an index in that type's array.
 */
#include "Runtime/Animation/Lathrik/SlotBlending.h"

#include <algorithm>

#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
// The accumulator start: t 0, q 0, s 1.
xform BlendStart()
{
    xform x;
    // A zero rotation lets the first slot enter unchanged; starting at the identity would pull the
    // blend towards it.
    x.q = {0.0f, 0.0f, 0.0f, 0.0f};
    return x;
}

inline void Accumulate(xform& sum, const xform& x, float w)
{
    sum.t = sum.t + x.t * w;
    // q and -q are the same rotation, so a slot pointing away from the sum is added negated. With
    // sum (0, 0, 0, 0.5), x (0, 0, 0, -1) and w 0.5 the result is w = 1 rather than a cancelled 0.
    sum.q = sum.q + x.q * (Dot4(sum.q, x.q) < 0.0f ? -w : w);
    // Scales combine as a product, which is why their start is 1 and Finish leaves them alone.
    sum.s = sum.s * Pow4(x.s, w);
}

inline void Finish(xform& sum, float total)
{
    // Weight missing from 1 goes to the identity: a total of 0.6 adds 0.4 to w. Totals of 1 or
    // more add nothing, and normalizing removes the excess length. Translation isn't divided by
    // the total, so it fades towards 0 when the weights fall short.
    sum.q.w += std::min(std::max(1.0f - total, 0.0f), 1.0f);
    sum.q = QuatNormalize(sum.q);
}

float Total(const float* w, uint32_t n)
{
    float total = 0.0f;
    for (uint32_t i = 0; i < n; ++i)
        total += w[i];
    return total;
}

// Calls f (destination muscle, source muscle) for the 92 muscles of two poses.
template<class Pose, class Source, class F>
void ForEachMuscle(Pose& destination, Source& source, F f)
{
    for (int i = 0; i < HumanPose::kDoFCount; ++i)
        f(destination.m_DoFArray[i], source.m_DoFArray[i]);
    for (int i = 0; i < HandPose::kDoFCount; ++i)
    {
        f(destination.m_LeftHandPose.m_DoFArray[i], source.m_LeftHandPose.m_DoFArray[i]);
        f(destination.m_RightHandPose.m_DoFArray[i], source.m_RightHandPose.m_DoFArray[i]);
    }
}
}

xform BlendXformSlots(const xform* x, const float* w, uint32_t n)
{
    // Without slots the total is 0 and the result is the identity transform.
    xform sum = BlendStart();
    for (uint32_t i = 0; i < n; ++i)
        Accumulate(sum, x[i], w[i]);
    Finish(sum, Total(w, n));
    return sum;
}

void BlendSkeletonPoseSlots(SkeletonPose& destination, SkeletonPose* const* sources, const float* w, uint32_t n)
{
    xform* d = destination.m_X.Get();
    const uint32_t count = destination.m_Count;
    // The destination is cleared before the sources are read, so it can't be one of them. Each
    // source needs at least as many transforms as the destination.
    std::fill(d, d + count, BlendStart());
    for (uint32_t i = 0; i < n; ++i)
    {
        const xform* s = sources[i]->m_X.Get();
        for (uint32_t j = 0; j < count; ++j)
            Accumulate(d[j], s[j], w[i]);
    }
    // The weights are the same for all nodes, so one total serves the whole pose.
    const float total = Total(w, n);
    for (uint32_t j = 0; j < count; ++j)
        Finish(d[j], total);
}

void BlendHumanPoseSlots(HumanPose& destination, HumanPose* const* sources, const float* w, uint32_t n)
{
    // The muscles are added onto below and must start at 0. They get no finishing step, so weights
    // summing to 0.5 bring them halfway to 0.
    ClearHumanPoseMuscles(destination);
    destination.m_RootX = BlendStart();
    for (HumanGoal& goal : destination.m_GoalArray)
        goal.m_X = BlendStart();
    for (uint32_t i = 0; i < n; ++i)
    {
        const HumanPose& source = *sources[i];
        const float weight = w[i];
        ForEachMuscle(destination, source, [weight](float& d, float s) { d += weight * s; });
        for (int g = 0; g < HumanPose::kGoalCount; ++g)
            Accumulate(destination.m_GoalArray[g].m_X, source.m_GoalArray[g].m_X, weight);
        Accumulate(destination.m_RootX, source.m_RootX, weight);
    }
    const float total = Total(w, n);
    for (HumanGoal& goal : destination.m_GoalArray)
        Finish(goal.m_X, total);
    Finish(destination.m_RootX, total);
}

void BlendFloatValueSlots(const ValueArrayConstant* const* slotConstants, ValueArray* const* slotValues, const float* w, uint32_t n,
                          const ValueArrayConstant& destinationConstant, const ValueArray& defaultValues, ValueArray& destination,
                          float* valueWeights)
{
    const ValueConstant* entries = destinationConstant.m_ValueArray.Get();
    for (uint32_t j = 0; j < destinationConstant.m_Count; ++j)
    {
        // Clearing is a pass of its own, so that entries sharing a float index add up instead of a
        // later one wiping an earlier sum. valueWeights runs parallel to the destination entries,
        // not to the float array, and stays 0 for other types.
        valueWeights[j] = 0.0f;
        if (entries[j].m_Type == kFloatType && entries[j].m_Index < destination.m_FloatCount)
            destination.m_FloatValues[entries[j].m_Index] = 0.0f;
    }
    for (uint32_t j = 0; j < destinationConstant.m_Count; ++j)
    {
        const ValueConstant& entry = entries[j];
        if (entry.m_Type != kFloatType || entry.m_Index >= destination.m_FloatCount)
            continue;
        float e = destination.m_FloatValues[entry.m_Index];
        // A slot that lacks the value contributes the default instead. With weights 0.75 and 0.25,
        // a value of 4 in the first slot and a default of 2 for the second, the result is 3 + 0.5
        // = 3.5.
        const float fallback = entry.m_Index < defaultValues.m_FloatCount ? defaultValues.m_FloatValues[entry.m_Index] : 0.0f;
        for (uint32_t k = 0; k < n; ++k)
        {
            float g = fallback;
            const int found = FindValueIndex(slotConstants[k], entry.m_ID);
            if (found >= 0 && slotValues[k] != nullptr)
            {
                const uint32_t index = slotConstants[k]->m_ValueArray[found].m_Index;
                if (index < slotValues[k]->m_FloatCount)
                    g = slotValues[k]->m_FloatValues[index];
            }
            // Counts the slot's weight even when the fallback was used.
            valueWeights[j] += w[k];
            e += g * w[k];
        }
        destination.m_FloatValues[entry.m_Index] = e;
    }
}

void CopyValuesByIndex(const ValueArrayConstant* sourceConstant, const ValueArray* source, const int32_t* indices, uint32_t count,
                       const ValueArrayConstant* destinationConstant, ValueArray& destination, float* mask)
{
    // Cleared before the null checks, so a call that copies nothing still leaves a mask of zeros.
    if (mask != nullptr && destinationConstant != nullptr)
        std::fill(mask, mask + destinationConstant->m_Count, 0.0f);
    if (destinationConstant == nullptr || sourceConstant == nullptr || source == nullptr)
        return;
    for (uint32_t k = 0; k < count; ++k)
    {
        // Without an index list the first count source entries are taken in order. Negative or too
        // large indices are skipped.
        const int32_t s = indices != nullptr ? indices[k] : static_cast<int32_t>(k);
        if (s < 0 || static_cast<uint32_t>(s) >= sourceConstant->m_Count)
            continue;
        const ValueConstant& from = sourceConstant->m_ValueArray[s];
        const int j = FindValueIndex(destinationConstant, from.m_ID);
        if (j < 0)
            continue;
        const ValueConstant& to = destinationConstant->m_ValueArray[j];
        // The same id with another type is no match, since the index would point into a different
        // array.
        if (to.m_Type != from.m_Type)
            continue;
        bool copied = true;
        switch (from.m_Type)
        {
        case kVectorType:
            // Both ends are checked against their own array; if either is out of range, the value
            // and its mask entry stay untouched.
            copied = from.m_Index < source->m_VectorCount && to.m_Index < destination.m_VectorCount;
            if (copied)
                destination.m_VectorValues[to.m_Index] = source->m_VectorValues[from.m_Index];
            break;
        case kFloatType:
            copied = from.m_Index < source->m_FloatCount && to.m_Index < destination.m_FloatCount;
            if (copied)
                destination.m_FloatValues[to.m_Index] = source->m_FloatValues[from.m_Index];
            break;
        case kIntType:
            copied = from.m_Index < source->m_IntCount && to.m_Index < destination.m_IntCount;
            if (copied)
                destination.m_IntValues[to.m_Index] = source->m_IntValues[from.m_Index];
            break;
        case kBoolType:
            copied = from.m_Index < source->m_BoolCount && to.m_Index < destination.m_BoolCount;
            // Keeps the lowest bit, so the stored bool is 0 or 1.
            if (copied)
                destination.m_BoolValues[to.m_Index] = source->m_BoolValues[from.m_Index] & 1u;
            break;
        default: break;
        }
        // Indexed by destination entry, like the constant, not by position in the typed array.
        if (mask != nullptr && copied)
            mask[j] = 1.0f;
    }
}

void SubtractSkeletonPose(SkeletonPose& destination, const SkeletonPose& pose, const SkeletonPose& reference)
{
    // Yields the transform that, composed onto the reference, gives the pose again. Nodes are
    // independent of each other, so destination may be pose or reference itself; both need at
    // least destination.m_Count transforms.
    for (uint32_t j = 0; j < destination.m_Count; ++j)
        destination.m_X[j] = InverseComposeXform(reference.m_X[j], pose.m_X[j]);
}

void SubtractHumanPose(HumanPose& destination, const HumanPose& pose, const HumanPose& reference)
{
    destination.m_RootX = InverseComposeXform(reference.m_RootX, pose.m_RootX);
    for (int g = 0; g < HumanPose::kGoalCount; ++g)
        destination.m_GoalArray[g].m_X = InverseComposeXform(reference.m_GoalArray[g].m_X, pose.m_GoalArray[g].m_X);
    // Muscles are scalars, so a plain difference does: 0.7 against a reference of 0.5 leaves 0.2.
    for (int i = 0; i < HumanPose::kDoFCount; ++i)
        destination.m_DoFArray[i] = pose.m_DoFArray[i] - reference.m_DoFArray[i];
    for (int i = 0; i < HandPose::kDoFCount; ++i)
    {
        destination.m_LeftHandPose.m_DoFArray[i] = pose.m_LeftHandPose.m_DoFArray[i] - reference.m_LeftHandPose.m_DoFArray[i];
        destination.m_RightHandPose.m_DoFArray[i] = pose.m_RightHandPose.m_DoFArray[i] - reference.m_RightHandPose.m_DoFArray[i];
    }
}

void ClearHumanPoseMuscles(HumanPose& pose)
{
    // The root and goal transforms are left as they are; BlendHumanPoseSlots resets those
    // separately.
    std::fill(pose.m_DoFArray, pose.m_DoFArray + HumanPose::kDoFCount, 0.0f);
    std::fill(pose.m_LeftHandPose.m_DoFArray, pose.m_LeftHandPose.m_DoFArray + HandPose::kDoFCount, 0.0f);
    std::fill(pose.m_RightHandPose.m_DoFArray, pose.m_RightHandPose.m_DoFArray + HandPose::kDoFCount, 0.0f);
}
}
