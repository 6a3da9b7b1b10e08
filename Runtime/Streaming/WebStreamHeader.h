#pragma once
// The web stream container: a big-endian header with a level table, then a payload that is
// LZMA-compressed ("TarnuWeb") or stored plainly ("TarnuRaw"). The parsers never read at or past
// the end they are given.

#include <cstdint>
#include <string>

#include "Runtime/Utilities/dynamic_array.h"

struct WebStreamLevel
{
    uint32_t first; // kept, not used by any reader
    uint32_t end;   // data bytes (after decompression) that must exist for the level
};

struct WebStreamHeader
{
    uint32_t version = 0;
    std::string firstVersionString;
    std::string secondVersionString;
    uint32_t unnamedField = 0;
    uint32_t headerSize = 0;
    uint32_t completeSize = 0; // 0 below version 2
    uint32_t levelsToDownload = 0;
    dynamic_array<WebStreamLevel> levels;
    bool complete = false;
    bool compressed = false;
};

enum WebStreamHeaderResult
{
    kWebStreamHeaderComplete = 0,
    kWebStreamHeaderNeedsMoreData = 1,
    kWebStreamHeaderInvalid = 2
};

extern const char* const kWebStreamCompressedSignature; // "TarnuWeb"
extern const char* const kWebStreamRawSignature;        // "TarnuRaw"

// One of WebStreamHeaderResult. Complete only once all header-size bytes are present.
int ParseWebStreamHeader(const uint8_t* data, const uint8_t* end, WebStreamHeader& header);
// Copies up to the next NUL and moves past it; false (cursor unchanged) without a NUL before end.
bool ReadWebStreamString(const uint8_t*& cursor, const uint8_t* end, std::string& out);
// False when fewer than 4 bytes remain.
bool ReadBigEndianUInt32(const uint8_t*& cursor, const uint8_t* end, uint32_t& out);
