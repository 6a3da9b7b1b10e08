/*
 * Serves temporary blocks in stack order from one preallocated block, and from the memory
 * manager's overflow label when a request does not fit. Both kinds form one chain, from m_Top down
 * through each header's previous pointer. A block freed out of order is only marked, and leaves
 * the chain once everything above it has gone. The header keeps the size shifted left by one, with
 * the freed mark in the lowest bit.
 */
#include "Runtime/Utilities/StackAllocator.h"

#include <cstdint>
#include <cstring>

#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/LowLevelAllocator.h"
#include "Runtime/Utilities/MemoryManager.h"

// The size is derived from m_Block, so m_Block must be declared before m_BlockSize in the class.
// If the allocation fails, the size and the reserved bytes are 0.
StackAllocator::StackAllocator(size_t blockSize, const char* name)
    : BaseAllocator(name), m_Block(static_cast<char*>(LowLevelAllocator::Malloc(blockSize))),
      m_BlockSize(m_Block != nullptr ? blockSize : 0), m_Top(nullptr)
{
    m_ReservedBytes = m_BlockSize;
}

StackAllocator::~StackAllocator()
{
    // Each call takes at least the top off the chain, so the loop ends; it also returns the
    // overflow blocks. The main block goes last, as the walk reads headers in it.
    while (m_Top != nullptr)
        Deallocate(m_Top);
    LowLevelAllocator::Free(m_Block);
}

void* StackAllocator::Allocate(size_t size, size_t alignment)
{
    if (void* ptr = AllocateInBlock(size, alignment))
        return ptr;
    // Does not fit: an overflow block.
    alignment = BlockAlignment(alignment);
    // With an aligned start and a header area that is a multiple of the alignment, the data behind
    // it is aligned too.
    const size_t headerArea = RoundUp(kHeaderSize, alignment);
    const size_t total = RoundUp(size + headerArea, alignment);
    const uintptr_t start = reinterpret_cast<uintptr_t>(LabeledAllocAligned(total, alignment, kMemTempOverflow, kAllocateOptionNone, "", 64));
    if (start == 0)
        return nullptr;
    return Push(start, headerArea, size);
}

void StackAllocator::Deallocate(void* ptr)
{
    if (ptr == nullptr)
        return;
    Header* header = HeaderOf(ptr);
    // A marked block was already counted as freed when it was marked.
    if (!(header->sizeAndFreed & kFreedMark))
        RegisterDeallocation(header->sizeAndFreed >> 1, kHeaderSize);
    if (ptr != m_Top)
    {
        // With A, B and C allocated in turn, freeing B only marks it; freeing C then unwinds C and
        // B and stops at A.
        header->sizeAndFreed |= kFreedMark;
        return;
    }
    // Unwind the top and every freed block right below it.
    while (m_Top != nullptr)
    {
        void* top = m_Top;
        Header* topHeader = HeaderOf(top);
        if (top != ptr && !(topHeader->sizeAndFreed & kFreedMark))
            break;
        // Read before the free below, which releases an overflow block together with its header.
        m_Top = topHeader->previous;
        if (!IsInBlock(top))
            LabeledFree(topHeader->rawStart, kMemTempOverflow);
        // Only the first pass may remove an unmarked block; from here on the mark alone decides.
        ptr = nullptr;
    }
}

void* StackAllocator::Reallocate(void* ptr, size_t size, size_t alignment)
{
    if (ptr == nullptr)
        return Allocate(size, alignment);
    alignment = BlockAlignment(alignment);
    Header* header = HeaderOf(ptr);
    size_t oldSize = header->sizeAndFreed >> 1;
    uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    size_t room = m_Block + m_BlockSize - FreePosition();
    size_t headerArea = address - reinterpret_cast<uintptr_t>(header->rawStart);
    bool inBlock = IsInBlock(ptr);
    // Shrinking leaves later blocks alone, but growing needs free space behind, which only the top
    // has. With an old size of 100 and 50 bytes of room, the top can grow to 149.
    if (inBlock && address % alignment == 0 && size < room + oldSize && (size <= oldSize || ptr == m_Top))
    {
        header->sizeAndFreed = (size << 1) | (header->sizeAndFreed & kFreedMark);
    }
    else if (inBlock || headerArea % alignment != 0)
    {
        // Moved within the stack (or out of an overflow block whose header area cannot keep the
        // new alignment): a new block, the data copied, the old one freed.
        void* moved = Allocate(size, alignment);
        // On failure the old block stays valid and unchanged.
        if (moved == nullptr)
            return nullptr;
        memcpy(moved, ptr, oldSize < size ? oldSize : size);
        Deallocate(ptr);
        return moved;
    }
    else
    {
        // The header area keeps its size, because the reallocation carries header and data along
        // at their old offsets.
        size_t total = RoundUp(size + headerArea, alignment);
        char* raw = static_cast<char*>(LabeledRealloc(header->rawStart, total, alignment, kMemTempOverflow, kAllocateOptionNone, "", 64));
        if (raw == nullptr)
            return nullptr;
        void* moved = raw + headerArea;
        header = HeaderOf(moved);
        header->sizeAndFreed = size << 1;
        header->rawStart = raw;
        // Exactly one link still names the old address: m_Top, or the previous pointer of the
        // block above.
        if (ptr == m_Top)
            m_Top = moved;
        else
            RelinkSuccessor(ptr, moved);
        ptr = moved;
    }
    RegisterDeallocation(oldSize, kHeaderSize);
    RegisterAllocation(size, kHeaderSize);
    return ptr;
}

// The chain links downwards only, so the block above is found by walking from the top.
void StackAllocator::RelinkSuccessor(void* oldPtr, void* newPtr)
{
    for (void* block = m_Top; block != nullptr; block = HeaderOf(block)->previous)
    {
        if (HeaderOf(block)->previous == oldPtr)
        {
            HeaderOf(block)->previous = newPtr;
            return;
        }
    }
    WriteLogEntry("Allocation no found in temp allocation list", 0, "", 233, kLogModeError | kLogModeFatal | kLogModeOutOfMemory, 0, 0);
}

bool StackAllocator::Contains(const void* ptr)
{
    // An empty stack contains nothing, not even addresses within the main block.
    if (m_Top == nullptr)
        return false;
    if (IsInBlock(ptr))
        return true;
    for (void* block = m_Top; block != nullptr && !IsInBlock(block); block = HeaderOf(block)->previous)
        if (block == ptr)
            return true;
    return false;
}

size_t StackAllocator::RequestedSize(const void* ptr) const
{
    // The shift drops the freed mark: size 100 is stored as 200, or 201 once marked, and both read
    // as 100.
    return HeaderOf(ptr)->sizeAndFreed >> 1;
}
