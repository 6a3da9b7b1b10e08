/*
 * Serves the kit's allocations from labeled engine memory and counts the live blocks, while the
 * controller manager's allocator passes straight through to the C heap. The two heaps are
 * separate, so a block must go back to the kind of allocator that gave it.
 */
#include "Runtime/Dynamics/PhysicsKitAllocator.h"

#include <atomic>
#include <cstdlib>

#include "Runtime/Utilities/MemoryManager.h"

namespace
{
// Atomic, so the count stays right when blocks are allocated and freed on different threads.
std::atomic<int64_t> gLiveBlocks{ 0 };
PhysicsKitAllocator gPhysicsKitAllocator;

void* Allocate(size_t size)
{
    void* memory = LabeledAllocAligned(size, 16, kMemPhysics, kAllocateOptionNone, __FILE__, __LINE__);
    // A failed allocation is not counted, as no free will follow it.
    if (memory != nullptr)
        ++gLiveBlocks;
    return memory;
}
}

void* PhysicsKitAllocator::mallocDEBUG(size_t size, const char*, int) { return Allocate(size); }
void* PhysicsKitAllocator::mallocDEBUG(size_t size, const char*, int, const char*, int) { return Allocate(size); }
void* PhysicsKitAllocator::malloc(size_t size) { return Allocate(size); }
void* PhysicsKitAllocator::malloc(size_t size, int) { return Allocate(size); }

void* PhysicsKitAllocator::realloc(void* memory, size_t size)
{
    void* moved = LabeledRealloc(memory, size, 16, kMemPhysics, kAllocateOptionNone, __FILE__, __LINE__);
    // Only a realloc of null makes a new block; moving or resizing one leaves the count alone.
    if (memory == nullptr && moved != nullptr)
        ++gLiveBlocks;
    return moved;
}

void PhysicsKitAllocator::free(void* memory)
{
    if (memory == nullptr)
        return;
    LabeledFree(memory, kMemPhysics);
    --gLiveBlocks;
}

int64_t PhysicsKitAllocator::GetLiveBlockCount() { return gLiveBlocks.load(); }

PhysicsKitAllocator& GetPhysicsKitAllocator() { return gPhysicsKitAllocator; }

void* ControllerManagerAllocator::mallocDEBUG(size_t size, const char*, int) { return malloc(size); }
void* ControllerManagerAllocator::mallocDEBUG(size_t size, const char*, int, const char*, int type) { return malloc(size, type); }
void* ControllerManagerAllocator::malloc(size_t size) { return std::malloc(size); }
// The std:: is needed: inside the class a plain malloc names the member itself and would call it
// without end.
void* ControllerManagerAllocator::malloc(size_t size, int) { return std::malloc(size); }
void* ControllerManagerAllocator::realloc(void* memory, size_t size) { return std::realloc(memory, size); }
void ControllerManagerAllocator::free(void* memory) { std::free(memory); }
