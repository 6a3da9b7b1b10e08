// Web stream reader: the header parser, then the payload fed to the memory stream the loader would
// make for it, in two pieces split where the input says, with a directory parse between them, the
// final parse and the CRC walk; every entry kept is read back whole. (The loader's own thread is
// left out: its idle sleeps would make each input slow.)
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Runtime/Streaming/CompressedFileStream.h"
#include "Runtime/Streaming/CompressedFileStreamMemory.h"
#include "Runtime/Streaming/UncompressedFileStream.h"
#include "Runtime/Streaming/WebStreamHeader.h"

namespace
{
// Keeps each input's allocations small: the data length and the dictionary size come straight
// from the input.
const uint32_t kMaxDataLength = 1u << 20;
const uint32_t kMaxDictionarySize = 8u << 20;

uint32_t Checksum(FileStream& stream)
{
    uint32_t sum = 0;
    for (const FileStreamEntry& entry : stream.GetEntries())
        for (int32_t p = entry.startOffset; p < entry.endOffset; ++p)
            sum += entry.blocks[p / kWebStreamBlockSize][p % kWebStreamBlockSize];
    return sum;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WebStreamHeader header;
    if (ParseWebStreamHeader(data, data + size, header) != kWebStreamHeaderComplete)
        return 0;
    const uint8_t* payload = data + header.headerSize;
    int length = static_cast<int>(size - header.headerSize);
    size_t split = length > 0 ? payload[length - 1] * static_cast<size_t>(length) / 255 : 0;

    if (header.compressed)
    {
        if (length >= kLzmaHeaderSize)
        {
            uint32_t dictionary, declared;
            std::memcpy(&dictionary, payload + 1, 4);
            std::memcpy(&declared, payload + 5, 4);
            if (dictionary > kMaxDictionarySize || declared > kMaxDataLength)
                return 0;
        }
        CompressedFileStreamMemory stream;
        stream.SetExpectedCRC(header.unnamedField);
        stream.Feed(payload, static_cast<int>(split));
        stream.ParseDirectoryIfReady(true);
        stream.Feed(payload + split, length - static_cast<int>(split));
        stream.Finish();
        volatile uint32_t sum = Checksum(stream);
        (void)sum;
    }
    else
    {
        int32_t completeSize = static_cast<int32_t>(header.completeSize - header.headerSize);
        if (completeSize > int32_t(kMaxDataLength))
            return 0;
        UncompressedFileStream stream;
        stream.SetCompleteSize(completeSize);
        stream.SetExpectedCRC(header.unnamedField);
        stream.Feed(payload, static_cast<int>(split));
        stream.ParseDirectoryIfReady(true);
        stream.Feed(payload + split, length - static_cast<int>(split));
        stream.Finish();
        volatile uint32_t sum = Checksum(stream);
        (void)sum;
    }
    return 0;
}
