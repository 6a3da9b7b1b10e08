// Web stream reader: the header parser, then the payload fed to the memory stream the loader would
// make for it, in two pieces split where the input says, with a directory parse between them, the
// final parse and the CRC walk; every entry kept is read back whole. (The loader's own thread is
// left out: its idle sleeps would make each input slow.)
#include <cstddef>
#include <cstdint>

#include "Runtime/Streaming/CompressedFileStream.h"
#include "Runtime/Streaming/CompressedFileStreamMemory.h"
#include "Runtime/Streaming/UncompressedFileStream.h"
#include "Runtime/Streaming/WebStreamHeader.h"
#include "Tests/Fuzz/Support/WebStreamFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WebStreamHeader header;
    if (ParseWebStreamHeader(data, data + size, header) != kWebStreamHeaderComplete)
        return 0;
    const uint8_t* payload = data + header.headerSize;
    int length = static_cast<int>(size - header.headerSize);
    if (!IsWithinFuzzLimits(header, payload, size_t(length)))
        return 0;
    size_t split = length > 0 ? payload[length - 1] * static_cast<size_t>(length) / 255 : 0;

    if (header.compressed)
    {
        CompressedFileStreamMemory stream;
        stream.SetExpectedCRC(header.unnamedField);
        stream.Feed(payload, static_cast<int>(split));
        stream.ParseDirectoryIfReady(true);
        stream.Feed(payload + split, length - static_cast<int>(split));
        stream.Finish();
        volatile uint32_t sum = SumOfEntryBytes(stream);
        (void)sum;
    }
    else
    {
        int32_t completeSize = static_cast<int32_t>(header.completeSize - header.headerSize);
        UncompressedFileStream stream;
        stream.SetCompleteSize(completeSize);
        stream.SetExpectedCRC(header.unnamedField);
        stream.Feed(payload, static_cast<int>(split));
        stream.ParseDirectoryIfReady(true);
        stream.Feed(payload + split, length - static_cast<int>(split));
        stream.Finish();
        volatile uint32_t sum = SumOfEntryBytes(stream);
        (void)sum;
    }
    return 0;
}
