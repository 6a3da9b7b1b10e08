#pragma once
// Blocks of one fixed size served from chunks taken from the memory manager, with freed blocks
// kept on an intrusive free list (no per-block header). Chunks are returned only all at once.
// A pool has no lock: one thread at a time.

#include <cstddef>

#include "Runtime/Utilities/MemoryLabels.h"
#include "Runtime/Utilities/dynamic_array.h"

class MemoryPool
{
public:
    // The flag and the name are not kept. The block size is rounded up to a multiple of the pointer
    // size so that a free block can hold the link to the next and blocks stay aligned.
    MemoryPool(bool flag, const char* name, size_t blockSize, size_t chunkSize, MemoryLabel label);
    ~MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // A block for size bytes; null (logged) when size exceeds the block size or memory runs out.
    void* Allocate(size_t size);
    void* AllocateBlock() { return Allocate(m_BlockSize); }
    // Null is ignored; the block is served again next.
    void Deallocate(void* block);
    // Frees every chunk; blocks handed out before become invalid.
    void DeallocateAll();

    void SetAllowGrowth(bool allow) { m_AllowGrowth = allow; }
    size_t GetBlockSize() const { return m_BlockSize; }
    size_t GetChunkCount() const { return m_Chunks.size(); }

private:
    void AddChunk();

    size_t m_BlockSize;
    size_t m_ChunkSize;
    size_t m_BlocksPerChunk;
    dynamic_array<void*> m_Chunks;
    void* m_FreeList;
    bool m_AllowGrowth;
    MemoryLabel m_Label;
};

// Keeps a pool (allocated under label "PoolAlloc") until runtime clean-up, which frees it.
void RegisterMemoryPool(MemoryPool* pool);
