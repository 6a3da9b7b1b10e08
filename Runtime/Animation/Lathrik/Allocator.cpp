/*
 * Serves requests by moving one position forward through the current block, and gives memory back
 * only when Reset walks the chain and frees it. Allocate and Reserve both obtain blocks through
 * NewBlock and link them through Append, which also moves the position into the new block. The
 * chain is either empty, with its three pointers null, or its current block is the last one.
 */
#include "Runtime/Animation/Lathrik/Allocator.h"

#include <algorithm>
#include <new>

#include "Runtime/Utilities/MemoryManager.h"

namespace lathrik
{
namespace memory
{
namespace
{
// The block header is followed by the payload, which starts at the header's end rounded up to 16.
const size_t kBlockAlignment = 16;
}

uintptr_t AlignAddress(uintptr_t address, size_t alignment)
{
    // Unsigned wrap makes the masked 0 - address the distance to the next multiple: 35 at
    // alignment 16 gives 13, hence 48, and an aligned address adds 0.
    return address + ((0 - address) & (static_cast<uintptr_t>(alignment) - 1));
}

void* Allocator::AlignPointer(void* address, size_t alignment) const
{
    return reinterpret_cast<void*>(AlignAddress(reinterpret_cast<uintptr_t>(address), alignment));
}

void Allocator::AccountAllocation(size_t, size_t, size_t, const char*, const char*, int) {}

ChainedAllocator::Block* ChainedAllocator::NewBlock(size_t payload)
{
    // The payload size is stored in 32 bits, so a larger one is refused rather than truncated.
    if (payload > UINT32_MAX)
        return nullptr;
    // Rounding up after the header can use up to 15 bytes; they are added so that the payload
    // keeps its full size.
    const size_t total = sizeof(Block) + (kBlockAlignment - 1) + payload;
    void* memory = LabeledAllocAligned(total, kBlockAlignment, kMemAnimation, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__);
    if (memory == nullptr)
        return nullptr;
    Block* block = new (memory) Block;
    block->next = nullptr;
    block->data = static_cast<uint8_t*>(AlignPointer(static_cast<uint8_t*>(memory) + sizeof(Block), kBlockAlignment));
    block->payload = static_cast<uint32_t>(payload);
    return block;
}

void ChainedAllocator::Append(Block* block)
{
    // Room left in the old block is given up, as the position never goes back to it.
    if (m_CurrentBlock != nullptr)
        m_CurrentBlock->next = block;
    else
        m_FirstBlock = block;
    m_CurrentBlock = block;
    m_Position = block->data;
}

void ChainedAllocator::EnsureFirstBlock()
{
    if (m_FirstBlock != nullptr)
        return;
    if (Block* block = NewBlock(m_BlockSize))
        Append(block);
}

void* ChainedAllocator::Allocate(size_t size, size_t alignment)
{
    EnsureFirstBlock();
    if (m_CurrentBlock == nullptr)
        return nullptr;
    // The fit test always reserves alignment - 1 bytes.
    const uint8_t* end = m_CurrentBlock->data + m_CurrentBlock->payload;
    // Counting the worst-case padding keeps the aligned result inside the block: with 100 bytes
    // left at alignment 16, 85 fit and 86 open a new block.
    if (size + alignment - 1 > static_cast<size_t>(end - m_Position))
    {
        // Payloads start 16-byte aligned; a larger alignment needs its slack in the payload.
        const size_t slack = alignment > kBlockAlignment ? alignment - 1 : 0;
        Block* block = NewBlock(std::max<size_t>(m_BlockSize, size + slack));
        if (block == nullptr)
            return nullptr;
        Append(block);
    }
    uint8_t* result = static_cast<uint8_t*>(AlignPointer(m_Position, alignment));
    m_Position = result + size;
    return result;
}

void ChainedAllocator::Reserve(size_t size)
{
    if (size == 0)
        return;
    if (m_FirstBlock == nullptr)
    {
        if (Block* block = NewBlock(size))
            Append(block);
        return;
    }
    const uint8_t* end = m_CurrentBlock->data + m_CurrentBlock->payload;
    if (size > static_cast<size_t>(end - m_Position))
        if (Block* block = NewBlock(std::max<size_t>(size, m_BlockSize)))
            Append(block);
}

void ChainedAllocator::Reset()
{
    Block* block = m_FirstBlock;
    while (block != nullptr)
    {
        // The link lives inside the block, so it is read before the block is freed.
        Block* next = block->next;
        LabeledFree(block, kMemAnimation);
        block = next;
    }
    m_FirstBlock = nullptr;
    m_CurrentBlock = nullptr;
    m_Position = nullptr;
}

size_t ChainedAllocator::GetBlockCount() const
{
    size_t count = 0;
    for (const Block* block = m_FirstBlock; block != nullptr; block = block->next)
        ++count;
    return count;
}

const uint8_t* ChainedAllocator::GetCurrentBlockData() const { return m_CurrentBlock != nullptr ? m_CurrentBlock->data : nullptr; }

size_t ChainedAllocator::GetCurrentBlockPayload() const { return m_CurrentBlock != nullptr ? m_CurrentBlock->payload : 0; }

bool ChainedAllocator::IsInFirstBlock(const void* pointer) const
{
    const uint8_t* p = static_cast<const uint8_t*>(pointer);
    return m_FirstBlock != nullptr && p >= m_FirstBlock->data && p < m_FirstBlock->data + m_FirstBlock->payload;
}
}
}
