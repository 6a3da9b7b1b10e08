#pragma once
// A source of serialized bytes handed out as fixed-size blocks by index.

#include <cstddef>
#include <cstdint>
#include <string>

class CacheReaderBase
{
public:
    virtual ~CacheReaderBase() = default;
    // Copies bytes at an absolute position, bypassing the blocks.
    virtual void ReadRange(void* destination, size_t position, size_t byteCount) = 0;
    // Locks a block and returns the address range of its bytes; the result is a lock count.
    virtual int32_t AcquireBlock(size_t blockIndex, uint8_t** begin, uint8_t** end) = 0;
    virtual void ReleaseBlock(size_t blockIndex) = 0;
    virtual uint32_t GetBlockSize() const = 0;
    // Names the source in error messages.
    virtual std::string GetSourceName() const = 0;
    virtual uint32_t GetTotalLength() const = 0;
    // The whole source when it is one contiguous buffer; the base reports an error and returns null.
    virtual void* GetAddressOfMemory();
    // The whole source when it is one buffer in memory that stays put while the reader lives, so
    // that bytes can be used where they lie; null otherwise (no error).
    virtual const uint8_t* GetContiguousBytes() const { return nullptr; }

    // Block-wise copy of [position, position + size) through AcquireBlock and ReleaseBlock.
    static void ReadBlockRange(CacheReaderBase& reader, void* destination, size_t position, size_t size);
};
