/*
 * Stores each block's size in a prefix and hands out the address just past it. Realloc and Free
 * step back by the same kPrefix to reach the C library's pointer, so they accept only pointers
 * made here.
 */
#include "Runtime/Utilities/LowLevelAllocator.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
const size_t kPrefix = 16;

void* Finish(void* raw, size_t size)
{
    if (raw == nullptr)
        return nullptr;
    memcpy(raw, &size, sizeof(size));
    return static_cast<char*>(raw) + kPrefix;
}
}

void* LowLevelAllocator::Malloc(size_t size)
{
    // Without this test the sum would wrap round to a tiny block.
    if (size > SIZE_MAX - kPrefix)
        return nullptr;
    return Finish(malloc(size + kPrefix), size);
}

void* LowLevelAllocator::Calloc(size_t count, size_t size)
{
    if (size != 0 && count > (SIZE_MAX - kPrefix) / size)
        return nullptr;
    return Finish(calloc(1, count * size + kPrefix), count * size);
}

void* LowLevelAllocator::Realloc(void* ptr, size_t size)
{
    if (ptr == nullptr)
        return Malloc(size);
    if (size > SIZE_MAX - kPrefix)
        return nullptr;
    // On failure the old block and its recorded size stay valid.
    return Finish(realloc(static_cast<char*>(ptr) - kPrefix, size + kPrefix), size);
}

void LowLevelAllocator::Free(void* ptr)
{
    if (ptr != nullptr)
        free(static_cast<char*>(ptr) - kPrefix);
}

size_t LowLevelAllocator::GetSize(const void* ptr)
{
    size_t size;
    memcpy(&size, static_cast<const char*>(ptr) - kPrefix, sizeof(size));
    return size;
}
