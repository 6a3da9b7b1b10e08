#pragma once
// The bind-time check of avatar and controller constants: every OffsetPtr target lies, aligned and
// whole, inside the constant's blob; every index (parent, axes, state, transition, blend tree,
// node, child, motion set, value) names an element that exists; parents precede their children;
// and each count matches the arrays it counts. The evaluation trusts a constant that passed, so a
// refused one (one logged error) is never bound.

#include <cstddef>

namespace lathrik
{
struct AvatarConstant;
struct ControllerConstant;

// The constant starts its blob of blobSize bytes.
bool ValidateAvatarConstant(const AvatarConstant* avatar, size_t blobSize);
bool ValidateControllerConstant(const ControllerConstant* controller, size_t blobSize);
}
