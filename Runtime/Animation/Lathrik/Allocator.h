#pragma once
// The allocator interface every Lathrik structure is obtained through (never the global heap), and
// the chained bump allocator that holds a clip's muscle-clip data. TarnuLathrikAllocator (the
// memory-manager adapter) lives beside it. No allocator takes a lock: Lathrik structures are made
// and released on the main thread.

#include <cstddef>
#include <cstdint>

namespace lathrik
{
namespace memory
{
class Allocator
{
public:
    virtual ~Allocator() = default;
    // The address rounded up to a multiple of the alignment (a power of two).
    virtual void* AlignPointer(void* address, size_t alignment) const;
    // At least size bytes at that alignment, or null.
    virtual void* Allocate(size_t size, size_t alignment) = 0;
    virtual void Deallocate(void* pointer) = 0;
    // Told before each allocation of the construct operations; makes no observable use of it.
    virtual void AccountAllocation(size_t size, size_t count, size_t alignment, const char* label, const char* file, int line);
};

// Rounds up with address + ((-address) AND (alignment - 1)).
uintptr_t AlignAddress(uintptr_t address, size_t alignment);

// Bump allocation over a chain of blocks ("Animation" label, 16-byte aligned) that come back only
// all at once through Reset; Deallocate does nothing.
class ChainedAllocator : public Allocator
{
public:
    explicit ChainedAllocator(uint32_t blockSize) : m_BlockSize(blockSize) {}
    ~ChainedAllocator() override { Reset(); }
    ChainedAllocator(const ChainedAllocator&) = delete;
    ChainedAllocator& operator=(const ChainedAllocator&) = delete;

    void* Allocate(size_t size, size_t alignment) override;
    void Deallocate(void*) override {}
    void AccountAllocation(size_t, size_t, size_t, const char*, const char*, int) override {}

    // A first block of the configured size when the chain is empty.
    void EnsureFirstBlock();
    // Makes the next size bytes come from one block: a first block of exactly that payload, or a
    // new block of at least the block size when the current one lacks the room.
    void Reserve(size_t size);
    // Frees every block; the chain is empty afterwards.
    void Reset();

    // Inspection (tests and statistics).
    size_t GetBlockCount() const;
    const uint8_t* GetCurrentBlockData() const;
    size_t GetCurrentBlockPayload() const;
    bool IsInFirstBlock(const void* pointer) const;

private:
    struct Block
    {
        Block* next;
        uint8_t* data;
        uint32_t payload;
    };
    Block* NewBlock(size_t payload);
    void Append(Block* block);

    Block* m_FirstBlock = nullptr;
    Block* m_CurrentBlock = nullptr;
    uint8_t* m_Position = nullptr;
    uint32_t m_BlockSize;
};
}
}
