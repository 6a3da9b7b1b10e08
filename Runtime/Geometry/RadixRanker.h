#pragma once
// Least-significant-byte-first radix sort that produces ranks (the key indices in ascending key
// order) instead of moving the keys. The ranks of one call are the starting order of the next call
// with the same count, so successive calls sort stably by several keys, the last call's key first.

#include <cstdint>

#include "Runtime/Utilities/dynamic_array.h"

class RadixRanker
{
public:
    RadixRanker();

    // Ranks count keys (read as signed 32-bit values when isSigned). Returns the rank array, owned
    // by the ranker until its next call, or null when the rank arrays cannot be allocated.
    const uint32_t* Sort(const uint32_t* keys, uint32_t count, bool isSigned);

private:
    bool PrepareRanks(uint32_t count);
    bool CountBytesAndCheckSorted(const uint32_t* keys, uint32_t count, bool isSigned);
    void SortByByte(const uint32_t* keys, uint32_t count, int byteIndex, bool isSigned);

    uint32_t m_Histogram[4 * 256];
    uint32_t m_Offsets[256];
    uint32_t m_CurrentSize;
    dynamic_array<uint32_t> m_Ranks;
    dynamic_array<uint32_t> m_Ranks2;
};
