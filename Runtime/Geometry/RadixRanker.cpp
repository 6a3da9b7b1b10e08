/*
 * Ranks 32-bit keys with a radix sort that moves indices, never the keys. Sort prepares the ranks,
 * counts all four byte histograms in one pass while testing whether the current order is already
 * sorted, then runs a stable pass per byte from low to high. Ranks survive between calls of equal
 * count, so keys that still fit the last order return after the counting pass. The returned
 * pointer is the ranker's own array, which later sorts change.
 */
#include "Runtime/Geometry/RadixRanker.h"

#include <cstring>

RadixRanker::RadixRanker()
    : m_CurrentSize(0), m_Ranks(kMemGeometry), m_Ranks2(kMemGeometry)
{
}

// A new count starts from the identity order; the same count keeps the previous call's ranks.
// (Keeping ranks of a larger earlier count would index keys past the end.)
bool RadixRanker::PrepareRanks(uint32_t count)
{
    if (count == m_CurrentSize && m_Ranks.size() == count)
        return true;
    m_Ranks.resize_uninitialized(count);
    m_Ranks2.resize_uninitialized(count);
    if (m_Ranks.size() != count || m_Ranks2.size() != count)
    {
        // Size 0 makes the next non-zero count rebuild the identity order.
        m_CurrentSize = 0;
        m_Ranks.clear();
        m_Ranks2.clear();
        return false;
    }
    for (uint32_t i = 0; i < count; ++i)
        m_Ranks[i] = i;
    m_CurrentSize = count;
    return true;
}

bool RadixRanker::CountBytesAndCheckSorted(const uint32_t* keys, uint32_t count, bool isSigned)
{
    std::memset(m_Histogram, 0, sizeof(m_Histogram));
    bool sorted = true;
    // Needs at least one key; Sort returns earlier when count is 0.
    uint32_t previous = keys[m_Ranks[0]];
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t key = keys[m_Ranks[i]];
        if (sorted)
            sorted = isSigned ? int32_t(previous) <= int32_t(key) : previous <= key;
        previous = key;
        ++m_Histogram[key & 0xFF];
        ++m_Histogram[256 + ((key >> 8) & 0xFF)];
        ++m_Histogram[512 + ((key >> 16) & 0xFF)];
        ++m_Histogram[768 + (key >> 24)];
    }
    return sorted;
}

void RadixRanker::SortByByte(const uint32_t* keys, uint32_t count, int byteIndex, bool isSigned)
{
    const uint32_t* histogram = m_Histogram + 256 * byteIndex;
    if (isSigned && byteIndex == 3)
    {
        // Negative keys (top byte 128-255) go first, in bucket order, then 0-127.
        uint32_t offset = 0;
        // Keys -1 and 2 have top bytes 255 and 0, which get offsets 0 and 1, so -1 comes first.
        for (int b = 128; b < 256; ++b)
        {
            m_Offsets[b] = offset;
            offset += histogram[b];
        }
        for (int b = 0; b < 128; ++b)
        {
            m_Offsets[b] = offset;
            offset += histogram[b];
        }
    }
    else
    {
        m_Offsets[0] = 0;
        for (int b = 1; b < 256; ++b)
            m_Offsets[b] = m_Offsets[b - 1] + histogram[b - 1];
    }
    const int shift = 8 * byteIndex;
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t rank = m_Ranks[i];
        // Taking ranks in order and advancing the offset keeps equal bytes in their earlier order,
        // which preserves the work of the lower bytes.
        m_Ranks2[m_Offsets[(keys[rank] >> shift) & 0xFF]++] = rank;
    }
    // The next pass must read this pass's order.
    m_Ranks.swap(m_Ranks2);
}

const uint32_t* RadixRanker::Sort(const uint32_t* keys, uint32_t count, bool isSigned)
{
    if (!PrepareRanks(count))
        return nullptr;
    if (count == 0 || CountBytesAndCheckSorted(keys, count, isSigned))
        return m_Ranks.data();
    // The histograms serve all four passes, as reordering does not change byte counts.
    for (int byteIndex = 0; byteIndex < 4; ++byteIndex)
    {
        // All keys share this byte when its first non-empty bucket holds all of them.
        const uint32_t* histogram = m_Histogram + 256 * byteIndex;
        // Any key would do: if all share the byte, its bucket holds count.
        const uint8_t firstByte = uint8_t(keys[0] >> (8 * byteIndex));
        if (histogram[firstByte] == count)
            continue;
        SortByByte(keys, count, byteIndex, isSigned);
    }
    return m_Ranks.data();
}
