#pragma once
// An append-only array of 32-bit values kept as a chain of chunks: the first holds 4096 bytes,
// each further one twice the values of the one before, so appending never moves earlier values.
// Flattening copies everything into one buffer that the array keeps until the next flattening or
// its destruction.

#include <cstdint>

#include "Runtime/Utilities/dynamic_array.h"

class ChunkedIntArray
{
public:
    ChunkedIntArray() = default;
    ~ChunkedIntArray();
    ChunkedIntArray(const ChunkedIntArray&) = delete;
    ChunkedIntArray& operator=(const ChunkedIntArray&) = delete;

    // False when a new chunk cannot be allocated; the value is then dropped.
    bool Append(uint32_t value);
    uint32_t Size() const { return m_Size; }
    // Drops the values; the last flattened buffer stays valid until the next flattening.
    void Clear();
    // All values in order, or null when the array is empty or the buffer cannot be allocated.
    const uint32_t* Flatten();

private:
    struct Chunk
    {
        uint32_t* values;
        uint32_t capacity;
        uint32_t used;
    };
    static const uint32_t kFirstChunkValues = 4096 / sizeof(uint32_t);

    dynamic_array<Chunk> m_Chunks{kMemGeometry};
    dynamic_array<uint32_t> m_Flattened{kMemGeometry};
    uint32_t m_Size = 0;
};
