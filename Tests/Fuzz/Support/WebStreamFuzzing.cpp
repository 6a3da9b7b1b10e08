/*
 * Bounds what an input may make the decoder allocate, and reads decoded entries back through their
 * blocks.
 */
#include "Tests/Fuzz/Support/WebStreamFuzzing.h"

#include <cstring>

#include "Runtime/Streaming/CompressedFileStream.h"
#include "Runtime/Streaming/FileStream.h"

namespace
{
const uint32_t kMaxDataLength = 1u << 20;
const uint32_t kMaxDictionarySize = 8u << 20;
}

bool IsWithinFuzzLimits(const WebStreamHeader& header, const uint8_t* payload, size_t payloadSize)
{
    if (!header.compressed)
        return int64_t(header.completeSize) - int64_t(header.headerSize) <= int64_t(kMaxDataLength);
    // Too short to hold the LZMA header, so there are no sizes to judge and the reads below would
    // overrun.
    if (payloadSize < size_t(kLzmaHeaderSize))
        return true;
    // Bytes 1 to 4 hold the dictionary size and 5 to 8 the declared length, neither aligned, hence
    // memcpy.
    uint32_t dictionary, declared;
    std::memcpy(&dictionary, payload + 1, 4);
    std::memcpy(&declared, payload + 5, 4);
    return dictionary <= kMaxDictionarySize && declared <= kMaxDataLength;
}

uint32_t SumOfEntryBytes(FileStream& stream)
{
    uint32_t sum = 0;
    // The end offset is exclusive, so an empty entry adds nothing.
    for (const FileStreamEntry& entry : stream.GetEntries())
        for (int32_t p = entry.startOffset; p < entry.endOffset; ++p)
            sum += entry.blocks[p / kWebStreamBlockSize][p % kWebStreamBlockSize];
    return sum;
}
