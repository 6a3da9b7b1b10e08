/*
 * Maps a clip's flat list of curve entries to the root, goals and muscles of a human pose, and
 * does the arithmetic on such poses. Transforms can be sampled straight from the curves at a given
 * time, or filled from values that an earlier SampleClip has stored. Weighting, adding and
 * mirroring then work on the filled pose.
 */
#include "Runtime/Animation/Lathrik/HumanPoseOperations.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Animation/Lathrik/GenericClip.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
// Entries lie in consecutive blocks: seven for the root, four goals of seven (14 to 41), 52 body
// muscles (42 to 93), then 20 finger muscles per hand. Changing the size of one block shifts the
// starts of those after it.
const int kRootEntry = 7;
const int kGoalEntry = 14;
const int kBodyMuscleEntry = 42;
const int kLeftFingerEntry = 94;
const int kRightFingerEntry = 114;

// Entry e's sampled value, or the default when the entry has no curve or names a missing value.
float EntryValue(const ClipMuscleConstant& constant, const ValueArray* values, int e, float fallback)
{
    const int32_t index = constant.m_IndexArray[e];
    if (index < 0 || values == nullptr || static_cast<uint32_t>(index) >= values->m_FloatCount)
        return fallback;
    return values->m_FloatValues[index];
}

void FillXform(xform& x, const ClipMuscleConstant& constant, const ValueArray* values, int first)
{
    float v[7];
    // The seventh value is the rotation's w, so missing curves give the identity rotation rather
    // than a zero quaternion. The scale in x is left as it was.
    for (int k = 0; k < 7; ++k)
        v[k] = EntryValue(constant, values, first + k, k == 6 ? 1.0f : 0.0f);
    x.t = {v[0], v[1], v[2], 0.0f};
    x.q = QuatNormalize({v[3], v[4], v[5], v[6]});
}

template<class F> void ForEachMuscle(HumanPose& destination, const HumanPose& a, const HumanPose& b, F f)
{
    for (int i = 0; i < HumanPose::kDoFCount; ++i)
        destination.m_DoFArray[i] = f(a.m_DoFArray[i], b.m_DoFArray[i]);
    for (int i = 0; i < HandPose::kDoFCount; ++i)
    {
        destination.m_LeftHandPose.m_DoFArray[i] = f(a.m_LeftHandPose.m_DoFArray[i], b.m_LeftHandPose.m_DoFArray[i]);
        destination.m_RightHandPose.m_DoFArray[i] = f(a.m_RightHandPose.m_DoFArray[i], b.m_RightHandPose.m_DoFArray[i]);
    }
}
}

void SampleHumanRootX(xform& destination, const ClipMuscleConstant& constant, MotionMemory& memory, float time)
{
    SampleIndexedXform(destination, constant, memory, time, kRootEntry);
}

void SampleHumanGoalX(xform& destination, const ClipMuscleConstant& constant, MotionMemory& memory, float time, int goal)
{
    SampleIndexedXform(destination, constant, memory, time, kGoalEntry + 7 * goal);
}

void FillHumanPoseFromValues(const ClipMuscleConstant& constant, ClipOutput& output)
{
    // A null array is allowed: each entry then takes its default.
    const ValueArray* values = output.clipValues != nullptr ? output.clipValues->m_Values : nullptr;
    HumanPose& pose = output.pose;
    FillXform(pose.m_RootX, constant, values, kRootEntry);
    for (int g = 0; g < HumanPose::kGoalCount; ++g)
        FillXform(pose.m_GoalArray[g].m_X, constant, values, kGoalEntry + 7 * g);
    for (int i = 0; i < HumanPose::kDoFCount; ++i)
        pose.m_DoFArray[i] = EntryValue(constant, values, kBodyMuscleEntry + i, 0.0f);
    for (int i = 0; i < HandPose::kDoFCount; ++i)
    {
        pose.m_LeftHandPose.m_DoFArray[i] = EntryValue(constant, values, kLeftFingerEntry + i, 0.0f);
        pose.m_RightHandPose.m_DoFArray[i] = EntryValue(constant, values, kRightFingerEntry + i, 0.0f);
    }
}

