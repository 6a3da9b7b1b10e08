#pragma once
// Moving the avatar by the frame's root motion: on human avatars the pivot between the feet is
// held in place and the frame's avatar transform computed; IntegrateRootMotion then makes the
// move permanent in the avatar memory, for human and generic avatars alike.

#include "Runtime/Animation/Lathrik/AvatarStructures.h"

namespace lathrik
{
// Corrects deltaX by the old pivot's move, chooses the next pivot from the foot speeds and sets
// workspace.avatarX; leftFoot and rightFoot are the layers' blended foot references.
void UpdatePivotAndAvatarX(const AvatarConstant& avatar, const AvatarInput& input, AvatarOutput& output, AvatarMemory& memory,
                           AvatarWorkspace& workspace, const xform& leftFoot, const xform& rightFoot);
void IntegrateRootMotion(const AvatarConstant& avatar, const AvatarInput& input, const AvatarOutput& output, AvatarMemory& memory,
                         const AvatarWorkspace& workspace);
}
