/*
 * Grows by adding chunks and hands out contiguous data by copying them in order. Only the last
 * chunk is written to, its used count marking the next free slot, while m_Size tracks the total
 * that Flatten allocates for. Chunk memory is held by raw pointers, so Clear frees it by hand,
 * also for the destructor.
 */
#include "Runtime/Geometry/ChunkedIntArray.h"

#include <cstring>

ChunkedIntArray::~ChunkedIntArray()
{
    Clear();
}

void ChunkedIntArray::Clear()
{
    for (Chunk& chunk : m_Chunks)
        LabeledFree(chunk.values, kMemGeometry);
    m_Chunks.clear();
    m_Size = 0;
}

bool ChunkedIntArray::Append(uint32_t value)
{
    if (m_Chunks.empty() || m_Chunks.back().used == m_Chunks.back().capacity)
    {
        // Capacities run 1024, 2048, 4096 values, so value 1025 opens the second chunk.
        const uint32_t capacity = m_Chunks.empty() ? kFirstChunkValues : m_Chunks.back().capacity * 2;
        Chunk chunk = {static_cast<uint32_t*>(LabeledAllocAligned(capacity * sizeof(uint32_t), 16, kMemGeometry, 0, __FILE__, __LINE__)),
                       capacity, 0};
        if (chunk.values == nullptr)
            return false;
        const size_t chunkCount = m_Chunks.size();
        m_Chunks.push_back(chunk);
        // An unchanged size means the chunk was not recorded; nothing else holds its memory, so it
        // is freed here.
        if (m_Chunks.size() == chunkCount)
        {
            LabeledFree(chunk.values, kMemGeometry);
            return false;
        }
    }
    Chunk& last = m_Chunks.back();
    last.values[last.used++] = value;
    ++m_Size;
    return true;
}

const uint32_t* ChunkedIntArray::Flatten()
{
    // The old buffer goes first, so pointers from an earlier Flatten end here, even when this call
    // returns null.
    m_Flattened.clear();
    m_Flattened.shrink_to_fit();
    if (m_Size == 0)
        return nullptr;
    m_Flattened.resize_uninitialized(m_Size);
    if (m_Flattened.size() != m_Size)
        return nullptr;
    uint32_t* out = m_Flattened.data();
    for (const Chunk& chunk : m_Chunks)
    {
        std::memcpy(out, chunk.values, chunk.used * sizeof(uint32_t));
        out += chunk.used;
    }
    return m_Flattened.data();
}