// Weight 0 gives no translation, the identity rotation and unit scale; weight 1 gives x back with
// its rotation normalised. The rotation's w must stay unscaled, or normalising would cancel the
// weight.
xform WeightXform(const xform& x, float w)
{
    xform r;
    r.t = x.t * w;
    r.q = QuatNormalize({w * x.q.x, w * x.q.y, w * x.q.z, x.q.w});
    r.s = Pow4(x.s, w);
    return r;
}

void HumanPoseWeight(HumanPose& destination, const HumanPose& source, float w)
{
    destination.m_RootX = WeightXform(source.m_RootX, w);
    for (int g = 0; g < HumanPose::kGoalCount; ++g)
        destination.m_GoalArray[g].m_X = WeightXform(source.m_GoalArray[g].m_X, w);
    // ForEachMuscle wants two inputs, so the source is passed twice and the second value ignored.
    ForEachMuscle(destination, source, source, [w](float a, float) { return a * w; });
}

void HumanPoseAdd(HumanPose& destination, const HumanPose& a, const HumanPose& b)
{
    destination.m_RootX = ComposeXform(a.m_RootX, b.m_RootX);
    for (int g = 0; g < HumanPose::kGoalCount; ++g)
        destination.m_GoalArray[g].m_X = ComposeXform(a.m_GoalArray[g].m_X, b.m_GoalArray[g].m_X);
    ForEachMuscle(destination, a, b, [](float x, float y) { return x + y; });
}

void HumanPoseAddWeightedMuscles(HumanPose& destination, const HumanPose& source, float w)
{
    ForEachMuscle(destination, destination, source, [w](float x, float y) { return x + w * y; });
}

// Reflects across the plane x = 0: the translation's x and the rotation's y and z change sign. The
// fix, a half turn for goals, is applied last, in the reflected transform's own axes.
xform MirrorXform(const xform& x, const float4& fix)
{
    xform r = x;
    r.t.x = -x.t.x;
    r.q = QuatMul({x.q.x, -x.q.y, -x.q.z, x.q.w}, fix);
    return r;
}

void HumanPoseMirror(HumanPose& pose)
{
    // The first 18 muscles belong to centre bones and have no partner, so they change sign instead
    // of side. In each group the first keeps its sign, as a bend that looks the same from both
    // sides.
    static const float kCentreSigns[18] = {1, -1, -1, 1, -1, -1, 1, -1, -1, 1, -1, -1, 1, -1, 1, -1, 1, -1};
    for (int i = 0; i < 18; ++i)
        pose.m_DoFArray[i] *= kCentreSigns[i];
    // Paired limb muscles trade places without a sign change: 34 to 42 with 43 to 51, and 18 to 25
    // with 26 to 33, so 18 goes to 26.
    std::swap_ranges(pose.m_DoFArray + 34, pose.m_DoFArray + 43, pose.m_DoFArray + 43);
    std::swap_ranges(pose.m_DoFArray + 18, pose.m_DoFArray + 26, pose.m_DoFArray + 26);
    std::swap(pose.m_GoalArray[0].m_X, pose.m_GoalArray[1].m_X);
    std::swap(pose.m_GoalArray[2].m_X, pose.m_GoalArray[3].m_X);
    // Picks the fix by index after the swap; this works because both goals of a pair share one
    // fix.
    for (int g = 0; g < HumanPose::kGoalCount; ++g)
        pose.m_GoalArray[g].m_X = MirrorXform(pose.m_GoalArray[g].m_X, g < 2 ? kMirrorFootFix : kMirrorSecondPairFix);
    pose.m_RootX = MirrorXform(pose.m_RootX);
    std::swap_ranges(pose.m_LeftHandPose.m_DoFArray, pose.m_LeftHandPose.m_DoFArray + HandPose::kDoFCount, pose.m_RightHandPose.m_DoFArray);
}
}
