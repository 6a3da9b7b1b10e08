#pragma once
// A sink of serialized bytes that hands out fixed-size blocks by index.

#include <cstddef>
#include <cstdint>
#include <string>

class CacheWriterBase
{
public:
    virtual ~CacheWriterBase() = default;
    // Called once when the write cursor finishes with the total byte count.
    virtual bool CompleteWriting(size_t totalByteCount) = 0;
    // Whether the sink writes asynchronously; no sink of this engine does.
    virtual bool IsWritingAsync() const { return false; }
    // Makes the block exist and returns its address range; the result is a lock count.
    virtual int32_t AcquireBlock(size_t blockIndex, uint8_t** begin, uint8_t** end) = 0;
    virtual void ReleaseBlock(size_t blockIndex) = 0;
    virtual uint32_t GetBlockSize() const = 0;
    virtual std::string GetSourceName() const = 0;
    virtual uint32_t GetTotalLength() const = 0;
    // The whole sink when it is one contiguous buffer; the base reports an error and returns null.
    virtual void* GetAddressOfMemory();
};
