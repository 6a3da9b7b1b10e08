/*
 * Parses the container header from the bytes received so far. No position is kept between calls:
 * each one starts again at data, so a caller that is told to wait passes the same bytes again with
 * more behind them. Fields may already be filled when more data is needed, and are valid as a
 * whole only after the complete result.
 */
#include "Runtime/Streaming/WebStreamHeader.h"

#include <algorithm>
#include <cstring>

const char* const kWebStreamCompressedSignature = "TarnuWeb";
const char* const kWebStreamRawSignature = "TarnuRaw";

bool ReadWebStreamString(const uint8_t*& cursor, const uint8_t* end, std::string& out)
{
    if (cursor >= end)
        return false;
    const void* nul = std::memchr(cursor, 0, static_cast<size_t>(end - cursor));
    if (nul == nullptr)
        return false;
    const uint8_t* terminator = static_cast<const uint8_t*>(nul);
    out.assign(reinterpret_cast<const char*>(cursor), static_cast<size_t>(terminator - cursor));
    cursor = terminator + 1;
    return true;
}

bool ReadBigEndianUInt32(const uint8_t*& cursor, const uint8_t* end, uint32_t& out)
{
    // Comparing the remaining distance avoids forming a pointer beyond the buffer.
    if (end - cursor < 4)
        return false;
    // The bytes 00 01 90 00 give 0x00019000 = 102400. The casts come before the shifts because a
    // byte of 0x80 or more shifted by 24 does not fit a signed int.
    out = (uint32_t(cursor[0]) << 24) | (uint32_t(cursor[1]) << 16) | (uint32_t(cursor[2]) << 8) | uint32_t(cursor[3]);
    cursor += 4;
    return true;
}

namespace
{
// The bytes so far begin the signature with its terminating zero (or are all of it).
bool CouldBeSignature(const uint8_t* data, const uint8_t* end, const char* signature)
{
    // The three bytes "Tar" are compared over 3 bytes and pass; "TarX" fails at the fourth. With 9
    // or more bytes the terminating zero is compared too, so a longer word with the same beginning
    // is refused.
    size_t compared = std::min(static_cast<size_t>(end - data), std::strlen(signature) + 1);
    // No bytes yet (data may then be null, which memcmp does not take): anything could follow.
    return compared == 0 || std::memcmp(data, signature, compared) == 0;
}
}

int ParseWebStreamHeader(const uint8_t* data, const uint8_t* end, WebStreamHeader& header)
{
    // Other data is refused at once, not searched for a terminator with every chunk that arrives.
    if (!CouldBeSignature(data, end, kWebStreamCompressedSignature) && !CouldBeSignature(data, end, kWebStreamRawSignature))
        return kWebStreamHeaderInvalid;
    const uint8_t* cursor = data;
    std::string signature;
    if (!ReadWebStreamString(cursor, end, signature))
        return kWebStreamHeaderNeedsMoreData;
    if (signature == kWebStreamCompressedSignature)
        header.compressed = true;
    else if (signature == kWebStreamRawSignature)
        header.compressed = false;
    else
        return kWebStreamHeaderInvalid;

    if (!ReadBigEndianUInt32(cursor, end, header.version))
        return kWebStreamHeaderNeedsMoreData;
    if (!ReadWebStreamString(cursor, end, header.firstVersionString) ||
        !ReadWebStreamString(cursor, end, header.secondVersionString))
        return kWebStreamHeaderNeedsMoreData;
    if (!ReadBigEndianUInt32(cursor, end, header.unnamedField) || !ReadBigEndianUInt32(cursor, end, header.headerSize))
        return kWebStreamHeaderNeedsMoreData;
    // The header size counts from the first signature byte, not from the cursor.
    if (static_cast<uint64_t>(end - data) < header.headerSize)
        return kWebStreamHeaderNeedsMoreData;

    uint32_t levelCount = 0;
    if (!ReadBigEndianUInt32(cursor, end, header.levelsToDownload) || !ReadBigEndianUInt32(cursor, end, levelCount))
        return kWebStreamHeaderNeedsMoreData;
    if (header.levelsToDownload > levelCount)
        return kWebStreamHeaderInvalid;
    // Each level takes 8 bytes. The product is formed in 64 bits, since 0x20000000 levels would
    // wrap to 0 in 32. Checking before the resize also keeps a huge count from allocating more
    // than the received bytes justify.
    if (static_cast<uint64_t>(end - cursor) < uint64_t(levelCount) * 8)
        return kWebStreamHeaderNeedsMoreData;
    header.levels.resize_initialized(levelCount, WebStreamLevel{0, 0});
    for (uint32_t i = 0; i < levelCount; ++i)
    {
        // The results need no check: the bytes for all levels were counted above.
        ReadBigEndianUInt32(cursor, end, header.levels[i].first);
        ReadBigEndianUInt32(cursor, end, header.levels[i].end);
    }

    // Version 1 ends here with size 0, version 2 adds the size, and from version 3 on another
    // field follows that is read only to be present.
    header.completeSize = 0;
    if (header.version >= 2)
    {
        if (!ReadBigEndianUInt32(cursor, end, header.completeSize))
            return kWebStreamHeaderNeedsMoreData;
        uint32_t ignored = 0;
        if (header.version >= 3 && !ReadBigEndianUInt32(cursor, end, ignored))
            return kWebStreamHeaderNeedsMoreData;
    }
    header.complete = true;
    return kWebStreamHeaderComplete;
}
