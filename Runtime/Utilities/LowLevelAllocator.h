#pragma once
// Raw system memory under the allocator templates: C library blocks with a 16-byte prefix whose
// first word holds the size asked for. Every operation returns null when the C library fails.

#include <cstddef>

struct LowLevelAllocator
{
    static void* Malloc(size_t size);
    static void* Calloc(size_t count, size_t size);
    static void* Realloc(void* ptr, size_t size);
    static void Free(void* ptr);
    // The size recorded for a block.
    static size_t GetSize(const void* ptr);
};
