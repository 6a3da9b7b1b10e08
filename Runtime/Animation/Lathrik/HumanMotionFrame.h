#pragma once
// The motion frame of a human clip's root (the part that becomes root motion: a yaw and a
// translation, after the clip's loop-blend, keep-original, level and orientation settings), the
// clip's start and end frames, and the loop pose correction that makes a looping clip's end pose
// meet its start pose.

#include "Runtime/Animation/Lathrik/ClipMuscleConstant.h"

namespace lathrik
{
// fl and fr: the heights of the two feet in clip space (root x goal), used with m_HeightFromFeet.
xform ConditionHumanRootX(const xform& x, float fl, float fr, const ClipMuscleConstant& constant);

struct HumanClipFrames
{
    xform start;       // S = m_StartX
    xform end;         // E = m_StartX x m_DeltaPose.m_RootX^-1
    xform startFrame;  // mS
    xform endFrame;    // mE
    xform loopDelta;   // D = PE^-1 PS, what turns the end pose root into the start pose root
};
HumanClipFrames ComputeHumanClipFrames(const ClipMuscleConstant& constant);

// Dw(u): the loop correction applied to the pose root at normalized time u.
xform LoopPoseCorrection(const HumanClipFrames& frames, float u);
}
