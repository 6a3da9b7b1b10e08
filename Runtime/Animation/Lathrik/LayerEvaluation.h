#pragma once
// One controller layer for the frame: every clip its state machine lists (current state, and the
// next one during a transition) is sampled into a clip slot, and the slots are merged by weight
// into the layer's BlendingState (skeleton pose, human pose, root motion, target, feet, gravity)
// and the clip-driven controller values. An interrupted transition plays back the snapshot of
// the last blended frame in place of the old states' clips.

#include <cstdint>

#include "Runtime/Animation/Lathrik/AvatarStructures.h"

namespace lathrik
{
void EvaluateLayer(uint32_t layer, const AvatarConstant& avatar, const AvatarInput& input, BlendingState& out, AvatarMemory& memory,
                   AvatarWorkspace& workspace, const ControllerConstant& controller, const ClipBindingTable& bindings,
                   const MotionMemoryTable& motionMemories);
// The atomic flag of the transition the memory runs (false when its id names none).
bool IsTransitionAtomic(const StateMachineConstant& machine, const StateMachineMemory& memory);
}
