/*
 * Evaluates a human clip at the current and the previous time and derives a pose, a root motion
 * delta, the previous feet and a target from the samples. Roots are sampled in clip space and
 * split into a motion frame and a remainder, the pose root; the change of the frame between the
 * two times is the root motion. Loop corrections go onto the root, goals and muscles first, and
 * mirroring comes last, so the corrections work on unmirrored data throughout.
 */
#include "Runtime/Animation/Lathrik/HumanClip.h"

#include <cmath>
#include <utility>

#include "Runtime/Animation/Lathrik/HumanMotionFrame.h"
#include "Runtime/Animation/Lathrik/HumanPoseOperations.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
// A root sampled with its two feet, and its motion frame.
struct SampledRoot
{
    xform root;
    xform leftFoot;
    xform rightFoot;
    xform frame;
};

SampledRoot SampleRoot(const ClipMuscleConstant& c, MotionMemory& memory, float time)
{
    SampledRoot s;
    SampleHumanRootX(s.root, c, memory, time);
    SampleHumanGoalX(s.leftFoot, c, memory, time, 0);
    SampleHumanGoalX(s.rightFoot, c, memory, time, 1);
    s.frame = ConditionHumanRootX(s.root, ComposeXform(s.root, s.leftFoot).t.y, ComposeXform(s.root, s.rightFoot).t.y, c);
    return s;
}

// The pose root p with the loop correction of normalized time u, and goal g on it.
xform CorrectedRoot(const ClipMuscleConstant& c, const HumanClipFrames& frames, const xform& p, float u)
{
    // The correction multiplies on the right, so it serves both a root relative to its motion
    // frame and a root in clip space, as Target passes.
    return c.m_LoopBlend ? ComposeXform(p, LoopPoseCorrection(frames, u)) : p;
}

xform CorrectedGoal(const ClipMuscleConstant& c, const HumanClipFrames& frames, const xform& p, const xform& goal, int g, float u)
{
    const xform root = CorrectedRoot(c, frames, p, u);
    if (!c.m_LoopBlend)
        return ComposeXform(root, goal);
    // The goal needs its own delta besides the root's. The end goal is the start goal times the
    // inverse of this delta, so at u = 1 the full delta restores the start goal, and at u = 0
    // nothing changes.
    return ComposeXform(ComposeXform(root, goal), WeightXform(c.m_DeltaPose.m_GoalArray[g].m_X, u));
}

// The goal g names under mirroring: exchanged within its pair.
int MirroredGoal(int g, bool mirror) { return mirror ? g ^ 1 : g; }

xform RootMotionDelta(const ClipMuscleConstant& c, const ClipInput& input, const HumanClipFrames& frames, const xform& m0, const xform& m1,
                      float u0, float u1)
{
    xform delta;
    if (c.m_LoopBlend)
    {
        // A jump of more than half a cycle counts as a wrap. With u1 = 0.9 and u0 = 0.1 the delta
        // runs from m1 to the end frame, then from the start frame to m0; with u1 = 0.1 and u0 =
        // 0.9 it runs backwards through the start.
        if (std::fabs(u0 - u1) > 0.5f)
            delta = u0 < u1 ? ComposeXform(InverseComposeXform(m1, frames.endFrame), InverseComposeXform(frames.startFrame, m0))
                            : ComposeXform(InverseComposeXform(m1, frames.startFrame), InverseComposeXform(frames.endFrame, m0));
        else if (u0 != u1)
            delta = InverseComposeXform(m1, m0);
    }
    else if (input.time != input.previousTime)
        delta = InverseComposeXform(m1, m0);
    // Only the yaw is kept: x and z are dropped and y / w is renormalised. The tiny divisor avoids
    // dividing by zero on a half turn, where w is 0.
    const float w = delta.q.w != 0.0f ? delta.q.w : 0.000001f;
    delta.q = QuatNormalize({0.0f, delta.q.y / w, 0.0f, 1.0f});
    return delta;
}

