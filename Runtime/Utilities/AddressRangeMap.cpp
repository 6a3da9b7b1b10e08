#include "Runtime/Utilities/AddressRangeMap.h"

#include "Runtime/Utilities/LowLevelAllocator.h"

namespace
{
const int kChunkShift = 16;
const int kLeafBits = 16;
const uintptr_t kLeafSize = uintptr_t(1) << kLeafBits;
// 48-bit addresses give 32 bits of chunk index: 16 for the leaf table, 16 within a leaf.
const uintptr_t kLeafCount = uintptr_t(1) << (48 - kChunkShift - kLeafBits);

uintptr_t ChunkOf(const void* address)
{
    return reinterpret_cast<uintptr_t>(address) >> kChunkShift;
}

// The last chunk that holds a byte of the range, in integers: a range that wraps around the
// address space gives a chunk below its first.
uintptr_t LastChunkOf(const AddressRange* range)
{
    return (reinterpret_cast<uintptr_t>(range->start) + range->size - 1) >> kChunkShift;
}
}

AddressRangeMap::~AddressRangeMap()
{
    if (m_Leaves == nullptr)
        return;
    for (uintptr_t i = 0; i < kLeafCount; ++i)
        LowLevelAllocator::Free(m_Leaves[i]);
    LowLevelAllocator::Free(m_Leaves);
}

AddressRangeMap::Chunk* AddressRangeMap::ChunkAt(uintptr_t chunk) const
{
    uintptr_t leaf = chunk >> kLeafBits;
    if (m_Leaves == nullptr || leaf >= kLeafCount || m_Leaves[leaf] == nullptr)
        return nullptr;
    return &m_Leaves[leaf][chunk & (kLeafSize - 1)];
}

bool AddressRangeMap::Insert(AddressRange* range)
{
    if (range->size == 0)
        return false;
    uintptr_t first = ChunkOf(range->start);
    uintptr_t last = LastChunkOf(range);
    if (last < first || (last >> kLeafBits) >= kLeafCount)
        return false;
    // Every leaf the range touches exists before anything is written, so a refusal changes nothing.
    if (m_Leaves == nullptr)
    {
        m_Leaves = static_cast<Chunk**>(LowLevelAllocator::Calloc(kLeafCount, sizeof(Chunk*)));
        if (m_Leaves == nullptr)
            return false;
    }
    for (uintptr_t leaf = first >> kLeafBits; leaf <= last >> kLeafBits; ++leaf)
    {
        if (m_Leaves[leaf] == nullptr)
            m_Leaves[leaf] = static_cast<Chunk*>(LowLevelAllocator::Calloc(kLeafSize, sizeof(Chunk)));
        if (m_Leaves[leaf] == nullptr)
            return false;
    }
    Chunk* head = ChunkAt(first);
    range->nextInChunk = head->starting;
    head->starting = range;
    for (uintptr_t chunk = first + 1; chunk <= last; ++chunk)
        ChunkAt(chunk)->covering = range;
    return true;
}

void AddressRangeMap::Erase(AddressRange* range)
{
    uintptr_t first = ChunkOf(range->start);
    uintptr_t last = LastChunkOf(range);
    Chunk* head = ChunkAt(first);
    if (head == nullptr)
        return;
    for (AddressRange** link = &head->starting; *link != nullptr; link = &(*link)->nextInChunk)
    {
        if (*link == range)
        {
            *link = range->nextInChunk;
            break;
        }
    }
    for (uintptr_t chunk = first + 1; chunk <= last; ++chunk)
    {
        Chunk* covered = ChunkAt(chunk);
        if (covered->covering == range)
            covered->covering = nullptr;
    }
}

AddressRange* AddressRangeMap::Find(const void* address) const
{
    const Chunk* chunk = ChunkAt(ChunkOf(address));
    if (chunk == nullptr)
        return nullptr;
    const char* p = static_cast<const char*>(address);
    // The covering range starts before the chunk, so only its end needs checking.
    if (chunk->covering != nullptr && p < chunk->covering->start + chunk->covering->size)
        return chunk->covering;
    for (AddressRange* range = chunk->starting; range != nullptr; range = range->nextInChunk)
        if (p >= range->start && p < range->start + range->size)
            return range;
    return nullptr;
}
