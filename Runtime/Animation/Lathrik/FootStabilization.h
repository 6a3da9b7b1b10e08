#pragma once
// Keeps a human's foot from sliding: the foot goal of the retargeted pose may leave where the
// foot was last put only as fast as the foot's own animation and the avatar's root motion move;
// slow feet stay planted. Then the feet are spread sideways by the human's feet spacing.

#include "Runtime/Animation/Lathrik/AvatarStructures.h"

namespace lathrik
{
// left: goal 0 and m_LeftFootX, else goal 1 and m_RightFootX. Turns the goal on (weights 1).
void StabilizeFoot(bool left, const AvatarConstant& avatar, const AvatarInput& input, AvatarMemory& memory, const AvatarWorkspace& workspace,
                   AvatarOutput& output);
// The angle of a unit quaternion, 0 to pi (q and -q alike).
float QuatAngle(const float4& q);
}
