#pragma once
// Clip evaluation on a human avatar: the clip's human pose at the current time relative to its
// motion frame (with the loop pose correction of a looping clip), the root motion delta since the
// previous time, the two feet at the previous time, the target transform, every curve's value and
// the normalized time used; mirrored left to right when the clip or the input asks for it.

#include "Runtime/Animation/Lathrik/GenericClip.h"

namespace lathrik
{
void EvaluateHumanClip(const ClipMuscleConstant& constant, const ClipInput& input, ClipOutput& output, MotionMemory& memory);
}
