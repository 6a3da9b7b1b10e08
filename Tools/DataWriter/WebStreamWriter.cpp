/*
 * Builds byte vectors from the inside out: the directory and file contents become a payload, and a
 * header is then written in front of it. Sizes known only once later fields exist are first
 * written as 0 and patched in place. BuildPlainAssetBundle runs both steps for one file.
 */
#include "Tools/DataWriter/WebStreamWriter.h"

namespace
{
void AppendString(std::vector<uint8_t>& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

void PatchBigEndian(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = uint8_t(value >> (24 - 8 * i));
}
}

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(uint8_t(value >> 24));
    out.push_back(uint8_t(value >> 16));
    out.push_back(uint8_t(value >> 8));
    out.push_back(uint8_t(value));
}

std::vector<uint8_t> BuildWebStreamData(const std::vector<WebStreamFile>& files)
{
    // Four bytes of count, then per file the name, its terminating zero and two 32-bit fields.
    // This must equal what the loop below appends, or the first offset would fall inside the
    // directory. Files "a" (20 bytes) and "bc" (3 bytes) give 4 + 10 + 11 = 25, so contents start
    // at 32 and 64.
    size_t directorySize = 4;
    for (const WebStreamFile& file : files)
        directorySize += file.name.size() + 1 + 8;
    // Files start at multiples of 16, as serialized files are read with 4-byte alignment counted
    // from the start of the data.
    auto align = [](size_t offset) { return uint32_t((offset + 15) & ~size_t(15)); };
    std::vector<uint8_t> data;
    AppendBigEndian(data, uint32_t(files.size()));
    uint32_t offset = align(directorySize);
    std::vector<uint32_t> offsets;
    for (const WebStreamFile& file : files)
    {
        AppendString(data, file.name);
        AppendBigEndian(data, offset);
        AppendBigEndian(data, uint32_t(file.bytes.size()));
        offsets.push_back(offset);
        offset = align(offset + file.bytes.size());
    }
    for (size_t i = 0; i < files.size(); ++i)
    {
        // Zero-fills the gap up to the recorded offset. Nothing is padded after the last file, so
        // the example above ends at 67.
        data.resize(offsets[i], 0);
        data.insert(data.end(), files[i].bytes.begin(), files[i].bytes.end());
    }
    return data;
}

std::vector<uint8_t> BuildWebStreamAroundPayload(const std::vector<uint8_t>& payload, uint32_t dataSize, const WebStreamLayout& layout)
{
    std::vector<std::pair<uint32_t, uint32_t>> levels = layout.levels;
    if (levels.empty())
        levels.push_back({uint32_t(payload.size()), dataSize});

    std::vector<uint8_t> header;
    AppendString(header, layout.compressed ? "TarnuWeb" : "TarnuRaw");
    AppendBigEndian(header, layout.version);
    AppendString(header, "3.x.x");
    AppendString(header, "4.0.0f1");
    AppendBigEndian(header, 0); // unnamed field
    const size_t headerSizeAt = header.size();
    AppendBigEndian(header, 0);
    AppendBigEndian(header, layout.levelsToDownload);
    AppendBigEndian(header, uint32_t(levels.size()));
    for (auto& level : levels)
    {
        AppendBigEndian(header, level.first);
        AppendBigEndian(header, level.second);
    }
    // Version 1 has neither trailing field, version 2 has the complete size, and version 3 adds
    // one more that stays 0.
    const size_t completeSizeAt = header.size();
    if (layout.version >= 2)
        AppendBigEndian(header, 0);
    if (layout.version >= 3)
        AppendBigEndian(header, 0);
    header.resize(header.size() + layout.extraHeaderBytes, 0);

    // Must run before the payload is appended, as the header size counts the padding but not the
    // payload. The default layout gives 59 bytes, so a 100-byte payload makes the complete size
    // 159.
    PatchBigEndian(header, headerSizeAt, uint32_t(header.size()));
    if (layout.version >= 2)
        PatchBigEndian(header, completeSizeAt, uint32_t(header.size() + payload.size()));
    header.insert(header.end(), payload.begin(), payload.end());
    return header;
}

std::vector<uint8_t> BuildPlainAssetBundle(const std::string& fileName, const std::vector<uint8_t>& serializedFile)
{
    std::vector<uint8_t> data = BuildWebStreamData({{fileName, serializedFile}});
    WebStreamLayout layout;
    layout.compressed = false;
    return BuildWebStreamAroundPayload(data, uint32_t(data.size()), layout);
}
