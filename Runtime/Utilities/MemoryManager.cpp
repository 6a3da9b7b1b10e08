#include "Runtime/Utilities/MemoryManager.h"

#include <cstdint>

#include "Runtime/Utilities/MemorySystem.h"

void* LabeledAlloc(size_t size, MemoryLabel label, bool, const char* file, int line)
{
    return GetMemorySystem().Allocate(size, 16, label, kAllocateOptionNone, file, line);
}

void* LabeledAllocAligned(size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line)
{
    return GetMemorySystem().Allocate(size, alignment, label, options, file, line);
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
    GetMemorySystem().Deallocate(ptr, label);
}

void InitializeMemoryForThread()
{
    GetMemorySystem().ThreadInitialize();
}

void CleanupMemoryForThread()
{
    GetMemorySystem().ThreadCleanup();
}
