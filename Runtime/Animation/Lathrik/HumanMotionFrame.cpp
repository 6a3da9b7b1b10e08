/*
 * Splits a human root into the frame that drives motion and derives the clip's end state from its
 * start and its stored deltas, without sampling curves. The loop correction then follows from
 * comparing the start and end pose roots, each relative to its own frame.
 */
#include "Runtime/Animation/Lathrik/HumanMotionFrame.h"

#include <algorithm>

#include "Runtime/Animation/Lathrik/GenericClip.h"
#include "Runtime/Animation/Lathrik/HumanPoseOperations.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
xform Inverse(const xform& x) { return InverseComposeXform(x, xform()); }
float FootHeight(const xform& root, const xform& foot) { return ComposeXform(root, foot).t.y; }
}

xform ConditionHumanRootX(const xform& x, float fl, float fr, const ClipMuscleConstant& c)
{
    const xform& start = c.m_StartX;
    float height = x.t.y;
    float startHeight = start.t.y;
    if (c.m_HeightFromFeet)
    {
        // The lowest of root and feet counts, and the start height must be measured the same way
        // to stay comparable: a root at 1.0 with feet at 0.05 and -0.02 gives -0.02.
        height = std::min(height, std::min(fl, fr));
        startHeight = std::min(startHeight, std::min(FootHeight(start, c.m_LeftFootStartX), FootHeight(start, c.m_RightFootStartX)));
    }
    xform frame = ConditionRootX(x, height, start, startHeight, c);
    frame.t.w = 0.0f;
    return frame;
}

HumanClipFrames ComputeHumanClipFrames(const ClipMuscleConstant& c)
{
    HumanClipFrames f;
    f.start = c.m_StartX;
    // The stored delta leads from end to start, so its inverse is applied to the start.
    f.end = ComposeXform(c.m_StartX, Inverse(c.m_DeltaPose.m_RootX));
    f.startFrame = ConditionHumanRootX(f.start, FootHeight(f.start, c.m_LeftFootStartX), FootHeight(f.start, c.m_RightFootStartX), c);
    const xform endLeft = ComposeXform(c.m_LeftFootStartX, Inverse(c.m_DeltaPose.m_GoalArray[0].m_X));
    const xform endRight = ComposeXform(c.m_RightFootStartX, Inverse(c.m_DeltaPose.m_GoalArray[1].m_X));
    f.endFrame = ConditionHumanRootX(f.end, FootHeight(f.end, endLeft), FootHeight(f.end, endRight), c);
    const xform startPose = InverseComposeXform(f.startFrame, f.start);
    const xform endPose = InverseComposeXform(f.endFrame, f.end);
    // At u = 1, endPose times loopDelta equals startPose, which closes the loop.
    f.loopDelta = InverseComposeXform(endPose, startPose);
    return f;
}

xform LoopPoseCorrection(const HumanClipFrames& frames, float u) { return WeightXform(frames.loopDelta, u); }
}
