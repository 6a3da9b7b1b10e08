/*
 * Hands out fixed-size blocks cut from larger chunks. Free blocks form a linked list through their
 * own first word, so Allocate pops the head, Deallocate pushes, and AddChunk refills the list when
 * it is empty. Chunks go back to the memory manager only together, in DeallocateAll. Registered
 * pools are destroyed by the runtime cleanup.
 */
#include "Runtime/Utilities/MemoryPool.h"

#include <new>

#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"

namespace
{
const size_t kChunkAlignment = 16;

dynamic_array<MemoryPool*>* s_RegisteredPools = nullptr;

void CreateRegisteredPoolList()
{
    // RegisterMemoryPool may already have made the list, and replacing it would lose its pools.
    if (s_RegisteredPools != nullptr)
        return;
    void* storage = LabeledAllocAligned(sizeof(dynamic_array<MemoryPool*>), alignof(dynamic_array<MemoryPool*>),
                                        kMemPoolAlloc, kAllocateOptionNone, __FILE__, __LINE__);
    if (storage != nullptr)
        s_RegisteredPools = new (storage) dynamic_array<MemoryPool*>(kMemPoolAlloc);
}

void DestroyRegisteredPools()
{
    if (s_RegisteredPools == nullptr)
        return;
    for (MemoryPool* pool : *s_RegisteredPools)
    {
        pool->~MemoryPool();
        // The list owns its pools, so a registered pool must have been allocated under
        // kMemPoolAlloc.
        LabeledFree(pool, kMemPoolAlloc);
    }
    s_RegisteredPools->~dynamic_array<MemoryPool*>();
    LabeledFree(s_RegisteredPools, kMemPoolAlloc);
    s_RegisteredPools = nullptr;
}

// Every block holds a link while free and stays pointer-aligned: round up to the pointer size.
size_t BlockSizeFor(size_t requested)
{
    const size_t unit = sizeof(void*);
    // With 8-byte pointers, 3 becomes 8 and 12 becomes 16.
    return requested < unit ? unit : (requested + unit - 1) / unit * unit;
}

REGISTER_RUNTIME_INIT_CLEANUP(MemoryPool, CreateRegisteredPoolList, DestroyRegisteredPools);
}

MemoryPool::MemoryPool(bool, const char*, size_t blockSize, size_t chunkSize, MemoryLabel label)
    : m_BlockSize(BlockSizeFor(blockSize))
    , m_ChunkSize(chunkSize)
    , m_BlocksPerChunk(chunkSize / m_BlockSize)
    , m_Chunks(label)
    , m_FreeList(nullptr)
    , m_AllowGrowth(true)
    , m_Label(label)
{
}

MemoryPool::~MemoryPool()
{
    DeallocateAll();
    m_Chunks.shrink_to_fit();
}

void* MemoryPool::Allocate(size_t size)
{
    ERROR_RETURN_IF_LINE(size > m_BlockSize,
                         FormatString("requested larger amount than block size! requested: %d, blocksize: %d",
                                      static_cast<int>(size), static_cast<int>(m_BlockSize)),
                         nullptr, 148);
    if (m_FreeList == nullptr)
        AddChunk();
    if (m_FreeList == nullptr)
        return nullptr;
    void* block = m_FreeList;
    m_FreeList = *static_cast<void**>(block);
    return block;
}

// The link overwrites the block's first word, so its contents are gone after this call.
void MemoryPool::Deallocate(void* block)
{
    if (block == nullptr)
        return;
    *static_cast<void**>(block) = m_FreeList;
    m_FreeList = block;
}

// Blocks still in use become invalid too; the pool itself can be used again.
void MemoryPool::DeallocateAll()
{
    for (void* chunk : m_Chunks)
        LabeledFree(chunk, m_Label);
    m_Chunks.clear();
    m_FreeList = nullptr;
}

void MemoryPool::AddChunk()
{
    // A chunk smaller than one block gives 0 blocks, and the last-block index below would wrap.
    if (!m_AllowGrowth || m_BlocksPerChunk == 0)
        return;
    char* chunk = static_cast<char*>(LabeledAllocAligned(m_ChunkSize, kChunkAlignment, m_Label,
                                                         kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
    ERROR_RETURN_VOID_IF_LINE(chunk == nullptr, "out of memory!", 129);
    m_Chunks.push_back(chunk);
    // Blocks linked in address order; the last one leads to the previous head.
    for (size_t i = 0; i + 1 < m_BlocksPerChunk; ++i)
        *reinterpret_cast<void**>(chunk + i * m_BlockSize) = chunk + (i + 1) * m_BlockSize;
    *reinterpret_cast<void**>(chunk + (m_BlocksPerChunk - 1) * m_BlockSize) = m_FreeList;
    // With 16-byte blocks in a 64-byte chunk, the list runs through offsets 0, 16, 32 and 48.
    m_FreeList = chunk;
}

void RegisterMemoryPool(MemoryPool* pool)
{
    if (s_RegisteredPools == nullptr)
        CreateRegisteredPoolList();
    s_RegisteredPools->push_back(pool);
}
