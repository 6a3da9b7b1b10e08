#pragma once
// Builds web streams in memory for the tests: the directory and contents, the LZMA payload and
// the big-endian header with its level table.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct WebStreamFile
{
    std::string name;
    std::vector<uint8_t> bytes;
};

typedef std::vector<uint8_t> Bytes;

// File count, (name, offset, size) per file, then the contents in order, each at a multiple of 16.
Bytes BuildWebStreamData(const std::vector<WebStreamFile>& files);
// liblzma's 13-byte-header encoder; its unknown-size field is replaced by the real length, as
// the bundle builder writes it.
Bytes LzmaAloneEncode(const Bytes& data);

struct WebStreamLayout
{
    bool compressed = true;
    uint32_t version = 3;
    uint32_t levelsToDownload = 1;
    std::vector<std::pair<uint32_t, uint32_t>> levels; // empty: one level ending at the data size
    uint32_t extraHeaderBytes = 0;                     // padding between the table and the payload
};

// Header, then the (compressed) payload; complete size is the whole file.
Bytes BuildWebStream(const Bytes& data, const WebStreamLayout& layout = WebStreamLayout());
// Deterministic bytes that compress moderately.
Bytes PatternBytes(size_t size, uint32_t seed);

void AppendBigEndian(Bytes& out, uint32_t value);
