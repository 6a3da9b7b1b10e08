#pragma once
// The fixed 102400-byte blocks in which memory streams keep their data: allocated once for the
// whole expected length, so that no block ever moves and serialized files are read in place.

#include <atomic>
#include <cstdint>

#include "Runtime/Utilities/MemoryLabels.h"

class WebStreamBlocks
{
public:
    explicit WebStreamBlocks(MemoryLabel label) : m_Label(label), m_Table(nullptr), m_Count(0) {}
    ~WebStreamBlocks() { Free(); }
    WebStreamBlocks(const WebStreamBlocks&) = delete;
    WebStreamBlocks& operator=(const WebStreamBlocks&) = delete;

    // (completeSize / 102400) + 1 blocks; false when memory runs out (nothing is kept then).
    bool Allocate(int32_t completeSize);
    void Free();
    // Null until allocated; published only once every block exists.
    uint8_t** GetTable() const { return m_Table.load(std::memory_order_acquire); }

private:
    MemoryLabel m_Label;
    std::atomic<uint8_t**> m_Table;
    int32_t m_Count;
};

extern const char* const kWebStreamOutOfMemoryError; // "Not enough memory for the web stream's data."
