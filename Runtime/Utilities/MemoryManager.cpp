#include "Runtime/Utilities/MemoryManager.h"

#include <cstdint>

#include "Runtime/Utilities/MemorySystem.h"

namespace
{
// The entry points' common case: a small block made or freed inline, with no call, when the manager
// is built and the label's default heap serves it; their routed paths are reached by a jump, so
// that the common case saves no register.
void* TryAllocateSmall(size_t size, MemoryLabel label)
{
    MemorySystem* memory = GetMemorySystemIfBuilt();
    return memory != nullptr ? memory->TryAllocateSmall(size, label) : nullptr;
}

__attribute__((noinline)) void* AllocateRouted(size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line)
{
    return GetMemorySystem().AllocateRouted(false, size, alignment, label, options, file, line);
}

__attribute__((noinline)) void DeallocateRouted(void* ptr, MemoryLabel label)
{
    GetMemorySystem().DeallocateRouted(ptr, label);
}
}

void* LabeledAlloc(size_t size, MemoryLabel label, bool, const char* file, int line)
{
    if (void* ptr = TryAllocateSmall(size, label))
        return ptr;
    return AllocateRouted(size, 16, label, kAllocateOptionNone, file, line);
}

void* LabeledAllocAligned(size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line)
{
    if (void* ptr = alignment <= 16 ? TryAllocateSmall(size, label) : nullptr)
        return ptr;
    return AllocateRouted(size, alignment, label, options, file, line);
}

void* LabeledCalloc(size_t count, size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line)
{
    // An overflowing product asks for more than any allocator can give, so it fails as usual.
    size_t bytes = size != 0 && count > SIZE_MAX / size ? SIZE_MAX : count * size;
    return GetMemorySystem().AllocateZeroed(bytes, alignment, label, options, file, line);
}

void* LabeledRealloc(void* ptr, size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line)
{
    return GetMemorySystem().Reallocate(ptr, size, alignment, label, options, file, line);
}

size_t LabeledAllocBatch(size_t size, MemoryLabel label, size_t count, void** blocks)
{
    return GetMemorySystem().AllocateBatch(size, 16, label, count, blocks);
}

void LabeledFree(void* ptr, MemoryLabel label)
{
    MemorySystem* memory = GetMemorySystemIfBuilt();
    if (memory == nullptr || !memory->TryDeallocateSmall(ptr, label))
        DeallocateRouted(ptr, label);
}

void InitializeMemoryForThread()
{
    GetMemorySystem().ThreadInitialize();
}

void CleanupMemoryForThread()
{
    GetMemorySystem().ThreadCleanup();
}
