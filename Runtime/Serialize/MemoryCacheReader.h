#pragma once
// Reads a caller-owned byte array as 256-byte blocks.

#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Utilities/dynamic_array.h"

class MemoryCacheReader : public CacheReaderBase
{
public:
    explicit MemoryCacheReader(dynamic_array<uint8_t>& data) : m_Data(&data), m_LockCount(0) {}

    void ReadRange(void* destination, size_t position, size_t byteCount) override;
    int32_t AcquireBlock(size_t blockIndex, uint8_t** begin, uint8_t** end) override;
    void ReleaseBlock(size_t) override { --m_LockCount; }
    uint32_t GetBlockSize() const override { return kBlockSize; }
    std::string GetSourceName() const override { return "MemoryStream"; }
    uint32_t GetTotalLength() const override { return static_cast<uint32_t>(m_Data->size()); }
    void* GetAddressOfMemory() override { return m_Data->data(); }
    const uint8_t* GetContiguousBytes() const override { return m_Data->data(); }

    static const uint32_t kBlockSize = 256;

private:
    dynamic_array<uint8_t>* m_Data;
    int32_t m_LockCount;
};
