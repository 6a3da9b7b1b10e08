#pragma once
// Writes web streams, the container asset bundles are downloaded in: a big-endian header with its
// level table ("TarnuWeb" with an LZMA payload, or "TarnuRaw" with a plain one), then the payload,
// which holds a directory of named files followed by their contents.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct WebStreamFile
{
    std::string name;
    std::vector<uint8_t> bytes;
};

// File count, (name, offset, size) per file, then the contents in order, each at a multiple of 16.
std::vector<uint8_t> BuildWebStreamData(const std::vector<WebStreamFile>& files);

struct WebStreamLayout
{
    bool compressed = true; // the payload is LZMA data (its compression is the caller's)
    uint32_t version = 3;
    uint32_t levelsToDownload = 1;
    std::vector<std::pair<uint32_t, uint32_t>> levels; // empty: one level ending at the data size
    uint32_t extraHeaderBytes = 0;                     // padding between the table and the payload
};

// The header for a payload that holds dataSize bytes once decompressed, then the payload; the
// complete size is the whole stream.
std::vector<uint8_t> BuildWebStreamAroundPayload(const std::vector<uint8_t>& payload, uint32_t dataSize, const WebStreamLayout& layout);

// An uncompressed asset bundle holding the serialized file under its name ("CAB-...").
std::vector<uint8_t> BuildPlainAssetBundle(const std::string& fileName, const std::vector<uint8_t>& serializedFile);

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value);
