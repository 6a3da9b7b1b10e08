#include "Runtime/Dynamics/Kit/KitMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <cstring>

namespace
{
NxUserAllocator* gAllocator = nullptr;

// Each block starts with a 16-byte header naming its allocator (null: the system heap), so the
// library's 16-byte alignment holds for the payload.
constexpr size_t kHeaderSize = 16;

void* AllocateBlock(size_t size, int alignment)
{
    if (alignment > 16)
        return nullptr;
    NxUserAllocator* allocator = gAllocator;
    void* block = allocator != nullptr ? allocator->malloc(size + kHeaderSize) : std::aligned_alloc(16, (size + kHeaderSize + 15) & ~size_t(15));
    if (block == nullptr)
        return nullptr;
    std::memcpy(block, &allocator, sizeof(allocator));
    return static_cast<char*>(block) + kHeaderSize;
}

void FreeBlock(void* memory)
{
    if (memory == nullptr)
        return;
    void* block = static_cast<char*>(memory) - kHeaderSize;
    NxUserAllocator* allocator;
    std::memcpy(&allocator, block, sizeof(allocator));
    if (allocator != nullptr)
        allocator->free(block);
    else
        std::free(block);
}

void* LibraryAlloc(size_t size, int alignment) { return AllocateBlock(size, alignment); }
void LibraryFree(void* memory) { FreeBlock(memory); }

// The library's allocations go through the kit from the first one on.
struct LibraryAllocatorInstaller
{
    LibraryAllocatorInstaller() { btAlignedAllocSetCustomAligned(LibraryAlloc, LibraryFree); }
} gLibraryAllocatorInstaller;
}

void SetKitAllocator(NxUserAllocator* allocator) { gAllocator = allocator; }
void* KitAlloc(size_t size) { return AllocateBlock(size, 16); }
void KitFree(void* memory) { FreeBlock(memory); }
