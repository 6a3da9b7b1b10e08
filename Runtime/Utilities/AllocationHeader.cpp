#include "Runtime/Utilities/AllocationHeader.h"

#include <cstring>

#include "Runtime/Utilities/BitMath.h"

namespace
{
uint32_t Read32(const void* at)
{
    uint32_t v;
    memcpy(&v, at, sizeof(v));
    return v;
}

void Write32(void* at, uint32_t v) { memcpy(at, &v, sizeof(v)); }
void Write16(void* at, uint16_t v) { memcpy(at, &v, sizeof(v)); }

const char* Bytes(const void* p) { return static_cast<const char*>(p); }
}

bool AllocationHeader::CanDescribe(size_t size, size_t alignment)
{
    bool powerOfTwo = alignment != 0 && (alignment & (alignment - 1)) == 0;
    return size < (size_t(1) << 31) && (powerOfTwo || alignment % 8 == 0) && alignment <= (size_t(1) << 15);
}

size_t AllocationHeader::RawSizeForResize(const void* ptr, size_t size, size_t alignment)
{
    size_t keep = PaddingOf(ptr) + 12 + size;
    size_t raw = RawSize(size, alignment);
    return raw > keep ? raw : keep;
}

size_t AllocationHeader::Padding(const void* rawStart, size_t alignment)
{
    uintptr_t afterHeader = reinterpret_cast<uintptr_t>(rawStart) + 8;
    if ((alignment & (alignment - 1)) == 0)
        return (0 - afterHeader) & (alignment - 1);
    return (alignment - afterHeader % alignment) % alignment;
}

void* AllocationHeader::Write(void* rawStart, size_t size, size_t alignment, uint32_t allocatorIdentifier)
{
    size_t padding = Padding(rawStart, alignment);
    char* p = static_cast<char*>(rawStart) + padding + 8;
    if (padding != 0)
        Write32(p - 12, uint32_t(padding));
    Write32(p - 8, uint32_t(size << 1) | (padding != 0 ? 1u : 0u));
    Write16(p - 4, uint16_t(allocatorIdentifier));
    Write16(p - 2, uint16_t(kMagic | Log2Floor(alignment)));
    Write32(p + size, kGuardWord);
    return p;
}

size_t AllocationHeader::PaddingOf(const void* ptr)
{
    return (Read32(Bytes(ptr) - 8) & 1) ? Read32(Bytes(ptr) - 12) : 0;
}

void* AllocationHeader::RawStart(const void* ptr)
{
    return const_cast<char*>(Bytes(ptr) - 8 - PaddingOf(ptr));
}

size_t AllocationHeader::Overhead(const void* ptr)
{
    uint16_t code;
    memcpy(&code, Bytes(ptr) - 2, sizeof(code));
    return (size_t(1) << (code & 15)) + 11;
}
