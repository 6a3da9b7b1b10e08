#pragma once
// One block used as a stack for temporary memory: an allocation is a pointer bump with a header;
// a block freed out of order is only marked until every block above it is freed. Requests that do
// not fit go to label "TempOverflow". Not locked: each instance belongs to one thread.
//
// Header of a block P (64-bit layout, 24 bytes right before P): requested size << 1 with bit 0 the
// freed mark, the previous allocation (the one below it), the start of its raw region. The header
// area is 24 rounded up to the alignment (at least a pointer's), so that P and its header are aligned.

#include <cstdint>

#include "Runtime/Utilities/BaseAllocator.h"

class StackAllocator : public BaseAllocator
{
public:
    StackAllocator(size_t blockSize, const char* name);
    ~StackAllocator() override;
    StackAllocator(const StackAllocator&) = delete;
    StackAllocator& operator=(const StackAllocator&) = delete;

    void* Allocate(size_t size, size_t alignment) override;
    void* Reallocate(void* ptr, size_t size, size_t alignment) override;
    void Deallocate(void* ptr) override;

    // Allocate's common case, inline for the memory manager: a block in the stack's own block, or
    // null when the request does not fit there.
    void* AllocateInBlock(size_t size, size_t alignment)
    {
        alignment = BlockAlignment(alignment);
        const uintptr_t start = RoundUp(reinterpret_cast<uintptr_t>(FreePosition()), alignment);
        const size_t headerArea = RoundUp(kHeaderSize, alignment);
        const size_t total = RoundUp(size + headerArea, alignment);
        const uintptr_t blockEnd = reinterpret_cast<uintptr_t>(m_Block) + m_BlockSize;
        if (!(start >= reinterpret_cast<uintptr_t>(m_Block) && start < blockEnd && total < blockEnd - start))
            return nullptr;
        return Push(start, headerArea, size);
    }
    // Deallocate's common case, inline for the memory manager: the top block in the stack's own
    // block above a live one; false (nothing done) otherwise.
    bool DeallocateTopInBlock(void* ptr)
    {
        if (ptr != m_Top || !IsInBlock(ptr))
            return false;
        Header* header = HeaderOf(ptr);
        void* below = header->previous;
        if (below != nullptr && (HeaderOf(below)->sizeAndFreed & kFreedMark))
            return false;
        RegisterDeallocation(header->sizeAndFreed >> 1, kHeaderSize);
        m_Top = below;
        return true;
    }
    // A live block: anywhere in the block, or one of the overflow blocks at the top of the stack.
    bool Contains(const void* ptr) override;
    size_t RequestedSize(const void* ptr) const override;

    // The address lies in the stack's own block (reads only what is fixed at construction, so any
    // thread may ask).
    bool IsInBlock(const void* ptr) const
    {
        const char* p = static_cast<const char*>(ptr);
        return p >= m_Block && p < m_Block + m_BlockSize;
    }
    // Contains for an address in the block: true while anything is allocated.
    bool ContainsInBlock(const void* ptr) const { return m_Top != nullptr && IsInBlock(ptr); }
    const char* GetBlock() const { return m_Block; }

    static const size_t kHeaderSize = 24;
    // Blocks are aligned at least as their header is, so the header before each stays aligned.
    static size_t BlockAlignment(size_t alignment) { return alignment < alignof(void*) ? alignof(void*) : alignment; }

private:
    struct Header
    {
        size_t sizeAndFreed;
        void* previous;
        void* rawStart;
    };
    static const size_t kFreedMark = 1;

    static Header* HeaderOf(const void* ptr)
    {
        static_assert(sizeof(Header) == kHeaderSize, "the header sits right before the block");
        return reinterpret_cast<Header*>(const_cast<char*>(static_cast<const char*>(ptr)) - kHeaderSize);
    }
    static uintptr_t RoundUp(uintptr_t value, size_t alignment)
    {
        // Alignments are nearly always powers of two: a mask instead of a division.
        if ((alignment & (alignment - 1)) == 0)
            return (value + alignment - 1) & ~uintptr_t(alignment - 1);
        return (value + alignment - 1) / alignment * alignment;
    }
    char* FreePosition() const { return m_Top == nullptr ? m_Block : static_cast<char*>(m_Top) + (HeaderOf(m_Top)->sizeAndFreed >> 1); }
    // Records a block at start (its header area before it) as the new top.
    void* Push(uintptr_t start, size_t headerArea, size_t size)
    {
        void* ptr = reinterpret_cast<void*>(start + headerArea);
        Header* header = HeaderOf(ptr);
        header->sizeAndFreed = size << 1;
        header->previous = m_Top;
        header->rawStart = reinterpret_cast<void*>(start);
        m_Top = ptr;
        RegisterAllocation(size, kHeaderSize);
        return ptr;
    }
    void RelinkSuccessor(void* oldPtr, void* newPtr);

    char* m_Block;
    size_t m_BlockSize;
    void* m_Top;
};
