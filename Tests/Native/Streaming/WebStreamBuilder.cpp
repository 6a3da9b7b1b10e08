#include "Tests/Native/Streaming/WebStreamBuilder.h"

#include <lzma.h>

#include <cstdlib>

void AppendBigEndian(Bytes& out, uint32_t value)
{
    out.push_back(uint8_t(value >> 24));
    out.push_back(uint8_t(value >> 16));
    out.push_back(uint8_t(value >> 8));
    out.push_back(uint8_t(value));
}

static void AppendString(Bytes& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

Bytes BuildWebStreamData(const std::vector<WebStreamFile>& files)
{
    size_t directorySize = 4;
    for (const WebStreamFile& file : files)
        directorySize += file.name.size() + 1 + 8;
    // Files start at multiples of 16, as serialized files are read with 4-byte alignment counted
    // from the start of the data.
    auto align = [](size_t offset) { return uint32_t((offset + 15) & ~size_t(15)); };
    Bytes data;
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
        data.resize(offsets[i], 0);
        data.insert(data.end(), files[i].bytes.begin(), files[i].bytes.end());
    }
    return data;
}

Bytes LzmaAloneEncode(const Bytes& data)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6); // 8 MB dictionary
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK)
        std::abort();
    Bytes out(data.size() + data.size() / 2 + 1024);
    stream.next_in = data.data();
    stream.avail_in = data.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END)
        std::abort();
    out.resize(out.size() - stream.avail_out);
    lzma_end(&stream);
    uint64_t size = data.size();
    for (int i = 0; i < 8; ++i)
        out[5 + i] = uint8_t(size >> (8 * i));
    return out;
}

Bytes BuildWebStream(const Bytes& data, const WebStreamLayout& layout)
{
    Bytes payload = layout.compressed ? LzmaAloneEncode(data) : data;
    std::vector<std::pair<uint32_t, uint32_t>> levels = layout.levels;
    if (levels.empty())
        levels.push_back({uint32_t(payload.size()), uint32_t(data.size())});

    Bytes header;
    AppendString(header, layout.compressed ? "TarnuWeb" : "TarnuRaw");
    AppendBigEndian(header, layout.version);
    AppendString(header, "3.x.x");
    AppendString(header, "4.0.0f1");
    AppendBigEndian(header, 0); // unnamed field
    size_t headerSizeAt = header.size();
    AppendBigEndian(header, 0); // header size, patched below
    AppendBigEndian(header, layout.levelsToDownload);
    AppendBigEndian(header, uint32_t(levels.size()));
    for (auto& level : levels)
    {
        AppendBigEndian(header, level.first);
        AppendBigEndian(header, level.second);
    }
    size_t completeSizeAt = header.size();
    if (layout.version >= 2)
        AppendBigEndian(header, 0); // complete size, patched below
    if (layout.version >= 3)
        AppendBigEndian(header, 0);
    header.resize(header.size() + layout.extraHeaderBytes, 0);

    uint32_t headerSize = uint32_t(header.size());
    uint32_t completeSize = uint32_t(header.size() + payload.size());
    for (int i = 0; i < 4; ++i)
        header[headerSizeAt + i] = uint8_t(headerSize >> (24 - 8 * i));
    if (layout.version >= 2)
        for (int i = 0; i < 4; ++i)
            header[completeSizeAt + i] = uint8_t(completeSize >> (24 - 8 * i));
    header.insert(header.end(), payload.begin(), payload.end());
    return header;
}

Bytes PatternBytes(size_t size, uint32_t seed)
{
    Bytes bytes(size);
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i)
    {
        state = state * 1664525u + 1013904223u;
        bytes[i] = uint8_t((state >> 24) % 16 + 'a'); // 16 letters: about 2:1 compression
    }
    return bytes;
}
