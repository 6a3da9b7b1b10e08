#pragma once
// Writing an animator's persistent runtime state (the AvatarMemory and everything reachable from
// it) through the relocatable blob writer into one contiguous block whose OffsetPtrs point inside
// it, in the running platform's own layout: every structure keeps its in-memory layout, only where
// the structures lie changes.

#include <cstdint>

#include "Runtime/Animation/Lathrik/AvatarStructures.h"
#include "Runtime/Utilities/dynamic_array.h"

class RelocatableBlobWriter;

namespace lathrik
{
// Writes the whole graph; callers pass "Base".
void TransferAvatarMemory(RelocatableBlobWriter& writer, const AvatarMemory& memory, const char* name);
// The graph written into a block of the allocator (alignment 16) that becomes the memory; size
// gets the block's length. Null when the allocator has no memory.
AvatarMemory* RelocateAvatarMemory(const AvatarMemory& memory, memory::Allocator& allocator, uint32_t* size = nullptr);
}
