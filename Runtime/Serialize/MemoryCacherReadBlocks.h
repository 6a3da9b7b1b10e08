#pragma once
// Presents an array of memory blocks (not owned) as one source; block i covers
// [i x block size, min((i + 1) x block size, total length)).

#include "Runtime/Serialize/CacheReaderBase.h"

class MemoryCacherReadBlocks : public CacheReaderBase
{
public:
    MemoryCacherReadBlocks(uint8_t** blocks, uint32_t totalLength, uint32_t blockSize)
        : m_Blocks(blocks), m_TotalLength(totalLength), m_BlockSize(blockSize) {}

    void ReadRange(void* destination, size_t position, size_t byteCount) override;
    int32_t AcquireBlock(size_t blockIndex, uint8_t** begin, uint8_t** end) override;
    void ReleaseBlock(size_t) override {}
    uint32_t GetBlockSize() const override { return m_BlockSize; }
    std::string GetSourceName() const override { return "none"; }
    uint32_t GetTotalLength() const override { return m_TotalLength; }
    void* GetAddressOfMemory() override { return m_Blocks ? m_Blocks[0] : nullptr; }

private:
    uint8_t** m_Blocks;
    uint32_t m_TotalLength;
    uint32_t m_BlockSize;
};
