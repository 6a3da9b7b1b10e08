#pragma once
// The block header of the header allocators (TarnuDefaultAllocator, DynamicHeapAllocator). For a
// block P handed out:
//   P - 12  32 bits  padding count (present only when the padding flag is set)
//   P - 8   32 bits  bit 0 padding flag, bits 1-31 requested size
//   P - 4   16 bits  low 16 bits of the owning allocator's id
//   P - 2   16 bits  0xDFA0 with floor(log2(alignment)) in the low 4 bits
//   P + size 32 bits guard word 0xFDFDFDFD
// The raw region of a request is size + alignment + 11 bytes; P = raw start + padding + 8.

#include <cstddef>
#include <cstdint>
#include <cstring>

struct AllocationHeader
{
    static constexpr uint32_t kGuardWord = 0xFDFDFDFD;
    static constexpr uint16_t kMagic = 0xDFA0;

    // Requests the header can describe: sizes below 2^31, alignments up to 2^15 that are powers of
    // two or multiples of 8 (raw regions start 8-byte aligned, so a padding is 0 or at least 8).
    static bool CanDescribe(size_t size, size_t alignment);
    static size_t RawSize(size_t size, size_t alignment) { return size + alignment + 11; }
    // The raw size for resizing block ptr, large enough to still hold its data at the old padding
    // (the new alignment may be smaller than the old one).
    static size_t RawSizeForResize(const void* ptr, size_t size, size_t alignment);
    static size_t Padding(const void* rawStart, size_t alignment);
    // Writes the header and the guard into the raw region and returns P (the allocators share it
    // rather than each having its own, as TarnuDefaultAllocator::WriteBlockHeader).
    static void* Write(void* rawStart, size_t size, size_t alignment, uint32_t allocatorIdentifier);
    // Write for a 16-aligned raw start and alignment 16 (padding 8, so P = raw start + 16), inline
    // for the small-block path; the raw start's first 4 bytes are left alone.
    static void* WriteAligned16(void* rawStart, size_t size, uint32_t allocatorIdentifier)
    {
        char* p = static_cast<char*>(rawStart) + 16;
        const uint32_t padding = 8, sizeWord = uint32_t(size << 1) | 1u, guard = kGuardWord;
        const uint16_t identifier = uint16_t(allocatorIdentifier), magic = kMagic | 4;
        memcpy(p - 12, &padding, 4);
        memcpy(p - 8, &sizeWord, 4);
        memcpy(p - 4, &identifier, 2);
        memcpy(p - 2, &magic, 2);
        memcpy(p + size, &guard, 4);
        return p;
    }
    static size_t RequestedSize(const void* ptr)
    {
        uint32_t sizeWord;
        memcpy(&sizeWord, static_cast<const char*>(ptr) - 8, 4);
        return sizeWord >> 1;
    }
    static void* RawStart(const void* ptr);
    static size_t PaddingOf(const void* ptr);
    // Bookkeeping bytes counted for a block: (1 << alignment code) + 11.
    static size_t Overhead(const void* ptr);
};