xform Target(const ClipMuscleConstant& c, const ClipInput& input, const HumanClipFrames& frames, MotionMemory& memory, bool mirror)
{
    const int selector = input.targetSelector;
    // Selector 0 is the motion frame, 1 the pose root, 2 and up the goals. Under mirroring the
    // partner goal is read, because the caller reflects the result: selector 2 then samples goal
    // 1.
    const int g = selector >= 2 ? MirroredGoal(selector - 2, mirror) : 0;
    if (input.targetNormalizedTime == 1.0f)
    {
        if (selector == 0)
            return frames.endFrame;
        if (selector == 1)
            return CorrectedRoot(c, frames, frames.end, 1.0f);
        xform goal;
        SampleHumanGoalX(goal, c, memory, c.m_StopTime, g);
        return CorrectedGoal(c, frames, frames.end, goal, g, 1.0f);
    }
    float seconds;
    const float ut = ClipCycleTime(c, input, input.targetNormalizedTime, seconds);
    if (selector == 0)
    {
        // Without m_HeightFromFeet the foot heights are ignored, so zeros do and neither foot has
        // to be sampled.
        if (!c.m_HeightFromFeet)
        {
            xform root;
            SampleHumanRootX(root, c, memory, seconds);
            return ConditionHumanRootX(root, 0.0f, 0.0f, c);
        }
        return SampleRoot(c, memory, seconds).frame;
    }
    xform root;
    SampleHumanRootX(root, c, memory, seconds);
    if (selector == 1)
        return CorrectedRoot(c, frames, root, ut);
    xform goal;
    SampleHumanGoalX(goal, c, memory, seconds, g);
    return CorrectedGoal(c, frames, root, goal, g, ut);
}
}

void EvaluateHumanClip(const ClipMuscleConstant& c, const ClipInput& input, ClipOutput& output, MotionMemory& memory)
{
    float t1;
    float t0;
    const float u1 = ClipCycleTime(c, input, input.previousTime, t1);
    const float u0 = ClipCycleTime(c, input, input.time, t0);
    output.normalizedTime = u0;
    // The two requests cancel: a mirrored clip with a mirrored input plays unmirrored.
    const bool mirror = c.m_Mirror != input.mirror;

    const SampledRoot now = SampleRoot(c, memory, t0);
    if (output.clipValues != nullptr && output.clipValues->m_Values != nullptr)
        SampleClip(*c.m_Clip, t0, *memory.clipMemory, *output.clipValues->m_Values);
    FillHumanPoseFromValues(c, output);
    const HumanClipFrames frames = ComputeHumanClipFrames(c);
    const xform target = Target(c, input, frames, memory, mirror);
    const SampledRoot previous = SampleRoot(c, memory, t1);

    HumanPose& pose = output.pose;
    const xform p0 = InverseComposeXform(now.frame, now.root);
    // Builds on p0, not on pose.m_RootX, which holds the raw sampled root until it is overwritten
    // after the loop.
    for (int g = 0; g < HumanPose::kGoalCount; ++g)
        pose.m_GoalArray[g].m_X = CorrectedGoal(c, frames, p0, pose.m_GoalArray[g].m_X, g, u0);
    pose.m_RootX = CorrectedRoot(c, frames, p0, u0);
    if (c.m_LoopBlend)
        HumanPoseAddWeightedMuscles(pose, c.m_DeltaPose, u0);

    const xform p1 = InverseComposeXform(previous.frame, previous.root);
    xform previousLeft = CorrectedGoal(c, frames, p1, previous.leftFoot, 0, u1);
    xform previousRight = CorrectedGoal(c, frames, p1, previous.rightFoot, 1, u1);

    output.rootX = xform();
    output.deltaX = RootMotionDelta(c, input, frames, now.frame, previous.frame, u0, u1);
    output.targetX = InverseComposeXform(now.frame, target);

    if (mirror)
    {
        HumanPoseMirror(pose);
        output.deltaX = MirrorXform(output.deltaX);
        std::swap(previousLeft, previousRight);
        previousLeft = MirrorXform(previousLeft, kMirrorFootFix);
        previousRight = MirrorXform(previousRight, kMirrorFootFix);
        const int selector = input.targetSelector;
        // The fix has to match what the selector names: none for the frame and the root, the foot
        // fix for 2 and 3, the second pair's from 4 on.
        output.targetX = MirrorXform(output.targetX, selector >= 4 ? kMirrorSecondPairFix : selector >= 2 ? kMirrorFootFix : kMirrorIdentityFix);
    }
    output.prevLeftFootX = previousLeft;
    output.prevRightFootX = previousRight;
}
}
