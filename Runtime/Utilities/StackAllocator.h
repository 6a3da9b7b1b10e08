#pragma once
// One block used as a stack for temporary memory: an allocation is a pointer bump with a header;
// a block freed out of order is only marked until every block above it is freed. Requests that do
// not fit go to label "TempOverflow". Not locked: each instance belongs to one thread.
//
// Header of a block P (64-bit layout, 24 bytes right before P): requested size << 1 with bit 0 the
// freed mark, the previous allocation (the one below it), the start of its raw region. The header
// area is 24 rounded up to the alignment, so that P is aligned.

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

private:
    struct Header;
    static Header* HeaderOf(const void* ptr);
    char* FreePosition() const;
    void RelinkSuccessor(void* oldPtr, void* newPtr);

    char* m_Block;
    size_t m_BlockSize;
    void* m_Top;
};
